/*
 * Turns bitmaps into PNG or JPEG bytes, trims them, and packs many onto one page. gdk-pixbuf does
 * the encoding and stb_rect_pack finds the places. packAtlas() reserves a margin round each
 * bitmap, tries growing squares until all fit, and then fills the margins with repeated edge
 * pixels.
 */
#include "bake/pictures/bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace tess::bake {

namespace {

constexpr int kLargestPage = 4096;
constexpr int kMargin = 2;

std::string encode(const void* pixels, bool hasAlpha, int width, int height, const char* format, const char* option,
                   const char* value) {
    // The image borrows the pixels without a copy or a function to free them, so they must outlive
    // it. Rows follow each other without padding.
    GdkPixbuf* image = gdk_pixbuf_new_from_data(static_cast<const guchar*>(pixels), GDK_COLORSPACE_RGB, hasAlpha, 8,
                                                width, height, width * (hasAlpha ? 4 : 3), nullptr, nullptr);
    gchar* buffer = nullptr;
    gsize size = 0;
    const bool saved = gdk_pixbuf_save_to_buffer(image, &buffer, &size, format, nullptr, option, value, nullptr);
    // Released before the check, so that a failed save does not leak it.
    g_object_unref(image);
    if (!saved) throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

bool packInto(std::vector<stbrp_rect>& rects, int side) {
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up to save
    // memory.
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

// Starts outside the bitmap and clamps back in: for a width of 10, x = -2 reads column 0 and x =
// 11 reads column 9. The page must have kMargin free pixels round `place`, and the bitmap at least
// one pixel.
void pasteExtruded(Bitmap& page, const Bitmap& bitmap, PixelRect place) {
    for (int y = -kMargin; y < place.height + kMargin; ++y) {
        for (int x = -kMargin; x < place.width + kMargin; ++x) {
            page.at(place.x + x, place.y + y) =
                bitmap.at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
        }
    }
}

}  // namespace

PixelRect Bitmap::visibleBounds() const {
    // Starts inside out, so `right` stays -1 when no pixel is visible.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// Nothing is clipped: `area` must lie within the bitmap.
Bitmap Bitmap::cropped(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) part.at(x, y) = at(area.x + x, area.y + y);
    }
    return part;
}

std::string Bitmap::png() const {
    return encode(pixels_.data(), true, width_, height_, "png", "compression", "3");
}

std::string Bitmap::jpeg() const {
    std::vector<uint8_t> overBlack;
    overBlack.reserve(pixels_.size() * 3);
    for (const Colour pixel : pixels_) {
        // JPEG has no alpha, so each colour is darkened by its own, as if it lay on black.
        const Colour seen = pixel * Colour{pixel.a, pixel.a, pixel.a};
        overBlack.insert(overBlack.end(), {seen.r, seen.g, seen.b});
    }
    return encode(overBlack.data(), false, width_, height_, "jpeg", "quality", "92");
}

Atlas packAtlas(const std::vector<Bitmap>& bitmaps) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    for (const Bitmap& bitmap : bitmaps) {
        rects.push_back({.w = bitmap.width() + 2 * kMargin, .h = bitmap.height() + 2 * kMargin});
        area += rects.back().w * rects.back().h;
    }
    // No smaller square could hold the total area. From 100 the side goes on to 106 and 112; being
    // at least 16, it grows by a pixel or more each time.
    int side = std::clamp(static_cast<int>(std::sqrt(area)), 16, kLargestPage);
    while (!packInto(rects, side)) {
        if (side == kLargestPage) throw std::runtime_error("the pictures do not fit one sheet of 4096 x 4096");
        side = std::min(side + side / 16, kLargestPage);
    }

    // The page is cut to the part in use, and is one pixel when there are no bitmaps.
    int width = 1, height = 1;
    for (const stbrp_rect& rect : rects) {
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    Atlas atlas{Bitmap(width, height)};
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        // stb_rect_pack hands the rectangles back in the order given, so index i still belongs to
        // bitmap i. The place leaves out the margin.
        atlas.places.push_back({rects[i].x + kMargin, rects[i].y + kMargin, bitmaps[i].width(), bitmaps[i].height()});
        pasteExtruded(atlas.page, bitmaps[i], atlas.places.back());
    }
    return atlas;
}

}  // namespace tess::bake
