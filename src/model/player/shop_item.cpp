/*
 * Turns a shop record into items to draw and settles an agreed purchase on the buyer's model. The
 * constructor prepares goods and price once. trade then moves the real counts through the buyer,
 * leaving those display items untouched.
 */
#include "model/player/shop_item.h"

#include "data/texts.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "widgets/notices.h"

namespace tess {

_shopItem::_shopItem(const ShopOfferRecord& record) : ShopOfferRecord(record) {
    // An item with a count comes before equipment when the record names both.
    if (resourceId > 0 && num > 0) {
        toBuyItem = createResource(resourceId, num);
    } else if (equipId > 0) {
        toBuyItem = createEquipment(equipId);
    }
    if (getTradeItemIdNum().valid()) tradeForItem = createResource(tradeForResourceId, tradeForNum);
}

bool _shopItem::isTradeOver() const {
    return state == _SHOP_STATE_SOLD;
}

void _shopItem::setTradeOver() {
    state = _SHOP_STATE_SOLD;
}

void _shopItem::trade(_user& buyer, const std::optional<EquipmentRecord>& piece) {
    // Changing the buyer's counts posts events, so the offer holds on to itself until setTradeOver
    // has run.
    const auto pinned = pin(this);
    buyer.decreaseResource(tradeForResourceId, tradeForNum);
    buyer.addResource(resourceId, num);
    if (piece) buyer.addEquipment(*piece);
    if (toBuyItem) ShowSystemInfo(L("Txt_Buy_Success_Shop", toBuyItem->getName(), toBuyItem->getNum()));
    setTradeOver();
}

Ref<_shopItem> createShopItem(const ShopOfferRecord& record) {
    return make<_shopItem>(record);
}

}  // namespace tess
