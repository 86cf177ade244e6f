/*
 * Measures characters and turns them into white pictures with FreeType. A caller gets a shared
 * Font by its path, asks it for advances while laying out text and for glyphs when drawing; a
 * glyph that the common atlas lacks is rasterised to a Coverage and added there. The library
 * handle, the atlas and the fonts are made on first use and never freed, so references to fonts
 * stay valid. A font whose face could not be opened still answers, with advances of 0 and blank
 * glyphs.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "base/files.h"
#include "base/log.h"
#include "engine/text/glyph_atlas.h"

namespace tess {
namespace {

// Where Debian, Fedora and Arch put WenQuanYi Micro Hei.
constexpr std::array kInstalledFonts{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                     "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
                                     "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc"};
// FreeType counts in sixty-fourths of a pixel.
constexpr double kSubpixels = 64;
// The share of its size by which a bold letter is thicker.
constexpr double kBoldness = 1.0 / 28;

FT_Library freeType() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

GlyphAtlas& atlas() {
    static GlyphAtlas& instance = *new GlyphAtlas;
    return instance;
}

// Swaps the glyph for its outer border, moved out by that many pixels; the last argument of the
// stroke call frees the old one. Without a stroker the letter keeps its plain shape.
void widen(FT_Glyph& glyph, double pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(freeType(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Coverage withMargin(const FT_BitmapGlyphRec& glyph, int margin) {
    const int width = glyph.bitmap.width, height = glyph.bitmap.rows;
    if (width == 0 || height == 0) return {};
    // With a margin of 3, a 10 by 12 bitmap becomes 16 by 18 and its corner moves 3 left and 3 up,
    // so the ink stays where it was.
    Coverage coverage{width + 2 * margin, height + 2 * margin, {}, glyph.left - margin, glyph.top + margin};
    coverage.ink.resize(static_cast<size_t>(coverage.width) * coverage.height);
    // Row by row, because the pitch may be more than the width.
    for (int y = 0; y < height; ++y)
        std::copy_n(glyph.bitmap.buffer + y * glyph.bitmap.pitch, width, &coverage.at(margin, margin + y));
    return coverage;
}

Coverage rasterise(FT_Face face, char32_t code, GlyphShape shape) {
    if (!face || code <= U' ' || FT_Set_Pixel_Sizes(face, 0, shape.size) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // At size 28 this is 64 units, one whole pixel.
    if (shape.bold) FT_Outline_Embolden(&face->glyph->outline, std::lround(shape.size * kBoldness * kSubpixels));
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (shape.spread > 0) widen(glyph, shape.spread);

    Coverage coverage;
    // Success replaces the outline by a bitmap, which is what makes the cast valid. The margin is
    // one more than the blur, so an empty rim remains after blurring.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        coverage = withMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph), shape.blur + 1);
    FT_Done_Glyph(glyph);
    if (shape.blur > 0) coverage.blur(shape.blur);
    return coverage;
}

}  // namespace

struct Font::Face {
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, double> advances;

    ~Face() { FT_Done_Face(handle); }
    bool open(const char* path) {
        FT_Face opened = nullptr;
        if (FT_New_Face(freeType(), path, 0, &opened) != 0) return false;
        // Letters are rasterised from outlines, so a face that has only bitmaps is closed again.
        if (FT_IS_SCALABLE(opened))
            handle = opened;
        else
            FT_Done_Face(opened);
        return handle != nullptr;
    }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
Font::~Font() = default;

Font& Font::installed() {
    static Font& font = *[] {
        auto face = std::make_unique<Face>();
        if (std::ranges::none_of(kInstalledFonts, [&](const char* path) { return face->open(path); }))
            logFault("no text can be drawn: {} is missing (package fonts-wqy-microhei)", kInstalledFonts[0]);
        return new Font(std::move(face));
    }();
    return font;
}

Font& Font::named(std::string_view path) {
    static auto& fonts = *new std::map<std::string, Font*, std::less<>>;
    if (path.empty()) return installed();
    if (const auto known = fonts.find(path); known != fonts.end()) return *known->second;

    // A path that gives no font is remembered with the installed one, so it is tried, and logged,
    // only once.
    Font* font = &installed();
    if (const auto file = files().resolve(path)) {
        if (auto face = std::make_unique<Face>(); face->open(file->c_str()))
            font = new Font(std::move(face));
        else
            logFault("{} is not a font", path);
    }
    return *fonts.emplace(path, font).first->second;
}

double Font::advance(char32_t code) {
    if (code == U'\t') return kTabWidth * advance(U' ');
    const FT_Face face = face_->handle;
    if (!face || code < U' ') return 0;
    // A new entry starts at 0 and stays so if FreeType fails. In an em of 2048, 1024 units give
    // 0.5, which is 14 pixels at size 28.
    const auto [entry, fresh] = face_->advances.try_emplace(code);
    if (FT_Fixed units = 0; fresh && FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = static_cast<double>(units) / face->units_per_EM;
    return entry->second;
}

Glyph Font::glyph(char32_t code, GlyphShape shape) {
    const GlyphAtlas::Key key{this, code, shape};
    const Glyph* known = atlas().find(key);
    return known ? *known : atlas().add(key, rasterise(face_->handle, code, shape));
}

}  // namespace tess
