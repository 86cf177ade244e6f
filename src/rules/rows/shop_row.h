#pragma once

#include "data/fields.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "rules/lookups/items.h"

namespace tess {

// A good of the common shop, or something that the black market may offer.
struct ShopRow {
    static constexpr int kBlackMarket = 2;
    // Of a common good, in one purchase.
    static constexpr int kMostUnits = 999;

    int id = 0, shopType = 0, shopPosition = 0;
    // A unit is `goodsNum` of an item or, in the black market, a piece of equipment.
    int goodsId = 0, goodsNum = 1, equipId = 0;
    int tradeForId = 0, tradeForNum = 0;
    // The player level from which the black market offers it.
    int needLevel = 0;
    TESS_ROW(ShopRow, "Shop", id, shopType, shopPosition, goodsId, goodsNum, equipId, tradeForId, tradeForNum,
             needLevel)
};

// Places count from 1; null past the last.
inline Ref<const ShopRow> findCommonGood(int place) {
    const Value row = GetShop()[place];
    return row.present() ? make<const ShopRow>(ShopRow::from(row)) : nullptr;
}

// The `refreshType` of a request for new offers.
enum class ShopRenewal { Automatic = 1, Paid };

// Of paid renewals: the diamonds for one, and how many a day.
inline int renewalPrice() {
    return toInt(systemPar("blackMarketPrice"));
}
inline int renewalsAllowed() {
    return toInt(systemPar("getShopRefreshLimit"));
}

}  // namespace tess
