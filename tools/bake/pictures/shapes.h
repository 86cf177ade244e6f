#pragma once

#include <string>
#include <string_view>

#include "bake/pictures/art.h"

namespace tess::bake {

// Any shape element as path data, and about how thick it is, which decides how deep its shade lies.
struct Shape {
    std::string path;
    double thickness = 0;
};

bool isShape(std::string_view element);
// Takes the attributes that give the geometry out of `attributes`. Throws std::runtime_error for bad ones.
Shape takeShape(std::string_view element, Parameters& attributes);

// Removes an attribute and returns its value.
std::string takeAttribute(Parameters& attributes, std::string_view name, std::string_view otherwise = "");

}  // namespace tess::bake
