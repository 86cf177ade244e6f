/*
 * Packs glyphs into square texture pages and remembers where each one went. A glyph that is not
 * found is added: it takes the next free stretch of a shelf of its height, else a new shelf, else
 * a new page. Only the newest page is filled; older ones live on through the pictures that refer
 * to them.
 */
#include "engine/text/glyph_atlas.h"

namespace tess {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 8;
// Shelves come in steps of this height, so that glyphs of like size share them.
constexpr int kShelfStep = 8;

// Each of `count` values, `stride` apart, becomes the mean of those within `reach` of it.
void smear(uint8_t* values, int count, int stride, int reach) {
    // Running totals, taken before any value is overwritten. Places past the ends count as 0: with
    // a reach of 1, the values 0, 90, 0 become 30, 30, 30.
    std::vector<int> sums(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * stride];
    for (int i = 0; i < count; ++i)
        values[i * stride] = (sums[std::min(i + reach + 1, count)] - sums[std::max(i - reach, 0)]) / (2 * reach + 1);
}

}  // namespace

void Coverage::blur(int radius) {
    // Two passes whose reaches add up to the radius: 5 gives 2 and 3.
    for (const int reach : {radius / 2, radius - radius / 2}) {
        for (int y = 0; y < height; ++y) smear(&at(0, y), width, 1, reach);
        for (int x = 0; x < width; ++x) smear(&at(x, 0), height, width, reach);
    }
}

const Glyph* GlyphAtlas::find(const Key& key) const {
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const Glyph& GlyphAtlas::add(const Key& key, const Coverage& coverage) {
    // Blanks and glyphs larger than a page are stored without a picture, so they are found next
    // time.
    if (coverage.ink.empty() || std::max(coverage.width, coverage.height) > kPageSide) return glyphs_[key];

    Shelf& shelf = shelfFor(coverage.width, coverage.height);
    const int left = std::exchange(shelf.used, shelf.used + coverage.width);
    Bitmap& pixels = page_->edit(shelf.top, coverage.height);
    const uint8_t* ink = coverage.ink.data();
    for (int y = 0; y < coverage.height; ++y) {
        // All four channels take the ink, so colour and opacity fade together.
        for (int x = 0; x < coverage.width; ++x) std::fill_n(pixels.pixel(left + x, shelf.top + y), 4, *ink++);
    }
    const double width = coverage.width, height = coverage.height;
    const Rect area{static_cast<double>(left), static_cast<double>(shelf.top), width, height};
    // Places have y upwards: a top of 20 and a height of 24 put the lower edge at -4.
    return glyphs_[key] = {{page_, area, {}},
                           {static_cast<double>(coverage.left), coverage.top - height, width, height}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up to a whole step: 13 becomes 16, and 16 stays.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (page_ && top + height <= kPageSide) return shelves_.emplace_back(Shelf{top, height, 0});
    startPage();
    return shelves_.emplace_back(Shelf{0, height, 0});
}

void GlyphAtlas::startPage() {
    // True for the first page and each eighth one after it.
    if (pageCount_++ % kMostPages == 0) glyphs_.clear();
    shelves_.clear();
    page_ = make<Texture>(Bitmap{kPageSide, kPageSide, std::vector<uint8_t>(kPageSide * kPageSide * 4)});
}

}  // namespace tess
