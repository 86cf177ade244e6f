/*
 * Gives enemy castles another player as their owner and answers the client's requests about them.
 * The owner's uuid on the gate is the link: randomPvpHeroList follows it to the heroes who defend,
 * and countSiege to the counter that goes up. That counter lies in the owner's own state, so one
 * player's battle changes another player's record.
 */
#include "server/castles.h"

#include "rules/records/rival_record.h"
#include "rules/rows/gate_rows.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/players.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

constexpr int kRivalsConsidered = 3;

struct Sieges {
    static constexpr auto kName = "sieges";
    int count = 0;
    TESS_FIELDS(count)
};

bool isCastle(const GateRecord& gate) {
    return findRowOrBlank<GateRow>(gate.gateId)->gateType == _GATETYPE_ENEMYCASTLE;
}

// A prepared player's castles come without owners.
void settleCastles(Player& player, const Value&) {
    // Only castles without an owner are given one, so running this again leaves settled castles
    // alone. When there is no rival, the castle stays without an owner.
    for (GateRecord& gate : player.gates) {
        if (const Player* rival = isCastle(gate) && !gate.tpUUID ? pickRival(player) : nullptr)
            giveCastleTo(*rival, gate);
    }
}

// Draws without repeats, as each id leaves `left` before the next pick. With no more heroes than
// kTeamSlots, all of them are drawn, in random order.
std::vector<int> drawDefenders(const std::vector<HeroRecord>& heroes, Random& dice) {
    std::vector<int> left, drawn;
    for (const HeroRecord& hero : heroes) left.push_back(hero.id);
    while (!left.empty() && drawn.size() < kTeamSlots) std::erase(left, drawn.emplace_back(dice.pick(left)));
    return drawn;
}

Value randomPvpHeroList(Call& call) {
    const std::string uuid = call.text("targetUUID");
    const auto isTheirs = [&](const GateRecord& gate) { return isCastle(gate) && gate.tpUUID == uuid; };
    // A player can look only at the owner of a castle among its own gates. Any other uuid is
    // refused with the same code as an owner who cannot be found.
    Player* owner = std::ranges::any_of(call.player().gates, isTheirs) ? call.findPlayer(uuid) : nullptr;
    require(owner != nullptr, "Err_NoSuchGate");

    RivalRecord rival{
        .piDB = {owner->profile.nickName, owner->profile.exp, owner->profile.headImg.value_or(kDefaultHeadImg)},
        .decBattleNum = owner->state<Sieges>().count};
    for (const HeroRecord* hero : owner->hiredHeroes()) rival.allPcDB.emplace_back(*hero).level = levelOf(*hero);
    rival.selectHeros = drawDefenders(rival.allPcDB, call.dice());
    return toValue(rival);
}

void giveUpPvp(Call& call) {
    Player& player = call.player();
    const GateRecord& castle = player.gate(call.integer("playerGateId"));
    // A castle with a task aimed at it must stay, or that task would point at a gate that is gone.
    const bool isUnderAttack = std::ranges::count(player.tasks, castle.playerGateId, &TaskRecord::toPlayerGateId) > 0;
    require(isCastle(castle) && !isUnderAttack, kBadRequest);
    player.removeGate(castle.playerGateId);
}

const Topic kTopic({.onPrepare = settleCastles});
const Handlers kHandlers("Player", {{"randomPvpHeroList", randomPvpHeroList}, {"giveUpPvp", giveUpPvp}});

}  // namespace

Player* pickRival(Player& attacker) {
    Call& call = attacker.call();
    std::vector<Player*> rivals;
    for (const std::string& uuid : call.loaded<Players>().peersOf(attacker, kRivalsConsidered)) {
        // Peers without hired heroes are passed over, so fewer than kRivalsConsidered may be left
        // to draw from.
        if (Player* peer = call.findPlayer(uuid); peer && !peer->hiredHeroes().empty()) rivals.push_back(peer);
    }
    return rivals.empty() ? nullptr : call.dice().pick(rivals);
}

void giveCastleTo(const Player& owner, GateRecord& castle) {
    castle.tpUUID = owner.uuid();
    castle.tpName = owner.profile.nickName;
}

void countSiege(Call& call, const GateRecord& castle) {
    // Other gates, castles without an owner and owners who cannot be found are passed over
    // quietly.
    if (Player* owner = isCastle(castle) && castle.tpUUID ? call.findPlayer(*castle.tpUUID) : nullptr)
        ++owner->state<Sieges>().count;
}

}  // namespace tess::server
