/*
 * Composes an exchange order, posts it to the server and announces it in the chat, or announces or
 * cancels one that already stands. On opening it asks the server for a standing order, which fills
 * order_ and sets stands_, locking the choosers and swapping the buttons. Otherwise the player
 * picks the asked goods first and then the payment, whose amount reprice() works out, and post()
 * sends both. Each change to the order ends in redraw(), which draws from order_ and stands_. A
 * reply may come after the popup has closed, so those that change the player's goods do not depend
 * on it.
 */
#include "screens/buildings/exchange_popup.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "panels/item_choosers.h"
#include "rules/records/order_record.h"
#include "rules/trades.h"
#include "widgets/buttons.h"
#include "widgets/confirm_box.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr Colour kEnoughColour{0, 128, 0}, kShortColour{220, 0, 0};

// The popup opened last. It is weak, so it does not keep a removed popup alive.
Weak<Node> ExchangepopLayerInstence;

Node& popups() {
    return Panel_System->at("Panel_Pop");
}

void showRequirement(Text& label, std::string_view text, bool met) {
    label.setText(text);
    label.setTextColour(met ? kEnoughColour : kShortColour);
}

// The order stands whether or not the chat hears of it.
void announce(const _user& user, const OrderRecord& order) {
    const OrderCall call{user.getUid(), order.getId, order.getNum, order.costId, order.costNum};
    const bool sent = sendChat(chat::kOrder, call.write()).has_value();
    ShowSystemInfo(L(sent ? "Txt_exchage_send" : "Txt_exchange_not_announced"));
    // If the popup was closed while the request ran, the notice is all that the player sees, and
    // the chat is not brought up.
    if (!ExchangepopLayerInstence) return;
    closeExchangePopup();
    if (sent) SendEventDispatcher(EVENT_CHAT_SHOW);
}

void cancelOrder() {
    // Holds the user who asked, so that the goods go back to that one even if User has changed by
    // the reply.
    const auto onReply = [user = User](const Reply& reply) {
        if (!reply.succeeded()) return;
        const Value returned = reply.data();
        // The server names the goods to return. A successful reply without data means that there
        // was no order; nothing is returned then, but the popup closes all the same.
        if (returned.present()) user->addResource(returned["rid"].integer(), returned["num"].integer());
        ShowSystemInfo(L(returned.present() ? "Txt_exchange_cancel_success" : "Txt_exchange_noexit"));
        closeExchangePopup();
    };
    SendServerMsg({"Player", "cancelOrder"}, onReply, Blocking());
}

class ExchangepopLayer : public Node {
public:
    ExchangepopLayer()
        : root_(addChild(GetNodeTree(RES.LayerExchangepop))),
          askedSide_(root_.at("Panel_2")),
          paidSide_(root_.at("Panel_1")),
          askedSideX_(askedSide_.x()) {
        onClick(root_, "Panel_node", closeExchangePopup);
        onClick(askedSide_, "Image_add", [this] { chooseAsked(); });
        onClick(paidSide_, "Image_add", [this] { choosePaid(); });
        for (const auto name : {"Button_send", "Button_send2"}) onClick(root_, name, [this] { sendToWorldChat(); });
        onClick(root_, "Button_cancelOrder",
                [] { askToConfirm(popups(), {.content = L("Txt_exchange_content"), .onSure = cancelOrder}); });
        redraw();
        // redraw() writes the fee only once the asked goods are known, so the dash stands until
        // then.
        root_.at<Text>("Text_cost_v").setText("-");
        lookOrderInfo();
    }

private:
    // This is gold that must be held, not spent: post() deducts the fee and not this amount.
    bool hasStake() const { return User->getGold() >= systemPar("exchangeGoldValue"); }
    bool hasFee() const { return User->isEnoughGold(exchangeFee(order_.getId)); }
    bool hasGoods() const { return User->isEnough(order_.costId, order_.costNum); }

    void lookOrderInfo() {
        const auto onReply = [this](const Reply& reply) {
            // A failed or empty reply leaves the popup ready for composing a new order.
            if (!reply.succeeded() || reply.data().absent()) return;
            order_ = fromValue<OrderRecord>(reply.data());
            stands_ = true;
            redraw();
        };
        SendServerMsg({"Player", "getMyOrdersInfo"}, guard(onReply), Blocking());
    }

    // --- Composing ---

    void chooseAsked() {
        // The order must not change once it stands, nor while it is on its way to the server.
        if (stands_ || posting_) return;
        popups().addChild(createChatChoiceGoods(User, guard([this](const Ref<Item>& item, int count) {
                                                    order_.getId = item->getId();
                                                    order_.getNum = count;
                                                    reprice();
                                                })));
    }

    void choosePaid() {
        if (stands_ || posting_) return;
        const auto onChosen = [this](const Ref<Item>& item, int) {
            order_.costId = item->getId();
            reprice();
        };
        // The paid side is visible only after the asked goods are chosen, so getId is set here.
        // The chooser is given the count times the rarity: 5 pieces of rarity 3 make 15.
        popups().addChild(
            createChoiceGoods(User, guard(onChosen), order_.getNum * createResource(order_.getId)->getRarity()));
    }

    void reprice() {
        // The price depends on both sides, so it is worked out again when either changes. Until a
        // payment is chosen costNum stays 0, which sendToWorldChat() refuses.
        if (order_.costId > 0) order_.costNum = exchangePrice({order_.getId, order_.getNum}, order_.costId);
        redraw();
    }

    // --- Drawing ---

    void redraw() {
        showRequirement(root_.at<Text>("Text_need_v"), numberText(systemPar("exchangeGoldValue")), hasStake());
        root_.at("Button_send").setVisible(!stands_);
        for (const auto name : {"Button_send2", "Button_cancelOrder"}) root_.at(name).setVisible(stands_);
        paidSide_.setVisible(order_.getId > 0);
        // Alone, the asked side stands in the middle of its parent; with the paid side shown it
        // goes back to its own place. The visibility must therefore be set first.
        askedSide_.setX(paidSide_.visible() ? askedSideX_ : askedSide_.parent()->width() / 2);
        if (order_.getId > 0) showExchangeFromView();
        if (order_.costId > 0) showExchangeToView();
    }

    void showExchangeFromView() {
        showItem(askedSide_, order_.getId);
        askedSide_.at<Text>("Text_num").setText("x" + std::to_string(order_.getNum));
        showRequirement(root_.at<Text>("Text_cost_v"), std::to_string(exchangeFee(order_.getId)), hasFee());
    }

    void showExchangeToView() {
        showItem(paidSide_, order_.costId);
        const std::string held = std::to_string(User->getResourceNum(order_.costId));
        // Reads as held over needed: 3/5 is in the short colour, 7/5 in the other.
        showRequirement(paidSide_.at<Text>("Text_num"), held + "/" + std::to_string(order_.costNum), hasGoods());
    }

    static void showItem(Node& side, int resourceId) {
        const auto item = createResource(resourceId);
        Node& holder = side.at("Image_add");
        // This runs on each redraw, and without the removal the cells would pile up.
        holder.removeAllChildren();
        // The cell takes no touches, as Image_add under it is the button that opens the chooser.
        setUI(item, holder.addChild(createItemCell(holder.width()))).setTouchEnabled(false);
        side.at<Text>("Text_name").setText(item->getName());
    }

    // --- Sending ---

    void sendToWorldChat() {
        const bool composed = order_.getNum > 0 && order_.costNum > 0;
        if (!composed || !hasStake() || !hasFee() || !hasGoods()) return ShowSystemInfo(L("Txt_no_send"));
        if (ChatServerOnOff <= 0) return;
        // Both send buttons lead here. A standing order is only announced again, and a new one is
        // posted first and announced from the reply.
        stands_ ? announce(*User, order_) : post();
    }

    void post() {
        // A second tap while the request runs does nothing. The reply clears the flag even on
        // failure, so that the player can try again.
        if (std::exchange(posting_, true)) return;
        SendServerMsg({"Player",
                       "chatExchangeGoods",
                       {{"getGoodsId", order_.getId},
                        {"getGoodsNum", order_.getNum},
                        {"costGoodsId", order_.costId},
                        {"costGoodsNum", order_.costNum}}},
                      [user = User, popup = weak(this)](const Reply& reply) {
                          if (popup) popup->posting_ = false;
                          if (!reply.succeeded()) return;
                          // Taken from the reply and not from order_, since the popup may be gone.
                          // The goods and the fee are deducted from the user who posted, but the
                          // announcement is made only if that is still the current one.
                          const auto order = fromValue<OrderRecord>(reply.data());
                          user->decreaseResource(order.costId, order.costNum);
                          user->decreaseResource(kGoldId, exchangeFee(order.getId));
                          if (user == User) announce(*user, order);
                      });
    }

    Node &root_, &askedSide_, &paidSide_;
    // Where the asked side stands while the paid one is beside it.
    const double askedSideX_;
    // An id of 0 is a side that is not chosen yet.
    OrderRecord order_;
    // `stands_` means that the server holds the order, `posting_` that its request is still
    // running.
    bool stands_ = false, posting_ = false;
};

}  // namespace

Ref<Node> createExchangepopLayer() {
    const auto popup = make<ExchangepopLayer>();
    ExchangepopLayerInstence = popup;
    return popup;
}

void closeExchangePopup() {
    // The pointer is cleared before the popup is removed, so a second call finds nothing to close.
    if (const auto popup = std::exchange(ExchangepopLayerInstence, nullptr).lock()) popup->removeFromParent();
}

}  // namespace tess
