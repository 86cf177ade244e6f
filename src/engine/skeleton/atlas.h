#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tess {

// Where the pictures of a skeleton lie on its pages.
struct Atlas {
    struct Page {
        std::string file;
        Size size;
    };
    struct Region {
        int page = 0;
        Vec2 corner;           // on the page, from its upper left
        Size size;             // without the blank edges that packing cut off, before turning
        Size whole;            // with those edges
        Vec2 offset;           // of what is left, from the lower left of the whole
        bool rotated = false;  // lies turned a quarter anticlockwise
    };

    std::vector<Page> pages;
    std::map<std::string, Region, std::less<>> regions;
};

// Reads the text of a Spine atlas. Throws std::runtime_error when it is malformed.
Atlas parseAtlas(std::string_view text);

}  // namespace tess
