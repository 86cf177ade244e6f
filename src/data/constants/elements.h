#pragma once

#include <string_view>

#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(Element,
    _BULLET_ETYPE_NONE = 0,
    _BULLET_ETYPE_FORCE = 1,  // physical: not magic
    _BULLET_ETYPE_WATER = 3,
    _BULLET_ETYPE_ELECTRIC = 4,
    _BULLET_ETYPE_FIRE = 5,
    _BULLET_ETYPE_WIND = 7,
    _BULLET_ETYPE_HOLY = 10,
    _BULLET_ETYPE_DARK = 11);

// The text key of an element's name: L(EtypeTextMap(etype)). Whatever is none of the six magic ones is "none".
std::string_view EtypeTextMap(int etype);

}  // namespace tess
