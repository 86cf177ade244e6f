/*
 * Fills a shop slot from an offer: the goods, the price against what the player holds, and the
 * trade button, which gives way to a sold-out look once the trade is over.
 */
#include "panels/shop_offer_cell.h"

#include "engine/ui/text.h"
#include "model/player/resource.h"
#include "model/player/shop_item.h"
#include "model/player/user.h"
#include "panels/item_cells.h"

namespace tess {

namespace {

constexpr Colour kAffordable{0, 255, 0}, kTooDear{255, 0, 0};

void showSold(Node& cell, Widget& button, bool sold) {
    cell.at("Image_Over").setVisible(sold);
    button.setAvailable(!sold);
    button.at("Image_Icon").setVisible(!sold);
    button.at("Text_Name").setVisible(!sold);
    button.at("Text_Over").setVisible(sold);
}

}  // namespace

void setUI(const _shopItem& offer, Node& cell, std::function<void(int playerShopId)> onTrade) {
    cell.setTag(offer.getId());
    setPriceUI(offer, cell);
    if (offer.toBuyItem) setShopItemUI(offer.toBuyItem, cell.at("Node_ToBuyItem"));
    if (offer.tradeForItem) setShopItemUI(offer.tradeForItem, cell.at("Node_TradeForItem"));
    // The amount comes from the item on offer if there is one, otherwise from the offer's own
    // number.
    cell.at<Text>("Panel/Text_Num").setText(std::to_string(offer.toBuyItem ? offer.toBuyItem->getNum() : offer.num));

    Widget& button = cell.at<Widget>("Button_Trade");
    // The id is captured by value, so a later tap does not need the offer to be still there.
    button.onTap([id = offer.getId(), onTrade = std::move(onTrade)] { onTrade(id); });
    showSold(cell, button, offer.isTradeOver());
}

void setPriceUI(const _shopItem& offer, Node& cell) {
    // Without a User the player counts as holding 0. Holding exactly the price is enough: 5/5 is
    // green, 4/5 red.
    const int held = User ? User->getResourceNum(offer.tradeForResourceId) : 0;
    Text& price = cell.at<Text>("Text_TradeForNum");
    price.setText(fmt::format("{}/{}", held, offer.tradeForNum));
    price.setTextColour(held >= offer.tradeForNum ? kAffordable : kTooDear);
}

}  // namespace tess
