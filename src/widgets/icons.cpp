/*
 * Maps an element or item id to an image path by plain lookup; an id that matches no case gets the
 * default picture, so callers need not check, and the views point at literals that last the whole
 * run.
 */
#include "widgets/icons.h"

#include "data/constants/elements.h"

namespace tess {

std::string_view GetETypeIcon(int etype) {
    switch (etype) {
        case _BULLET_ETYPE_WATER: return "battleImg/ice.png";
        case _BULLET_ETYPE_ELECTRIC: return "battleImg/thunder.png";
        case _BULLET_ETYPE_WIND: return "battleImg/wind.png";
        case _BULLET_ETYPE_HOLY: return "battleImg/light.png";
        case _BULLET_ETYPE_DARK: return "battleImg/dark.png";
        default: return "battleImg/fire.png";
    }
}

std::string_view GetCurrencyIcon(int resourceId) {
    constexpr int kPremiumCurrency = 2;
    return resourceId == kPremiumCurrency ? "res/newRes/common/diamond.png" : "res/newRes/common/coins.png";
}

}  // namespace tess
