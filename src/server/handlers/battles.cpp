// What a battle asks while it runs and when it is over.
#include "server/battles.h"

#include "data/strings.h"
#include "rules/rows/gate_rows.h"
#include "server/castles.h"
#include "server/handlers.h"

namespace tess::server {
namespace {

constexpr auto kTaskInvalid = "task_invalid";

// The attacks under way that have had their runner's box.
struct BoxesTaken {
    static constexpr auto kName = "runnerBoxes";
    // Ids are put in by takeBox, which also drops those whose attack has ended, so the list stays
    // as short as the attacks under way.
    std::vector<int> playerTaskIds;
    TESS_FIELDS(playerTaskIds)
};

// The id is looked up among the caller's own attacks, and one that isn't there is refused. The
// reference returned is therefore good for the handlers to use without a check.
TaskRecord& attackOf(Call& call) {
    TaskRecord* task = findAttack(call.player(), call.integer("playerTaskId"));
    require(task != nullptr, kTaskInvalid);
    return *task;
}

// The client reports the outcome of its own battle. A result of 1 is passed on as true and
// anything else as false.
Value gateEndBattle(Call& call) {
    const TaskRecord& task = attackOf(call);
    const GateRecord& gate = call.player().gate(task.toPlayerGateId);
    // Nobody wins a world boss by saying so.
    require(findRowOrBlank<GateRow>(gate.gateId)->gateType != _GATETYPE_WORLDMONSTER, kBadRequest);
    countSiege(call, gate);
    return endAttack(call.player(), task, call.integer("result", 0, 1) == 1);
}

// Gives the box once per attack. A second request for the same task gets an empty list, which
// getGateDrop turns into a refusal.
ItemCounts takeBox(Player& player, const TaskRecord& task, const GateRecord& gate) {
    auto& taken = player.state<BoxesTaken>().playerTaskIds;
    std::erase_if(taken, [&](int id) { return !findAttack(player, id); });
    if (std::ranges::count(taken, task.playerTaskId) > 0) return {};
    taken.push_back(task.playerTaskId);
    // A drop stored on the gate itself goes before the one in its row.
    if (gate.specialMonsterDrop) return *gate.specialMonsterDrop;
    return findRowOrBlank<GateRow>(gate.gateId)->specialMonsterDrop;
}

// An empty list on the record hides the row's deposit from then on.
ItemCounts takeMineral(GateRecord& gate) {
    // The list is copied out before the record is emptied, since emplace destroys what the record
    // held. A second call then finds the empty list on the record and returns that, not the row's
    // deposit.
    ItemCounts mineral = findRowOrBlank<GateRow>(gate.gateId)->mineDrop;
    if (gate.mineDrop) mineral = *gate.mineDrop;
    gate.mineDrop.emplace();
    return mineral;
}

Value getGateDrop(Call& call) {
    Player& player = call.player();
    const TaskRecord& task = attackOf(call);
    GateRecord& gate = player.gate(task.toPlayerGateId);
    // The type decides which of the two takes runs, and each of them marks its find as taken while
    // reading it. Calling one just to look would use it up.
    const bool isBox = call.integer("type", kGateDropBox, kGateDropMineral) == kGateDropBox;
    const ItemCounts found = isBox ? takeBox(player, task, gate) : takeMineral(gate);
    require(!found.empty(), "nothing_left");
    player.give(found);
    call.set("dropResourceInfo", toValue(Literal<ItemCounts>(found)));
    return Value::record();
}

Value getHerosProp(Call& call) {
    Value props = Value::record();
    // Text such as "12||15" gives two entries, keyed "12" and "15", because empty pieces are
    // skipped. The keys are the pieces as the client sent them.
    for (const std::string& id : Split(call.text("heroIdsStr"), "|")) {
        if (id.empty()) continue;
        const HeroRecord& hero = call.player().hero(std::atoi(id.c_str()));
        props.set(id, Value::record({{"strProp", toValue(hero.strProp)},
                                     {"agiProp", toValue(hero.agiProp)},
                                     {"intProp", toValue(hero.intProp)}}));
    }
    return props;
}

const Handlers kPlayerHandlers("Player", {{"gateEndBattle", gateEndBattle}, {"getGateDrop", getGateDrop}});
const Handlers kHeroHandlers("Heros", {{"getHerosProp", getHerosProp}});

}  // namespace
}  // namespace tess::server
