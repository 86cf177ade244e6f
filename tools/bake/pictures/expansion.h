#pragma once

#include <string>
#include <string_view>

#include "bake/pictures/art.h"

namespace tess::bake {

// Turns the children of an element, with their parts, loops and shorthand, into plain SVG elements.
std::string expandToSvg(const Art::Library& library, pugi::xml_node drawing, const View& view,
                        const Parameters& parameters);

// Whether an element of this name already means something, so that no part may have it.
bool isBuiltIn(std::string_view element);

}  // namespace tess::bake
