#pragma once

#include <optional>
#include <string_view>

namespace tess {

// A length in a layout: a share of the parent's side and so many units more.
struct Length {
    double share = 0, units = 0;

    // Reads arithmetic such as "50%-(3-1)*120"; nothing when it is malformed or multiplies two percentages.
    static std::optional<Length> parse(std::string_view text);
    double in(double side) const { return share * side + units; }

    friend Length operator+(Length a, Length b) { return {a.share + b.share, a.units + b.units}; }
    friend Length operator-(Length a, Length b) { return a + b * -1; }
    friend Length operator*(Length a, double factor) { return {a.share * factor, a.units * factor}; }
};

}  // namespace tess
