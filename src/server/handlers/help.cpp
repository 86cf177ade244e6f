// Answering another player's call: filling an order, heating a furnace, lending a hero.
#include "server/help.h"

#include <algorithm>

#include "data/numbers.h"
#include "data/tables.h"
#include "rules/records/boss_party.h"
#include "rules/rows/gate_rows.h"
#include "rules/trades.h"
#include "server/handlers.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

constexpr int kOrderFilledMessage = 21;

// Each row lets its sender announce one deed to the addressee. Rows are added by allowAnswer when
// the deed is done and used up by redeemAnswer.
const Schema kSchema(
    "CREATE TABLE IF NOT EXISTS earned_answers (sender TEXT, addressee TEXT, typeStr TEXT, payload TEXT)");

// The payload is stored as the text that the announcement will carry, because redeemAnswer finds
// the row by comparing that text exactly.
void allowAnswer(Call& call, const Player& addressee, const char* typeStr, const std::string& payload) {
    call.db().run("INSERT INTO earned_answers VALUES (?, ?, ?, ?)", call.uuid(), addressee.uuid(), typeStr, payload);
}

// The player record already holds what these would announce.
void dropLateAnswers(Player& player) {
    // Runs when the addressee logs in, through kTopic below. Answers not redeemed by then can no
    // longer be.
    player.call().db().run("DELETE FROM earned_answers WHERE addressee = ?", player.uuid());
}

Player& otherPlayer(Call& call, std::string_view field) {
    Player* other = call.findPlayer(call.text(field));
    require(other != nullptr, "Err_NoSuchPlayer");
    // Compares addresses, so it also catches a player who names himself by his own uuid. Without
    // it he could fill his own order or heat his own furnace.
    require(other != &call.player(), kBadRequest);
    return *other;
}

Value goods(int resourceId, int count) {
    return Value::record({{"rid", resourceId}, {"num", count}});
}

// The neighbour hands over what the order asks for and gets its price. For an order of 50 of item
// 3 at 200 of item 1, the neighbour loses 50 of item 3 and gains 200 of item 1, and the owner
// gains the 50. Nothing is taken from the owner here.
void responseOrder(Call& call) {
    Player &neighbour = call.player(), &owner = otherPlayer(call, "tuuid");
    // A reference into the owner's state, so the reset below is what closes the order.
    std::optional<OrderRecord>& standing = owner.state<StandingOrder>().order;
    // An old row of the chat must not fill a newer order on other terms.
    const bool asSeen = call["order"].absent() || standing == fromValue<OrderRecord>(call["order"]);
    // An order that is gone or has changed is an ordinary outcome, so the client gets a flag and
    // not an error.
    if (!standing || !asSeen) return call.set("orderExit", 1);

    // Copied because standing is emptied below, while the message, the answer and the reply still
    // need the terms.
    const OrderRecord order = *standing;
    require(!neighbour.isLocked(order.getId), "Err_GoodsLocked");
    // The payment comes before both gifts, so goods the neighbour doesn't have never reach the
    // owner.
    neighbour.pay(order.getId, order.getNum);
    neighbour.give(order.costId, order.costNum);
    owner.give(order.getId, order.getNum);
    standing.reset();
    owner.addMessage({.eventMessageId = kOrderFilledMessage,
                      .Tname = neighbour.profile.nickName,
                      .reward = {.dropResources = {{order.getId, order.getNum}}}});

    allowAnswer(call, owner, chat::kOrderFilled,
                OrderFilled{owner.uuid(), neighbour.profile.nickName, order.getId, order.getNum}.write());
    // Both are told from the neighbour's side: what he gained and what he gave.
    call.set("addRes", goods(order.costId, order.costNum));
    call.set("decRes", goods(order.getId, order.getNum));
}

// Two limits apply: how many players the helper has helped, and how often the target has been
// helped. The helper's list holds uuids, so it also shows whom he has helped already.
Value helpTargetUpAemperature(Call& call) {
    Player &neighbour = call.player(), &target = otherPlayer(call, "aUUID");
    std::vector<std::string>& helped = neighbour.profile.alchemyhelpNum;
    require(helped.size() < systemPar("AlchemyhelpLimit"), "Err_NoHelpLeft");
    require(std::ranges::count(helped, target.uuid()) == 0, "Err_HelpedAlready");
    // The heat is cut to what the furnace can still take and then rounded down. With a help of 10,
    // a limit of 100 and a furnace at 95.5, the gain is min(10, 4.5), so 4. At 99.5 it is 0.
    const int gain = floorToInt(std::min(systemPar("AlchemyHelpHeat"), kHottestFurnace - target.profile.temperature));
    // Nothing has been written yet at this point, so a furnace that can't take more doesn't cost
    // the helper one of his helps.
    if (gain <= 0 || target.profile.alchemyBehelpLimit >= systemPar("AlchemyBehelpLimit")) {
        call.set("targetHelpMax", 1);
        return {};
    }

    target.profile.temperature += gain;
    ++target.profile.alchemyBehelpLimit;
    helped.push_back(target.uuid());

    allowAnswer(call, target, chat::kFurnaceHeated,
                FurnaceHeated{target.uuid(), neighbour.profile.nickName, gain}.write());
    return Value::record({{"upValue", gain}});
}

// False also for a gate that the player doesn't have, or one without a row, so callers can pass an
// id straight from a request.
bool facesWorldBoss(const Player& player, int playerGateId) {
    const auto gate = std::ranges::find(player.gates, playerGateId, &GateRecord::playerGateId);
    const auto row = gate == player.gates.end() ? nullptr : findRow<GateRow>(gate->gateId);
    return row && row->gateType == _GATETYPE_WORLDMONSTER;
}

Value choiceHelpWorldBossHero(Call& call) {
    Player &lender = call.player(), &borrower = otherPlayer(call, "tuuid");
    const int playerGateId = call.integer("playerGateId");
    require(facesWorldBoss(borrower, playerGateId), kBossIsGone);
    const HeroRecord& hero = lender.hero(call.integer("helpPheroId"));

    auto& loans = borrower.state<LentHeroes>().loans;
    // Loans for bosses that are gone are cleared out before the new one is checked and added,
    // which keeps the list from growing with old fights.
    std::erase_if(loans, [&](const auto& loan) { return !facesWorldBoss(borrower, loan.playerGateId); });
    // One loan per lender and gate. The same lender may still help this borrower against a boss at
    // another gate.
    const auto repeats = [&](const auto& loan) {
        return loan.playerGateId == playerGateId && loan.aUUID == call.uuid();
    };
    require(std::ranges::none_of(loans, repeats), "Err_HelpedAlready");
    loans.push_back({playerGateId, lender.uuid(), hero});

    allowAnswer(call, borrower, chat::kHeroLent, HeroLent{borrower.uuid(), hero.id, lender.uuid()}.write());
    // The reward goes to the lender, not to the borrower.
    return toValue(lender.grant(fromValue<Loot>(GetSystemParVar("HeroLoanReward"))));
}

const Topic kTopic({.onLogin = dropLateAnswers});
const Handlers kPlayer("Player",
                       {{"responseOrder", responseOrder}, {"helpTargetUpAemperature", helpTargetUpAemperature}});
const Handlers kEvents("Events", {{"choiceHelpWorldBossHero", choiceHelpWorldBossHero}});

}  // namespace

bool isOwnBossCall(const Player& caller, const BossCall& call) {
    // Has to come first. Once it holds, the gate and its row are known to exist, and the lines
    // below use both without a check.
    if (!facesWorldBoss(caller, call.playerGateId)) return false;
    const GateRecord& gate = *std::ranges::find(caller.gates, call.playerGateId, &GateRecord::playerGateId);
    const auto& monsters = findRow<GateRow>(gate.gateId)->monsters;
    // The soldier named in the call has to be the first monster of the gate.
    return !monsters.empty() && monsters.front().id == call.soldierId;
}

bool redeemAnswer(Call& call, const ChatMessage& answer) {
    // The inner query yields a single rowid, so one row goes at a time: a player who earned two
    // identical answers can redeem both, one after the other. With no match it yields null,
    // nothing is deleted and the result is false.
    call.db().run(R"(DELETE FROM earned_answers WHERE rowid =
                     (SELECT rowid FROM earned_answers WHERE sender = ? AND typeStr = ? AND payload = ?))",
                  call.uuid(), answer.typeStr, answer.payload());
    return call.db().changedRows() > 0;
}

}  // namespace tess::server
