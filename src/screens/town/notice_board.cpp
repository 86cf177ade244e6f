/*
 * Lists the battle types with the player's counts, sells further battles and hosts the message
 * log. Each EventCountRow is paired with a BattleCount by gateType and drawn as a cell, whose
 * button either attacks or opens the offer to buy. Attacking closes the layer and sends an event
 * with the gate type. Buying asks the server, and the reply updates the counts and coins and
 * redraws the cells. The panels for tips and messages belong to the one loaded tree and are only
 * shown and hidden.
 */
#include "screens/town/notice_board.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/user.h"
#include "net/request.h"
#include "rules/rows/event_row.h"
#include "rules/rows/gate_rows.h"
#include "screens/town/message_log.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/layout_widget.h"
#include "widgets/notices.h"

namespace tess {
namespace {

std::string_view iconOf(const EventCountRow& row) {
    switch (row.gateType) {
        case _GATETYPE_MONSTERATTACK: return "ui/icon_shield.png";
        case _GATETYPE_ENEMYCASTLE: return "ui/icon_castle.png";
        case _GATETYPE_WORLDMONSTER: return "ui/icon_skull.png";
        default: return "ui/icon_battle.png";
    }
}

BattleCount countOf(const EventCountRow& row) {
    const auto& counts = User->getEventCountData();
    // A type with no entry yet gets a default BattleCount, so its cell can still be filled.
    return counts.contains(row.gateType) ? counts.at(row.gateType) : BattleCount{};
}

int getOpenLevel(int eventId) {
    return findRowOrBlank<EventRow>(eventId)->requireLevel;
}

class EventCountLayer : public Node {
public:
    explicit EventCountLayer(bool hasRedPoint)
        : root_(addChild(GetNodeTree(RES.LayerEventCount))), messageLog_(root_.at("Panel_mess")) {
        onClickClose(*this, "Btn_close");
        for (const auto name : {"BuyTips", "BOSSTips"}) onClick(root_, name, [this, name] { hide(name); });
        onClick(root_, "Btn_channel", [this] { hide("BuyTips"); });
        onClick(root_, "Btn_closemess", [this] { hide("Panel_mess"); });
        onClick(root_, "Button_mess", [this] { showMessages(); });
        root_.at("Button_mess/Image_New").setVisible(hasRedPoint);
        initView();
    }

private:
    void hide(std::string_view name) { root_.at(name).setVisible(false); }

    // The log was filled when the layer was built, so this only reveals it, then clears the mark
    // here and tells the rest of the game to do so.
    void showMessages() {
        root_.at("Panel_mess").setVisible(true);
        hide("Button_mess/Image_New");
        SendEventDispatcher(EVENT_EVENTPOINT_UNSHOW, "notice_light");
    }

    void initView() {
        auto& list = root_.at<ListView>("ListView_cell");
        // A purchase runs this again, so the old cells have to go first.
        list.removeAllItems();
        auto rows = allRows<EventCountRow>();
        std::ranges::sort(rows, {}, &EventCountRow::id);
        for (const auto& row : rows) {
            Widget& cell = list.pushItem(loadLayoutWidget(RES.EvenTypeCellRes, "EventType_cell"));
            cell.setSize({list.width(), cell.height()});
            fill(cell, *row);
        }
    }

    void fill(Widget& cell, const EventCountRow& row) {
        const BattleCount count = countOf(row);
        cell.at<Image>("Image_Type").setPicture(iconOf(row));
        cell.at<Text>("Text_EventName").setText(row.eventInfo);
        cell.at<Text>("Text_EventState2").setText(std::to_string(count.battleNum));
        // With 2 battles fought, a limit of 5 and 1 bought, the two texts read "2" and "/6".
        cell.at<Text>("Text_EventState1").setText("/" + std::to_string(row.eventLimit + count.buyNum));

        const int openLevel = getOpenLevel(row.eventId);
        // Reaching the level is enough: at level 10 a type that opens at 10 is unlocked.
        const bool locked = User->getLevel() < openLevel;
        cell.at("Image_4").setVisible(locked);
        cell.at<Text>("Text_level_open_v").setText(std::to_string(openLevel));
        SetWidgetsOneLine(cell.at("Text_level_open"), {cell.at("Text_level_open_v"), cell.at("Text_level_open_2")});

        const bool canAttack = count.allowsAnother(row.eventLimit);
        // The handler keeps its own copy of the row, since `rows` is gone once initView returns.
        // canAttack is fixed as well until the cells are rebuilt.
        Widget& button = onClick(cell, "Btn_Attack", [this, row, canAttack] { canAttack ? attack(row) : offer(row); });
        // Hidden when locked, and also when no battle is left and all purchases are used up, as
        // with buyNum 2 and eventBuyNum 2.
        button.setVisible(!locked && (canAttack || count.buyNum < row.eventBuyNum));
        button.at<Text>("nameStr").setText(L(canAttack ? "txt_atk" : "txt_buy"));
    }

    void attack(const EventCountRow& row) {
        removeFromParent();
        SendEventDispatcher(EVENT_EVENTCOUNT_MESDO_1, static_cast<int>(row.gateType), 0);
    }

    void offer(const EventCountRow& row) {
        Node& tips = root_.at("BuyTips");
        tips.at<Text>("Text_Tips2").setText(std::to_string(row.cost));
        tips.at<Text>("Text_Tips5").setText(std::to_string(User->getCoin()));
        // One panel serves all rows, so its button is bound anew to the row on offer.
        onClick(tips, "Btn_Buy", [this, row] { buyBattleNum(row); });
        tips.setVisible(true);
    }

    void buyBattleNum(const EventCountRow& row) {
        // Coins equal to the cost suffice: 50 pay for 50.
        if (User->getCoin() < row.cost) return ShowSystemInfo(L("Txt_coin_notengouth"));
        hide("BuyTips");
        // The reply may come after the board has closed or the user has changed. The purchase is
        // therefore booked on the user who asked, and the board, held weakly, is redrawn only if
        // it still exists and that user is still current.
        const auto onReply = [row, user = User, board = weak(this)](const Reply& reply) {
            if (!reply.succeeded() || reply["serverTime"].absent()) return;
            user->updateEventCountBuyNum(row.gateType);
            user->decreaseResource(kCoinId, row.cost);
            ShowSystemInfo(L("Txt_Buy_Success"));
            if (board && user == User) board->initView();
        };
        SendServerMsg({"Events", "buyBattleNum", {{"eventCountId", row.id}}}, onReply, Blocking());
    }

    // Must stay declared before messageLog_, whose constructor takes a panel found in this tree.
    Node& root_;
    MessageLog messageLog_;
};

}  // namespace

Ref<Node> createEventCountLayer(bool hasRedPoint) {
    return make<EventCountLayer>(hasRedPoint);
}

}  // namespace tess
