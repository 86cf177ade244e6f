/*
 * Shows a shop row as a cell, and as a popup where the player types how many to buy. Both are
 * filled by showGood. The popup works out its count and total afresh from the text field whenever
 * they are needed, so the price shown and the price checked follow the same rule. Currency and
 * goods change hands in the user's stock only after a successful reply.
 */
#include "screens/buildings/shop_goods.h"

#include <fmt/format.h>

#include "core/node_tree.h"
#include "data/constants/layouts.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "rules/rows/shop_row.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/icons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The two layouts name their item node differently, so the caller passes that name; the other
// nodes must have the same names in both.
void showGood(const ShopRow& good, Node& view, std::string_view itemNode) {
    const auto item = createResource(good.goodsId);
    auto& name = view.at<Text>("Text_Name");
    name.setText(item->getName());
    name.setTextColour(qualityColour(item->getQuality()));
    view.at<Text>("Text_Number").setText(std::to_string(good.goodsNum));
    view.at<Text>("Text_Price").setText(std::to_string(good.tradeForNum));
    view.at<Image>("Node_Price/Image_Icon").setPicture(GetCurrencyIcon(good.tradeForId));
    setUI(item, view.at(itemNode).at<Widget>("Panel"));
}

class GoodsConfirmLayer : public Node {
public:
    explicit GoodsConfirmLayer(Ref<const ShopRow> good) : good_(std::move(good)) {
        addChild(GetNodeTree(RES.GoodsBuyConfirmLayer));
        showGood(*good_, *this, "Node_Item");
        showDescription();
        onClickClose(*this, "Panel_Mask");
        onClick(*this, "Button_Buy", [this] { buy(); });
        field().onChange([this](const std::string&) { showTotal(); });
        field().setText("1");
        // Called outright, so the first total does not depend on setText setting off onChange.
        showTotal();
    }

private:
    TextField& field() const { return at<TextField>("Node_Count/Text_Num"); }

    // 0 for anything but a whole number that may be bought at once.
    int count() const {
        const double typed = parseNumber(field().text()).value_or(0);
        // The range is tested before toInt, so a huge or negative entry is never converted. "2.5"
        // passes the range but fails the last comparison and gives 0.
        return typed >= 1 && typed <= ShopRow::kMostUnits && typed == toInt(typed) ? toInt(typed) : 0;
    }

    int total() const { return count() * good_->tradeForNum; }
    void showTotal() { at<Text>("Text_Price").setText(std::to_string(total())); }

    // The window grows with it.
    void showDescription() {
        constexpr double kUsualHeight = 74;
        auto& detail = at<Text>("Text_Detail");
        detail.setWrapWidth(806.4);
        detail.setText(createResource(good_->goodsId)->getDes());
        Node& window = at("Image_Bg");
        // Adds to the present height, so it may run only once per window. A text 114 high adds 40,
        // and one 50 high takes off 24.
        window.setSize({window.width(), window.height() + detail.textSize().height - kUsualHeight});
    }

    void buy() {
        if (!User->isEnough(good_->tradeForId, total())) return CreateDiamondBuyLayer(parent());
        // An entry that count() rejects has a total of 0, and this test stops it before a request
        // is made.
        if (count() < 1) return ShowSystemInfo(L("Txt_input_number"));
        // Units and total are fixed at sending, as the field may change or the popup close before
        // the reply.
        const auto onReply = [good = good_, units = count(), total = total(), user = User,
                              popup = weak(this)](const Reply& reply) {
            if (!reply.succeeded()) return;
            ShowSystemInfo(
                fmt::format("{} {} *{}", L("Txt_Buy_Success"), createResource(good->goodsId)->getName(), units));
            user->decreaseResource(good->tradeForId, total);
            // Three units of a row that gives 10 for 50 cost 150 and add 30, while the notice
            // above says 3.
            user->addResource(good->goodsId, units * good->goodsNum);
            if (popup) popup->removeFromParent();
        };
        SendServerMsg({"Shop", "shopBuyNormal", {{"playerShopId", good_->shopPosition}, {"num", count()}}}, onReply,
                      Blocking());
    }

    const Ref<const ShopRow> good_;
};

}  // namespace

Ref<Widget> createGoodsCell(const ShopRow& good) {
    const Ref<Widget> cell = GetNodeTree(RES.CommonGoodsNode)->at("Panel").cloneAs<Widget>();
    showGood(good, *cell, "Node_ToBuyItem");
    // Comes after showGood, so the icon is lined up with the price text already set.
    SetWidgetsOneLine(cell->at("Text_Price"), {cell->at("Node_Price/Image_Icon")});
    return cell;
}

Ref<Node> createGoodsConfirmLayer(Ref<const ShopRow> good) {
    return make<GoodsConfirmLayer>(std::move(good));
}

}  // namespace tess
