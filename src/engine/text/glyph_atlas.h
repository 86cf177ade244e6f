#pragma once

#include <map>
#include <tuple>

#include "engine/text/font.h"

namespace tess {

// How much of each pixel is inked, 0 to 255, top row first.
struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;
    // The top left corner, from the pen on the baseline.
    int left = 0, top = 0;

    uint8_t& at(int x, int y) { return ink[static_cast<size_t>(y) * width + x]; }
    // Spreads the ink by about the radius; there must be that much room around it.
    void blur(int radius);
};

// The textures that hold every glyph drawn so far. When they are too many it starts afresh; text that is on
// show keeps the old ones alive.
class GlyphAtlas {
public:
    using Key = std::tuple<const void*, char32_t, GlyphShape>;

    const Glyph* find(const Key& key) const;
    const Glyph& add(const Key& key, const Coverage& coverage);

private:
    struct Shelf {
        int top, height, used;
    };
    Shelf& shelfFor(int width, int height);
    void startPage();

    std::map<Key, Glyph> glyphs_;
    Ref<Texture> page_;
    std::vector<Shelf> shelves_;
    int pageCount_ = 0;
};

}  // namespace tess
