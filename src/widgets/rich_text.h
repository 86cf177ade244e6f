#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/constants/screen.h"
#include "engine/ui/rich_text.h"

// The two ways of drawing markup (widgets/markup.h).
namespace tess {

struct RichSegment;

// One paragraph, which starts at the top left of `size` and wraps at its width unless that is to be ignored. Its
// textSize() tells the room that it really takes. An image that does not exist is left out.
Ref<RichText> CreateRichText(std::string_view markup, double fontSize, std::optional<Size> size = {},
                             bool ignoreContentSize = false, Colour colour = kWhite);
// Adds one segment to such a paragraph; its text is taken as it stands.
void appendSegment(RichText& paragraph, const RichSegment& segment, double fontSize, Colour colour);

struct Typewriter {
    double fontSize = 36;
    double outlineSize = 0;
    std::string fontPath = LABEL_TTFCONFIG.file;
    // Otherwise the lines stand in the middle of the box.
    bool topAlign = false;
};

// Lays markup out as labels inside the box, which the caller empties first, and gives their letters in reading order,
// to be revealed. The segment "n" breaks the line. A lone segment that fits one line is centred.
std::vector<Ref<Node>> TypewriterRichText(Node& box, std::string_view markup, const Typewriter& typewriter = {});

// The heights of the centres of n lines in a box, from the top one down.
std::vector<double> GetMidAlignPos(double lineHeight, double boxHeight, int n);
std::vector<double> GetTopAlignPos(double lineHeight, double boxHeight, int n);

}  // namespace tess
