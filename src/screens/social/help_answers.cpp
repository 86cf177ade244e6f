/*
 * Answers calls for help that arrive as chat messages. answerCall picks the kind of help; each
 * kind sends a request to the game server and, once the reply accepts it, announces the help over
 * the chat and tells the player. An order and a furnace go out at once, while a boss call first
 * opens a chooser, whose choice is sent when the player confirms it. The replies come later, so
 * their callbacks carry copies of the data they need.
 */
#include "screens/social/help_answers.h"

#include <algorithm>

#include "core/node_tree.h"
#include "data/constants/elements.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "net/reply_codes.h"
#include "panels/figure_heads.h"
#include "panels/hero_heads.h"
#include "panels/reward_chest.h"
#include "rules/records/order_record.h"
#include "rules/rows/gate_rows.h"
#include "rules/world_names.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

void fillOrder(const OrderCall& offer) {
    const OrderRecord terms{offer.getId, offer.getNum, offer.costId, offer.costNum};
    // The callback keeps the player who sent the request, so the exchange is booked to that player
    // and not to whomever User names when the reply comes.
    const auto onReply = [offer, user = User](const Reply& reply) {
        if (!reply.succeeded()) return;
        // This reply means that nothing was exchanged, so it must return before any resource is
        // booked or any chat message sent.
        if (reply["orderExit"].present()) return ShowSystemInfo(L("Txt_beihelp_max"));
        const Value gained = reply["addRes"], paid = reply["decRes"];
        if (gained.absent()) return;
        // Both amounts come from the reply rather than from the offer, so the player's stock
        // follows what the server booked.
        user->addResource(gained["rid"].integer(), gained["num"].integer());
        user->decreaseResource(paid["rid"].integer(), paid["num"].integer());
        sendChat(chat::kOrderFilled, OrderFilled{offer.owner, user->getNickName(), offer.getId, offer.getNum}.write());
        ShowSystemInfo(L("Txt_exchage_success"));
    };
    SendServerMsg({"Player", "responseOrder", {{"tuuid", offer.owner}, {"order", toValue(terms)}}}, onReply,
                  Blocking());
}

void heatFurnace(const ChatMessage& call) {
    const std::vector<std::string>& helped = User->getAlchemyhelpNum();
    // Both checks spare a request. With a limit of 5, a player who has helped four others may
    // still help a fifth, and the next call is refused here.
    if (helped.size() >= systemPar("AlchemyhelpLimit")) return ShowSystemInfo(L("Txt_help_max"));
    if (std::ranges::count(helped, call.aUUID) > 0) return ShowSystemInfo(L("Txt_helped"));

    const auto onReply = [call, user = User](const Reply& reply) {
        if (!reply.succeeded()) return;
        if (reply["targetHelpMax"].present()) return ShowSystemInfo(L("Txt_beihelp_max"));
        if (reply.data().absent()) return;
        const int gain = reply.data()["upValue"].integer();
        sendChat(chat::kFurnaceHeated, FurnaceHeated{call.aUUID, user->getNickName(), gain}.write());
        user->setAlchemyhelpNum(call.aUUID);
        ShowSystemInfo(L("Txt_help_player_up_v", shownName(call.username), gain));
    };
    SendServerMsg({"Player", "helpTargetUpAemperature", {{"aUUID", call.aUUID}}}, onReply, Blocking());
}

// A call names only the boss's kind; its level is in the stage that has it.
int levelOfBoss(const _character& boss) {
    for (const auto& stage : allRows<GateRow>()) {
        // Stages without monsters must be skipped before front() is read, which is undefined on an
        // empty vector.
        if (stage->gateType != _GATETYPE_WORLDMONSTER || stage->monsters.empty()) continue;
        // The first stage led by this kind decides the level. A boss that leads no such stage gets
        // the level of its own character.
        if (stage->monsters.front().id == boss.getSoldierId()) return stage->monsters.front().lv;
    }
    return boss.getLevel();
}

// The chooser of the hero that goes to another player's world boss.
class HeroLoan : public Node {
public:
    HeroLoan(const BossCall& call, std::string requester)
        : playerGateId_(call.playerGateId), requester_(std::move(requester)) {
        addChild(GetNodeTree(RES.WorldMonsterHelpHeros));
        onClickClose(*this, "Panel_Mask");
        onClick(*this, "Button_Go", [this] { lend(); });
        // The temporary that createCharacter returns lasts until showBoss has returned, which is
        // long enough for the reference passed in.
        showBoss(*createCharacter({.soldierId = call.soldierId}));
        showHeroes();
    }

private:
    static constexpr int kHeroesInRow = 4;
    static constexpr double kBossHeadScale = 0.65;

    // A soldier takes its scale and place from the width of the cell that it is drawn in, so this one cell is shrunk
    // before it is filled: filled first, the boss would stand half as large again as its frame, off to the right.
    void showBoss(const _character& boss) {
        Node& panel = at("HeadNode/Panel");
        panel.setSize(panel.size() * kBossHeadScale);
        setHeroHeadNode(boss, at("HeadNode"));
        setPureHead(at("HeadNode"));
        at<Text>("Text_BossName_0").setText(boss.getName());
        at<Text>("Text_Level_0").setText(std::to_string(levelOfBoss(boss)));
        at<Text>("Text_Prop_0").setText(L(EtypeTextMap(boss.getEtype())));
    }

    void showHeroes() {
        const auto& pattern = at<ListView>("ListView_Player");
        auto& rows = at<ListView>("ListView_Main");
        ListView* row = nullptr;
        for (const auto& hero : User->getHiredHeros()) {
            const int playerHeroId = hero->getPlayerHeroId();
            const auto card = CreateHeadByPlayerHeroIdNew(playerHeroId, {.pure = true, .showState = true}).card;
            if (!card) continue;
            // A row is begun when a card needs it, so heroes without a card leave no gap and no
            // empty row: nine cards make rows of 4, 4 and 1.
            if (!row || row->itemCount() == kHeroesInRow) row = &rows.pushCopy(pattern);
            // Four cards have three gaps between them. A row 460 wide with cards of 100 gets a
            // margin of (460 - 400) / 3 = 20.
            row->setItemMargin((row->width() - kHeroesInRow * card->width()) / (kHeroesInRow - 1));
            onClick(row->pushItem(card), [this, playerHeroId, &mark = card->at("Image_Select")] {
                // The old mark is hidden before the new one is shown, so tapping the chosen hero
                // again leaves it marked.
                if (mark_) mark_->setVisible(false);
                mark.setVisible(true);
                mark_ = &mark;
                chosenHero_ = playerHeroId;
            });
        }
    }

    void lend() {
        if (chosenHero_ == 0) return ShowSystemInfo(L("Txt_helpBOSS1"));
        // The answer is fixed at the press, so choosing another hero while the request is under
        // way does not change what the chat announces.
        const HeroLent answer{requester_, chosenHero_, User->getUid()};
        const auto onReply = [answer, user = User, chooser = weak(this)](const Reply& reply) {
            // If another player has taken the place of the one who asked, the reply is dropped: no
            // message goes out in the new player's name.
            if (user != User) return;
            WorldBossStateHandler(reply, [&] {
                sendChat(chat::kHeroLent, answer.write());
                ShowRewards(fromValue<Drop>(reply.data()));
                ShowSystemInfo(L("Txt_worldboss_help"));
                // The chooser may have been closed by now. The chat message and the rewards do not
                // depend on it.
                if (chooser) chooser->removeFromParent();
            });
        };
        SendServerMsg({"Events",
                       "choiceHelpWorldBossHero",
                       {{"helpPheroId", chosenHero_}, {"playerGateId", playerGateId_}, {"tuuid", requester_}}},
                      onReply, Blocking());
    }

    int playerGateId_;
    std::string requester_;
    int chosenHero_ = 0;
    Weak<Node> mark_;
};

}  // namespace

void answerCall(const ChatMessage& call, Node& window) {
    if (call.typeStr == chat::kFurnaceCall) {
        heatFurnace(call);
    } else if (call.typeStr == chat::kOrder) {
        // The payload is read inside this branch, so an unreadable order ends here and is not
        // tried as a boss call.
        if (const auto offer = OrderCall::read(call.payload())) fillOrder(*offer);
    } else if (const auto boss = BossCall::read(call.payload())) {
        window.add<HeroLoan>(*boss, call.aUUID);
    }
}

}  // namespace tess
