/*
 * Looks up the items a star step costs through GetUpSatrGoods, and the growth it brings from a
 * system parameter.
 */
#include "rules/hero_stars.h"

#include <fmt/format.h>

#include "data/constants/figures.h"
#include "data/tables.h"
#include "rules/lookups/figures.h"

namespace tess {

ItemCounts nextStarCost(std::string_view cType, int star) {
    if (star >= kMostStars) return {};
    // A random hero has no type tag and pays what a normal hero pays.
    if (cType.empty()) cType = _CTYPE_NORMAL_HERO;
    return GetUpSatrGoods(star, cType).map([](const Value& pair) {
        return ItemCount{pair[1].integer(), pair[2].integer()};
    });
}

double getQualityUpRate(std::string_view quality) {
    // The quality is the key's prefix: "S" reads "SheroStarMultiple".
    return GetSystemPar(fmt::format("{}heroStarMultiple", quality)).value_or(1);
}

}  // namespace tess
