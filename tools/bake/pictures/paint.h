#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/scope.h"

namespace tess::bake {

// A colour being mixed; every channel runs from 0 to 1.
struct Tint {
    double r = 0, g = 0, b = 0, a = 1;

    Tint mixed(Tint other, double share) const;
    // Light is warm and shade leans to plum, as in a painting.
    Tint lighter(double share) const;
    Tint darker(double share) const;
    std::string css() const;
};

// A colour or a gradient: "leaf-20", "#8fc7e8/50", "leaf~sky:40", "v(sky white@80)".
struct Paint {
    struct Stop {
        Tint tint;
        double offset = 0;
    };
    char direction = 0;  // 'v'ertical, 'h'orizontal, 'd'iagonal, 'r'adial, or 0 for one colour
    std::vector<Stop> stops;

    // Throws std::runtime_error for bad text or an unknown name.
    static Paint parse(std::string_view text, const Scope& scope);

    Paint lighter(double share) const;
    Paint darker(double share) const;
    std::string gradientElement(std::string_view id) const;
};

}  // namespace tess::bake
