#pragma once

#include "base/owner.h"
#include "rules/records/item_records.h"

namespace tess {

class Item;
class _resource;
class _user;

// One offer of the black market: some of an item, or a piece of equipment, for some of another item.
class _shopItem : public Owner, public ShopOfferRecord {
public:
    explicit _shopItem(const ShopOfferRecord& record);

    int getId() const { return playerShopId; }
    int getShopPosition() const { return shopPosition; }
    double getStartTime() const { return startTime; }
    // The price.
    ItemCount getTradeItemIdNum() const { return {tradeForResourceId, tradeForNum}; }
    bool isTradeOver() const;
    void setTradeOver();

    // Once the server has agreed: takes the price, gives the goods, tells the player and marks the offer sold. A piece
    // of equipment is given only when the reply brought its record.
    void trade(_user& buyer, const std::optional<EquipmentRecord>& piece = {});

    // The goods and the price as items to draw; null when the record names none.
    Ref<Item> toBuyItem;
    Ref<_resource> tradeForItem;
};

Ref<_shopItem> createShopItem(const ShopOfferRecord& record);

}  // namespace tess
