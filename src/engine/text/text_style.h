#pragma once

#include <optional>
#include <string>

#include "base/colour.h"

namespace tess {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

// How TrueType letters look.
struct TextStyle {
    double size = 28;
    Colour colour = kWhite;
    double outline = 0;  // its width; 0 is none
    Colour outlineColour = Colour::hex(0x2b1d16);
    std::optional<Colour> glow = {};
    std::optional<Colour> shadow = {};
    bool bold = false;
    bool italic = false;
    std::string font = {};  // a ".ttf" path; see Font::named

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace tess
