#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/texture.h"

namespace tess {

// One way of inking a character; sizes in pixels.
struct GlyphShape {
    int size = 0;
    double spread = 0;  // how far the ink reaches beyond the letter's edge
    int blur = 0;
    bool bold = false;

    friend auto operator<=>(const GlyphShape&, const GlyphShape&) = default;
};

// A white picture of a character, and where it goes from the pen on the baseline. A blank has no picture.
struct Glyph {
    Picture picture;
    Rect place;
};

// A TrueType face. All faces keep their glyphs in the same few textures, so that text is drawn in one batch.
class Font {
public:
    // The asset of that name if there is one, else the installed font, which has Latin and Chinese.
    static Font& named(std::string_view path);
    ~Font();

    // A tab moves the pen as far as this many spaces.
    static constexpr int kTabWidth = 4;

    // How far the pen moves at size 1. Measuring draws nothing.
    double advance(char32_t code);
    Glyph glyph(char32_t code, GlyphShape shape);

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    static Font& installed();

    std::unique_ptr<Face> face_;
};

}  // namespace tess
