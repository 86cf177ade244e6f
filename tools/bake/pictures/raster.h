#pragma once

#include <string_view>

#include "bake/pictures/art.h"

namespace tess::bake {

// Renders plain SVG elements. Throws std::runtime_error when they cannot be read or drawn.
Bitmap rasterise(std::string_view elements, const View& view);

}  // namespace tess::bake
