#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "base/geometry.h"

namespace tess {

// Reads a window's size, "1280x720"; throws on anything else.
inline Size parseFrameSize(const std::string& text) {
    int width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d", &width, &height) != 2 || width < 160 || height < 90) {
        throw std::invalid_argument('"' + text + "\" is no size such as 1280x720");
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace tess
