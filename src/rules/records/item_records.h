#pragma once

#include "data/fields.h"

// Items and equipment as the server and the client tell each other of them.
namespace tess {

constexpr int kGoldId = 1;
// The premium currency.
constexpr int kCoinId = 2;
constexpr int kWorldBossItemId = 724;

struct ItemCount {
    int resourceId = 0;
    int num = 0;
    TESS_FIELDS(resourceId, num)

    bool valid() const { return resourceId > 0 && num > 0; }
    friend bool operator==(const ItemCount&, const ItemCount&) = default;
};
using ItemCounts = std::vector<ItemCount>;

// All that a player holds of one item: a row of `prDB`.
struct ResourceRecord {
    int resourceId = 0;
    int num = 0;
    int isLock = 0;
    TESS_FIELDS(resourceId, num, isLock)
};

// Values by attribute name, such as {at=10,df=-2}, in the order in which they were written.
struct AttributeList {
    struct Entry {
        std::string name;
        double value = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::vector<Entry> entries;

    static AttributeList from(const Value& record);
    Value asValue() const;
    // The sums by name over several lists.
    static AttributeList sum(const std::vector<AttributeList>& lists);

    // 0 for a name that is not listed.
    double operator[](std::string_view name) const;
    void add(std::string_view name, double value);
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
};

// One piece that a player owns: a row of `pemDB`.
struct EquipmentRecord {
    int playerEquipmentId = 0;
    int equipmentId = 0;
    // Who carries it; 0 for nobody.
    int playerHeroId = 0;
    // Where on a hero it goes: 0, the weapon, to 5.
    int location = -1;
    int isLock = 0;
    Literal<AttributeList> baseAttr{};
    Literal<std::vector<AttributeList>> extraAttr{}, specialAttr{};
    TESS_FIELDS(playerEquipmentId, equipmentId, playerHeroId, location, isLock, baseAttr, extraAttr, specialAttr)
};

// An offer of the black market: a row of `shopData`.
struct ShopOfferRecord {
    int playerShopId = 0;
    int shopPosition = 0;
    std::string state{};
    double startTime = 0;
    int resourceId = 0, num = 0;
    // Offered when there is no item.
    int equipId = 0;
    int tradeForResourceId = 0, tradeForNum = 0;
    TESS_FIELDS(playerShopId, shopPosition, state, startTime, resourceId, num, equipId, tradeForResourceId, tradeForNum)
};

}  // namespace tess
