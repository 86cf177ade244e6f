#pragma once

#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(ResourceType, _RESOURCE_TYPE_EQUIP = 1, _RESOURCE_TYPE_ITEM, _RESOURCE_TYPE_RESOURCE, _RESOURCE_TYPE_GOODS);
// What an entry of an item list is.
TESS_FAMILY(ItemDataType, _RDATA_TYPE_EQUIP = 2, _RDATA_TYPE_ITEM);

TESS_CONSTANTS(FixedText, _SHOP_STATE_SELLING = "_SHOP_STATE_SELLING", _SHOP_STATE_SOLD = "_SHOP_STATE_SOLD");
TESS_CONSTANTS(int, ShopGoodsNum = 6);

TESS_CONSTANTS(FixedText,
    RewardTypeFree = "RewardTypeFree",                 // a free gift shown on the map
    RewardTypeMap = "RewardTypeMap",                   // lies on the map
    RewardTypeInformation = "RewardTypeInformation");  // of an information event; never dropped on the map

}  // namespace tess
