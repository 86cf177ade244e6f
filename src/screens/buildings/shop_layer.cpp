/*
 * Draws the shop's fixed goods and the black market's timed offers, and keeps those offers fresh.
 * On entering, a one-second tick starts, and the offers are either drawn from the player's data or
 * renewed first. The tick shows the time left and requests a renewal once the earliest offer runs
 * out. Replies change the player's data first and then redraw the layer if it still exists, so a
 * purchase or renewal counts even when the shop has been closed meanwhile.
 */
#include "screens/buildings/shop_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/clock.h"
#include "core/events.h"
#include "core/node_tree.h"
#include "core/timers.h"
#include "data/constants/items.h"
#include "data/constants/layouts.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/shop_item.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/shop_offer_cell.h"
#include "rules/rows/shop_row.h"
#include "screens/buildings/shop_goods.h"
#include "screens/map/world_map_scene.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// A row of n goods takes n * (444 + 14) - 14, since no gap follows the last: 1360 for three and
// 1818 for four.
constexpr double kGoodsWidth = 444, kGoodsGap = 14;
constexpr double kRenewalPause = 2;

// Paid and automatic renewals share one server call and differ just in the number sent as
// refreshType.
Request renewalRequest(ShopRenewal type) {
    return {"Shop", "refreshShopInfo", {{"refreshType", static_cast<int>(type)}}};
}

void takeOffers(_user& user, const Reply& reply) {
    user.setShopData(fromValue<std::vector<ShopOfferRecord>>(reply.data()));
}

// Success alone is not enough here: a reply without serverTime counts as refused for purchases and
// automatic renewals.
bool accepted(const Reply& reply) {
    return reply.succeeded() && reply["serverTime"].present();
}

class ShopLayer : public Node {
public:
    explicit ShopLayer(std::function<void()> enterShopCallBack) : enterShopCallBack_(std::move(enterShopCallBack)) {
        setName("ShopLayer");
        addChild(GetNodeTree(RES.LayerShop));
        at("Button_add").setVisible(false);
        onClickClose(*this, "Button_Close");
        onClick(*this, "Button_Refresh", [this] { payForRenewal(); });
        onClick(*this, "Button_Common", [this] { showFace(false); });
        onClick(*this, "Button_Dark", [this] {
            showFace(true);
            enterShop();
            // The common shop may have changed what the player can afford.
            showShopList();
        });
        showFace(false);
    }

private:
    // The tick may fire while a first renewal is under way and nextRefreshTime_ is still 0, which
    // looks overdue. The isSendingServer_ flag then keeps it from sending a second request.
    void onEnter() override {
        worldMap()->showMoneyOn(*this);
        const auto tick = [this] { refreshTime(); };
        timer_ = STARTTIMER(*this, tick, 1);
        refreshRefreshTime();
        show();
    }

    // The tick captures this layer, so it has to stop when the layer leaves the scene.
    void onExit() override {
        STOPTIMER(timer_);
        SendEventDispatcher(EVENT_SHOW_WORLD_UI);
    }

    // A new shop has no offers to draw yet, so it goes through a renewal, whose reply leads to
    // setShopListView. Otherwise the offers already held are drawn at once.
    void show() {
        at("Panel_New").setVisible(User->isShopNew());
        User->isShopNew() ? sendServerRefresh() : setShopListView();
    }

    void setShopListView() {
        SendEventDispatcher(EVENT_UNSHOW_WORLD_UI);
        refreshCommonShop();
        at<Text>("Button_Refresh/Text_Num").setText(std::to_string(renewalPrice()));
        setVisible(true);
        showShopList();
    }

    // The button of the open face is marked and disabled, so a press can lead just to the other
    // face.
    void showFace(bool blackMarket) {
        at("Panel_Common").setVisible(!blackMarket);
        at("Panel_Dark").setVisible(blackMarket);
        for (const auto& [name, isOpen] :
             {std::pair("Button_Common", !blackMarket), std::pair("Button_Dark", blackMarket)}) {
            at<Widget>(name).setSelected(isOpen);
            at<Widget>(name).setEnabled(!isOpen);
        }
    }

    void enterShop() { at("Panel_New").setVisible(false); }

    // --- The common shop ---

    void refreshCommonShop() {
        auto& list = at<ListView>("ListView_Goods");
        const auto widthOf = [](int goods) { return goods * (kGoodsWidth + kGoodsGap) - kGoodsGap; };
        // Four to a shelf, or three on a narrow screen or where four would reach past the list.
        const int perRow = NeedResolution() || list.width() < widthOf(4) ? 3 : 4;
        list.removeAllItems();
        ListView* shelf = nullptr;
        // Places count from 1 and the first one without a good ends the loop, so a gap in the
        // numbering would hide whatever comes after it.
        for (int place = 1; const auto good = findCommonGood(place); ++place) {
            // A new shelf starts at places 1, 5, 9 with four to a shelf, or 1, 4, 7 with three.
            // Place 1 meets the condition either way, so shelf is set before the first good is
            // pushed.
            if (place % perRow == 1) {
                shelf = &list.pushCopy(at<ListView>("Panel_Common/ListView_Item"));
                shelf->setSize({widthOf(perRow), shelf->height()});
            }
            onClick(shelf->pushItem(createGoodsCell(*good)), [this, good] { showOrCreateConfirmLayer(good); });
        }
    }

    void showOrCreateConfirmLayer(const Ref<const ShopRow>& good) { addChild(createGoodsConfirmLayer(good)); }

    // --- The black market ---

    Node& cell(int position) const { return at(fmt::format("Node_Goods{}", position)); }

    void showShopList() {
        const auto& offers = User->getShopData();
        const double lifetime = systemPar("ShopCD");
        // The next renewal falls due when the earliest shown offer expires. With a lifetime of
        // 100, the time at 80 and offers begun at 50 and 70, it is the least of 180, 150 and 170,
        // which is 150. With no offers it stays a full lifetime from now.
        nextRefreshTime_ = GetFixedClientTime() + lifetime;
        for (int position = 1; position <= ShopGoodsNum; ++position) {
            // Cells past the end of the offers are hidden and skipped, which also keeps the index
            // below within the list.
            const bool isStocked = position <= std::ssize(offers);
            cell(position).setVisible(isStocked);
            if (!isStocked) continue;
            const _shopItem& offer = *offers[position - 1];
            setUI(offer, cell(position), [this](int id) { sendServerShopBuy(id); });
            nextRefreshTime_ = std::min(nextRefreshTime_, offer.getStartTime() + lifetime);
        }
        showTimeLeft();
    }

    // Buys one offer by its id. The press is dropped while another purchase or an automatic
    // renewal awaits its reply, or if the offer is no longer in the list. The price is checked
    // here, but the trade is applied when the server has accepted it.
    void sendServerShopBuy(int id) {
        const auto found = std::ranges::find(User->getShopData(), id, &_shopItem::playerShopId);
        if (isSendingServer_ || found == User->getShopData().end()) return;
        // Holding the offer itself keeps it alive for the reply, even if a renewal replaces the
        // list before then.
        const Ref<_shopItem> offer = *found;
        if (!User->hasResource(offer->tradeForResourceId, offer->tradeForNum)) return ShowSystemInfo(L("Err_Buy_Shop"));
        isSendingServer_ = true;
        const auto onReply = [offer, user = User, shop = weak(this)](const Reply& reply) {
            if (accepted(reply)) offer->trade(*user, fromValue<std::optional<EquipmentRecord>>(reply["pemDB"]));
            if (shop) shop->serverRecieveShopBuy();
        };
        SendServerMsg({"Shop", "shopBuyBlackMarket", {{"playerShopId", id}}}, onReply, Blocking());
    }

    // Runs after a refusal too, so that the flag is cleared and buying can go on.
    void serverRecieveShopBuy() {
        isSendingServer_ = false;
        showShopList();
    }

    // --- Renewals ---

    void refreshTime() {
        showTimeLeft();
        // After a failed renewal the time stays overdue, and without the renewalFailed_ check each
        // tick would send the request again.
        if (nextRefreshTime_ <= GetFixedClientTime() && !renewalFailed_) sendServerRefresh();
    }

    void showTimeLeft() {
        const double remaining = nextRefreshTime_ - GetFixedClientTime();
        at<Text>("Text_Time").setText(remaining > 0 ? ToTimeString(remaining) : L("Txt_Stocking"));
    }

    // Renews the offers without charge. The exchange both tests and sets the flag, so a call
    // during a pending purchase does nothing and a later tick tries again. The layer stays hidden
    // until the reply, when setShopListView shows it, whether the renewal succeeded or not.
    void sendServerRefresh() {
        if (std::exchange(isSendingServer_, true)) return;
        setVisible(false);
        // The callback is copied into the reply handler, so it can run after the layer is gone. It
        // comes last, when the player already holds the new offers.
        const auto onReply = [user = User, shop = weak(this), onRenewed = enterShopCallBack_](const Reply& reply) {
            if (accepted(reply)) takeOffers(*user, reply);
            if (shop) shop->serverRecieveRefresh(reply);
            if (accepted(reply) && onRenewed) onRenewed();
        };
        SendServerMsg(renewalRequest(ShopRenewal::Automatic), onReply, Blocking());
    }

    void serverRecieveRefresh(const Reply& reply) {
        isSendingServer_ = false;
        renewalFailed_ = !accepted(reply);
        setShopListView();
    }

    // Checks the pause, then the coins, then the number of renewals used. The pause starts before
    // the later checks, so a press that fails for lack of coins also blocks the next one for two
    // seconds. The price is taken and the renewal counted when the reply reports success.
    void payForRenewal() {
        if (timerRunning(refreshing_)) return ShowSystemInfo(L("Err_Refresh_Shop"));
        // The delayed action is empty because just its running matters: timerRunning reads it as
        // the pause between presses.
        refreshing_ = startDelay(
            *this, [] {}, kRenewalPause);
        if (!User->hasResource(kCoinId, renewalPrice())) return CreateDiamondBuyLayer(this);
        if (User->getShopRefreshLimit() >= renewalsAllowed()) return ShowSystemInfo(L("Err_Refresh_Shop_Time"));
        const auto onReply = [user = User, shop = weak(this)](const Reply& reply) {
            if (!reply.succeeded()) return;
            takeOffers(*user, reply);
            user->decreaseResource(kCoinId, renewalPrice());
            user->addShopRefreshLimit(1);
            if (!shop) return;
            // Fresh offers lift the block left by a failed automatic renewal, so the tick may
            // renew again when they expire.
            shop->renewalFailed_ = false;
            shop->refreshRefreshTime();
            shop->showShopList();
        };
        SendServerMsg(renewalRequest(ShopRenewal::Paid), onReply, Blocking());
    }

    void refreshRefreshTime() {
        at<Text>("Text_LastRefreshTime").setText(fmt::format("{}/{}", User->getShopRefreshLimit(), renewalsAllowed()));
    }

    // Empty by default, hence the test before it is called.
    const std::function<void()> enterShopCallBack_;
    // On the clock of GetFixedClientTime; showShopList works it out anew at each drawing.
    double nextRefreshTime_ = 0;
    TimerId timer_{}, refreshing_{};
    // A black-market purchase or an automatic renewal awaits its reply.
    bool isSendingServer_ = false;
    // It is not tried again until the shop is opened anew.
    bool renewalFailed_ = false;
};

}  // namespace

Ref<Node> createShopLayer(std::function<void()> enterShopCallBack) {
    return make<ShopLayer>(std::move(enterShopCallBack));
}

}  // namespace tess
