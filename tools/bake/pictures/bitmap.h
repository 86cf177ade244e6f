#pragma once

#include <string>
#include <vector>

#include "base/colour.h"

namespace tess::bake {

// Whole pixels, y from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Pixels with straight alpha, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Colour fill = {0, 0, 0, 0})
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    Colour at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // The smallest rectangle round all that can be seen; one pixel when nothing can.
    PixelRect visibleBounds() const;
    Bitmap cropped(PixelRect area) const;

    std::string png() const;
    std::string jpeg() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Colour> pixels_;
};

// Many bitmaps on one page, unrotated, each with its edge pixels repeated round it against bleeding.
struct Atlas {
    Bitmap page;
    std::vector<PixelRect> places;  // in the order of the bitmaps
};

// Throws when they do not fit 4096 x 4096.
Atlas packAtlas(const std::vector<Bitmap>& bitmaps);

}  // namespace tess::bake
