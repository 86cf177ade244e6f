/*
 * Rolls what a stage pays by its Gates row and closes the battles fought for it. The equipment of
 * the stage's units is fixed on the gate record by rollMonsterDrop, and endAttack later hands out
 * exactly that together with prizes rolled at the end. A lost battle leaves the gate in place,
 * ready for another attack; a won one pays, removes the gate and opens its successors, in that
 * order.
 */
#include "server/battles.h"

#include "data/strings.h"
#include "rules/rows/gate_rows.h"
#include "server/player/heroes.h"
#include "server/player/owned.h"

namespace tess::server {
namespace {

// Each `chance` is a percentage.
struct Prize {
    int resourceId = 0, num = 1;
    double chance = 100;
    TESS_FIELDS(resourceId, num, chance)
};

struct UnitPrize {
    int mid = 0, eid = 0;
    double chance = 100;
    TESS_FIELDS(mid, eid, chance)
};

// The columns of Gates that only the server reads.
struct SpoilsRow {
    int gateid = 0;
    double exp = 0, heroExp = 0;
    std::vector<Prize> prizes, memberPrizes;
    std::vector<UnitPrize> unitPrizes;
    int opensGateId = 0, opensStoryId = 0;
    TESS_ROW(SpoilsRow, "Gates", gateid, exp, heroExp, prizes, memberPrizes, unitPrizes, opensGateId, opensStoryId)
};

bool luckHolds(Player& player, double chance) {
    // The comparison is strict: a fraction of 0.25 fails a chance of 25 and passes one of 26.
    return player.call().dice().fraction() * 100 < chance;
}

std::vector<HeroRecord*> partyOf(Player& player, const TaskRecord& task) {
    std::vector<HeroRecord*> party;
    // atoi reads only the leading digits of each part, so a part such as "7*1" gives hero 7. A
    // hero that findHero does not know is left out.
    for (const std::string& path : Split(task.heroPaths, "|")) {
        if (HeroRecord* hero = player.findHero(std::atoi(path.c_str()))) party.push_back(hero);
    }
    return party;
}

Drop payOut(Player& player, const GateRecord& gate, const SpoilsRow& spoils, const std::vector<HeroRecord*>& party,
            Share share) {
    Loot loot = rollSpoils(player, gate.gateId, share);
    if (gate.monsterDrop) {
        for (const UnitDrop& carried : *gate.monsterDrop) loot.equipment.push_back(carried.eid);
    }
    Drop drop = player.grant(loot);
    drop.dropHeroExp = spoils.heroExp;
    // Each hero of the party gets the full amount; it is not divided among them.
    for (HeroRecord* hero : party) addHeroExp(*hero, spoils.heroExp, player.call().dice());
    return drop;
}

void openWhatFollows(Player& player, const SpoilsRow& spoils, Value& data) {
    // An id of 0 means that nothing follows. A gate that the player has now or has finished before
    // is not added again.
    if (const int next = spoils.opensGateId;
        next > 0 && !player.findGateOf(next) && !player.profile.hasFinishedGate(next)) {
        data.set("pgDB", toValue(player.addGate(next)));
    }
    if (const int story = spoils.opensStoryId; story > 0 && !player.profile.hasFinishedStory(story))
        data.set("peDB", Value::list({toValue(player.addStoryEvent(story))}));
}

}  // namespace

const Literal<std::vector<UnitDrop>>& rollMonsterDrop(Player& player, GateRecord& gate) {
    // Starts from an empty list, so a second roll replaces the first instead of adding to it.
    auto& carried = gate.monsterDrop.emplace();
    for (const UnitPrize& prize : findRowOrBlank<SpoilsRow>(gate.gateId)->unitPrizes) {
        if (luckHolds(player, prize.chance)) carried.push_back({prize.mid, prize.eid});
    }
    return carried;
}

TaskRecord* findAttack(Player& player, int playerTaskId) {
    TaskRecord* task = findById(player.tasks, &TaskRecord::playerTaskId, playerTaskId);
    // A task that aims at none of the player's gates, such as an expedition, is no attack.
    return task && findById(player.gates, &GateRecord::playerGateId, task->toPlayerGateId) ? task : nullptr;
}

Loot rollSpoils(Player& player, int gateId, Share share) {
    const auto spoils = findRowOrBlank<SpoilsRow>(gateId);
    Loot loot{.exp = spoils->exp};
    for (const Prize& prize : share == Share::Whole ? spoils->prizes : spoils->memberPrizes) {
        if (luckHolds(player, prize.chance)) loot.items.push_back({prize.resourceId, prize.num});
    }
    return loot;
}

Value endAttack(Player& player, const TaskRecord& task, bool won, Share share) {
    GateRecord& gate = player.gate(task.toPlayerGateId);
    const GateType type = findRowOrBlank<GateRow>(gate.gateId)->gateType;
    // The party is read before removeTask, after which `task` may refer to a record that is gone.
    const std::vector<HeroRecord*> party = partyOf(player, task);
    for (HeroRecord* hero : party) hero->taskState = _HERO_TASK_NONE;
    player.removeTask(task.playerTaskId);
    gate.state = _GATE_STATE_NEW;

    Value data = Value::record();
    // Counts losses as well as wins. Where battleCount gives null for the type, the reply has no
    // pecDB.
    if (BattleCount* today = player.battleCount(type)) {
        ++today->battleNum;
        data.set("pecDB", toValue(*today));
    }
    if (!won) return data;

    const auto spoils = findRowOrBlank<SpoilsRow>(gate.gateId);
    data.set("drop", toValue(payOut(player, gate, *spoils, party, share)));
    data.set("gateok", 1);
    if (type == _GATETYPE_NORMAL) player.finishGate(gate);
    // The gate is removed only after payOut and finishGate have read it; from here on `gate` must
    // not be used.
    player.removeGate(gate.playerGateId);
    openWhatFollows(player, *spoils, data);
    return data;
}

}  // namespace tess::server
