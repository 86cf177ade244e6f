#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/colour.h"

// Rich-text markup: segments joined by "|", each plain text, "RRGGBB#text", "RRGGBB#text#size" or "richImg#path".
// Players write it too, so any bytes are read.
namespace tess {

// It points into the markup.
struct RichSegment {
    // For an image, its path.
    std::string_view text;
    std::optional<Colour> colour = {};
    std::optional<int> size = {};
    bool isImage = false;

    friend bool operator==(const RichSegment&, const RichSegment&) = default;
};

// A segment that begins with neither a colour nor "#" is plain text, whatever "#" it holds. A size that is no number
// is none, and one beyond what can be read on a screen is brought within it.
RichSegment GetRichElements(std::string_view segment);
std::vector<RichSegment> readMarkup(std::string_view markup);

// The colour of six hexadecimal digits, RRGGBB; LabelDefaultColor for any other text.
Colour HexToC3B(std::string_view text);

}  // namespace tess
