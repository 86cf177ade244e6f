// Sending heroes out, and hearing from them on the way.
#include "data/strings.h"
#include "rules/distances.h"
#include "rules/rows/gate_rows.h"
#include "rules/travel.h"
#include "server/battles.h"
#include "server/expeditions.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/owned.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// Starts explorations and attacks, takes the reports of heroes on the way, and hands over what
// they found. An exploration runs from createExploreTask through updateExplore, as rings are
// entered, to finishExplore. An attack has just its start here. Requests may arrive twice, so the
// starts compare themselves with a task begun moments ago, while the reports go through answerOnce
// and its stored replies. Heroes and tasks change together: a hero in battle state belongs to an
// attack task, and dropAttacks clears both.
std::vector<int> idsIn(const std::string& text) {
    std::vector<int> ids;
    // "3|17" gives the ids 3 and 17.
    for (const std::string& id : Split(text, "|")) ids.push_back(Value(id).integer());
    return ids;
}

// Built from the stored task alone, so a repeated start gets the same id and start time as the
// first.
Value startReply(const TaskRecord& task) {
    return Value::record({{"playerTaskId", task.playerTaskId}, {"startTime", task.startTime}});
}

// So that the same request again is taken for a retry after a lost reply.
bool isJustBegun(const Call& call, const TaskRecord& task) {
    constexpr double kSecondsOfRetries = 60;
    // A task begun at second 1000 matches up to 1059 and no longer at 1060. One without a start
    // time counts from 0, and so is long past.
    return static_cast<double>(call.now()) - task.startTime.value_or(0) < kSecondsOfRetries;
}

// A battle lives only in the running client, which fights one at a time.
void dropAttacks(Player& player) {
    // The tasks and the heroes' states must be cleared together, or a hero would stay in battle
    // with no task to end it.
    std::erase_if(player.tasks, [](const TaskRecord& task) { return task.taskType == _TASK_TYPE_ATTACK; });
    for (HeroRecord& hero : player.heroes) {
        if (hero.taskState == _HERO_TASK_BATTLE) hero.taskState = _HERO_TASK_NONE;
    }
}

// --- Exploring ---

// A request whose reply was lost is sent again, and must find the same answer.
struct RecentAnswers {
    static constexpr auto kName = "taskAnswers";
    static constexpr size_t kKept = 6;

    // The question is a text that names the event, such as "end of 15", and not the whole request.
    struct Answer {
        std::string question;
        Value reply;
        TESS_FIELDS(question, reply)
    };
    std::list<Answer> answers;
    TESS_FIELDS(answers)
};

// Runs the work for a new question and stores its reply; for a known one it returns the stored
// reply and changes nothing. The question must therefore name everything that sets one event apart
// from another, such as the ring and the task.
Value answerOnce(Player& player, const std::string& question, const std::function<Value()>& work) {
    auto& answers = player.state<RecentAnswers>().answers;
    const auto known = std::ranges::find(answers, question, &RecentAnswers::Answer::question);
    if (known != answers.end()) return known->reply;
    // The work runs before anything is stored, so a refusal inside it leaves no answer behind and
    // the same question can be asked again later.
    answers.push_back({question, work()});
    // The seventh answer pushes out the oldest.
    if (answers.size() > RecentAnswers::kKept) answers.pop_front();
    return answers.back().reply;
}

// Finds the expedition by its hero, then checks the task id, so a late report of the hero's
// earlier expedition is not taken for the present one. The callers name the hero's field
// differently, hence the parameter.
Expedition& reportedExpedition(Call& call, std::string_view heroField) {
    Expedition* expedition = expeditionOf(call.player(), call.integer(heroField));
    require(expedition && expedition->playerTaskId == call.integer("playerTaskId"), "Err_NoSuchTask");
    return *expedition;
}

Value createExploreTask(Call& call) {
    Player& player = call.player();
    const int playerHeroId = call.integer("playerHeroIdStr");
    const std::string pointsText = call.text("pathPointsStr");
    // The same hero on the same points within the time for retries gets the first reply again, and
    // no second expedition starts.
    if (const Expedition* begun = expeditionOf(player, playerHeroId);
        begun && begun->pointsText == pointsText && isJustBegun(call, player.task(begun->playerTaskId))) {
        return startReply(player.task(begun->playerTaskId));
    }
    // Nobody fights and explores at once.
    if (player.hero(playerHeroId).taskState == _HERO_TASK_BATTLE) dropAttacks(player);
    const auto type = static_cast<PathType>(call.integer("pathTypesStr", _PATH_TYPE_LEFT_ARC, _PATH_TYPE_DIAGONAL));
    return startReply(startExpedition(player, playerHeroId, {call.number("tx"), call.number("ty")}, type,
                                      readWayPoints(pointsText), call.number("totoalTime")));
}

Value updateExplore(Call& call) {
    Player& player = call.player();
    // The ring is worked out here from the reported position and the town; the client does not
    // name it.
    const int ring = GetMapDistanceLevel(getMapDistance(player.town(), {call.number("x"), call.number("y")}));
    return answerOnce(player, fmt::format("ring {} of {}", ring, call.integer("playerTaskId")), [&] {
        Expedition& expedition = reportedExpedition(call, "playerHeroId");
        const auto* entry = findById(expedition.rings, &Expedition::RingTime::ring, ring);
        // Rings without an entry and rings no farther than the one reached bring nothing: after
        // ring 3, a first report of ring 2 gives an empty list.
        if (!entry || ring <= expedition.ringReached) return Value::list();
        require(hasWalked(player, expedition, entry->seconds), kBadRequest);
        return enterRing(player, expedition, *entry);
    });
}

Value finishExplore(Call& call) {
    Player& player = call.player();
    const Value reply = answerOnce(player, fmt::format("end of {}", call.integer("playerTaskId")), [&] {
        Expedition& expedition = reportedExpedition(call, "finishPlayerHeroId");
        require(hasWalked(player, expedition, expedition.totalTime), kBadRequest);
        // A copy, because tx and ty are read after finishExpedition, which may do away with the
        // task.
        const TaskRecord task = player.task(expedition.playerTaskId);
        const Arrival arrival = finishExpedition(player, expedition);
        return Value::record({{"data", arrival.happenings},
                              {"dropReward", toValue(arrival.chest)},
                              {"dropX", task.tx},
                              {"dropY", task.ty}});
    });
    // Done outside the stored work, so that a repeated request gets these fields as well; the
    // reply holds them for this.
    for (const char* field : {"dropReward", "dropX", "dropY"}) call.set(field, reply[field]);
    return reply["data"];
}

Value getRewards(Call& call) {
    const Loot found = pickUp(call.player(), call.integer("finishPlayerHeroId"), idsIn(call.text("playerRewardIds")));
    Drop shown{.dropResources = found.items};
    // Each piece is shown by its equipment id alone, in an entry of its own.
    for (const int equipmentId : found.equipment) shown.dropEquipments.push_back({.equipmentId = equipmentId});
    return toValue(shown);
}

// --- Attacking ---

void requireFitParty(Player& player, const GateRow& stage, const std::vector<int>& party) {
    const auto lists = [](const std::vector<HeroReference>& heroes, int heroId) {
        return std::ranges::count(heroes, heroId, &HeroReference::id) > 0;
    };
    int chosen = 0;
    for (const int playerHeroId : party) {
        const int heroId = heroAtHome(player, playerHeroId).heroId;
        // The count includes the hero itself, so it must be exactly 1: a party of "4|4" counts 2
        // and is refused.
        require(std::ranges::count(party, playerHeroId) == 1 && !lists(stage.forbidHeroIDs, heroId), kBadRequest);
        // Heroes that the stage itself lists do not use up a place. With a maxHeroNumber of 3,
        // four heroes may go if one of them is listed.
        if (!lists(stage.npcHeroIDs, heroId)) ++chosen;
    }
    // The whole town may turn out against a raid.
    if (stage.gateType == _GATETYPE_MONSTERATTACK) return;
    // These two types take their limit from the stage's row; the others, raids aside, take
    // kTeamSlots.
    const bool isPickedByHand = stage.gateType == _GATETYPE_NORMAL || stage.gateType == _GATETYPE_WORLDMONSTER;
    require(chosen <= (isPickedByHand ? stage.maxHeroNumber : kTeamSlots), "Err_HeroMaxNumber");
}

Value attackReply(const TaskRecord& task, const GateRecord& gate, int costGold) {
    return startReply(task).set("monsterDrop", toValue(gate.monsterDrop)).set("costGold", costGold);
}

Value createAttackTask(Call& call) {
    Player& player = call.player();
    GateRecord& gate = player.gate(call.integer("toPlayerGateId"));
    const GateRow stage = *findRowOrBlank<GateRow>(gate.gateId);
    const std::vector<int> party = idsIn(call.text("playerHeroIdStr"));
    // Heroes 4 and 9 give "4*2*0*|9*2*0*". The text is stored with the task and compared below, so
    // the same heroes in another order make a new attack.
    const std::string heroPaths = fmt::format("{}*2*0*", fmt::join(party, "*2*0*|"));
    // This must come before dropAttacks, which would remove the very task that is looked for. A
    // retry pays no gold, spends no energy and rolls no new drop.
    if (const auto* begun = findById(player.tasks, &TaskRecord::toPlayerGateId, gate.playerGateId);
        begun && begun->heroPaths == heroPaths && isJustBegun(call, *begun)) {
        return attackReply(*begun, gate, stage.getRechargeGold());
    }

    // Comes before the party is checked, so that heroes of an abandoned battle are no longer in
    // battle state when they are looked at.
    dropAttacks(player);
    requireFitParty(player, stage, party);
    player.requireBattleLeft(stage.gateType);
    player.pay(kGoldId, stage.getRechargeGold());
    for (const int playerHeroId : party) {
        HeroRecord& hero = player.hero(playerHeroId);
        spendEnergy(hero, stage.needEnergy());
        hero.taskState = _HERO_TASK_BATTLE;
    }
    // Rolled before the reply is built, since attackReply reads the drop from the gate.
    rollMonsterDrop(player, gate);
    const TaskRecord& task = player.addTask({.taskType = _TASK_TYPE_ATTACK,
                                             .state = _TASK_STATE_OPEN_ATTACKING,
                                             .fx = player.town().x,
                                             .fy = player.town().y,
                                             .tx = gate.x.value_or(0),
                                             .ty = gate.y.value_or(0),
                                             .heroPaths = heroPaths,
                                             .toPlayerGateId = gate.playerGateId});
    return attackReply(task, gate, stage.getRechargeGold());
}

const Topic kTopic({.onLogin = dropAttacks});
const Handlers kTasks("Tasks", {{"createExploreTask", createExploreTask},
                                {"updateExplore", updateExplore},
                                {"finishExplore", finishExplore},
                                {"createAttackTask", createAttackTask}});
const Handlers kRewards("Rewards", {{"getRewards", getRewards}});

}  // namespace
}  // namespace tess::server
