/*
 * Maps an element number to a fixed text key by a plain switch.
 */
#include "data/constants/elements.h"

namespace tess {

std::string_view EtypeTextMap(int etype) {
    switch (etype) {
        case _BULLET_ETYPE_WATER: return "Txt_Element_Water";
        case _BULLET_ETYPE_ELECTRIC: return "Txt_Element_Electric";
        case _BULLET_ETYPE_FIRE: return "Txt_Element_Fire";
        case _BULLET_ETYPE_WIND: return "Txt_Element_Wind";
        case _BULLET_ETYPE_HOLY: return "Txt_Element_Holy";
        case _BULLET_ETYPE_DARK: return "Txt_Element_Dark";
        // Reached by _BULLET_ETYPE_NONE, _BULLET_ETYPE_FORCE and unassigned numbers such as 2, so
        // the result is never empty.
        default: return "Txt_Element_None";
    }
}

}  // namespace tess
