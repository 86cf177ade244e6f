// Short cuts into and through a battle.
#include "core/events.h"
#include "drive/steps.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/battle/battle_layer.h"
#include "screens/map/world_map_scene.h"
#include "server/player/player.h"

namespace tess::drive {
namespace {

// Looks the layer up afresh on each call, so conditions that wait on it fail cleanly when the
// battle closes instead of using a layer that is gone.
BattleLayer& runningBattle() {
    if (!worldMap() || !worldMap()->battleLayer) throw Failure("there is no battle");
    return *worldMap()->battleLayer;
}

// The player's stage of that Gates row, which is opened if need be.
Ref<_gate> stageOf(Playthrough& play, int gateId) {
    // An existing stage is reused, so starting the same battle twice does not add a second one.
    for (const auto& gate : User->getGates()) {
        if (gate->getGateId() == gateId) return gate;
    }
    Value record;
    // The server makes the stage and the client builds its own from the same record, which keeps
    // their ids equal.
    play.onServer([&](server::Call& call) { record = toValue(call.player().addGate(gateId)); });
    return User->addGate(record);
}

// Word 0 is the gate, so heroes start at word 1. Named heroes win and are taken as given; without
// any, the current team is used, then the hired heroes, and these defaults are cut to four.
Figures partyOf(const Words& words) {
    Figures party;
    for (size_t word = 1; word < words.size(); ++word) {
        if (!party.emplace_back(User->getHeroByHeroId(words.integer(word))))
            throw Failure("the player lacks hero " + words.text(word));
    }
    if (!party.empty()) return party;
    // The team lists ids of the player's own heroes, unlike the script, which names heroes by
    // their hero id. Ids without a hero are passed over.
    for (const int playerHeroId : User->getCurTeam()) {
        if (const auto hero = User->getHeroById(playerHeroId)) party.push_back(hero);
    }
    if (party.empty()) party = User->getHiredHeros();
    if (party.size() > 4) party.resize(4);
    return party;
}

// Sets up the attack on the server first and then mirrors it on the client, since the client's
// task needs the id that the server gives out.
void storyBattle(Playthrough& play, const Words& words) {
    if (!play.waitFor(kPatience, [] { return worldMap() && !User->heros.empty(); }))
        throw Failure("there is no world map with heroes");
    const Ref<_gate> gate = stageOf(play, words.integer(0));
    const Figures party = partyOf(words);

    TaskRecord record{
        .taskType = _TASK_TYPE_ATTACK, .state = _TASK_STATE_OPEN_ATTACKING, .toPlayerGateId = gate->getPlayerGateId()};
    play.onServer([&](server::Call& call) {
        TaskRecord& stored = call.player().addTask(record);
        record.playerTaskId = stored.playerTaskId;
        // Joins one entry per hero with "|": heroes 7 and 9 give "7*0*0*|9*0*0*".
        for (const auto& hero : party)
            stored.heroPaths += fmt::format("{}{}*0*0*", stored.heroPaths.empty() ? "" : "|", hero->getPlayerHeroId());
    });
    const Ref<_task> task = createTask(record);
    // The client's record holds no hero paths, so the party is tied to the task here, in both
    // directions, before the battle starts from it.
    for (const auto& hero : party) {
        task->setReadyHero(*hero);
        hero->setPrepareTask(*task);
    }
    User->addNewTask(task);
    gate->setIsAttacking();
    worldMap()->closeTown();
    worldMap()->startBattle(task);
    play.tick();
}

// A start story that plays every time is skipped once it has brought its heroes in.
void battle(Playthrough& play, const Words& words) {
    // Running out of time is not handled here, as storyBattle waits for the map again and reports
    // it.
    play.waitFor(kPatience, [] { return worldMap(); });
    const auto row = findRowOrBlank<GateRow>(words.integer(0));
    // The stories must be marked as finished before the battle is made. An id of zero or less
    // means that the stage has no such story.
    for (const int storyId : {row->startStoryId, row->storyId, row->winStoryId}) {
        if (User && storyId > 0) User->addFinishedStorys(storyId);
    }
    storyBattle(play, words);
    // Still in the interlude although its story counts as finished: this is the story that plays
    // every time. It gets a moment to run before its end is announced.
    if (runningBattle().battle_state != BATTLE_START_INTERLUDE) return;
    play.wait(0.1);
    SendEventDispatcher(EVENT_STORY_END);
    play.tick();
}

// The blow is dealt in the name of the opposing side: the gate's monster hurts the left team, the
// player's gate the right one. Figures already down are skipped.
void fellSide(bool left) {
    BattleLayer& fight = runningBattle();
    for (const auto& figure : fight.getTeam(left ? _TEAM_LEFT : _TEAM_RIGHT)) {
        if (figure->isStanding()) figure->beHurt(left ? *fight.gateMonster : *fight.playerGate, 1e12);
    }
}

void fell(Playthrough&, const Words& words) {
    // Any word but "left" means the right side; a missing word fails.
    fellSide(words.text(0) == "left");
}

void sweep(Playthrough& play, const Words&) {
    // The condition strikes as well as looks, so enemies that arrive later are felled at a
    // following check. Between fights it just waits.
    const auto swept = [] {
        if (runningBattle().isBattling()) fellSide(false);
        return runningBattle().isWin;
    };
    if (!play.waitFor(BATTLE_TIME, swept)) throw Failure("the battle was not won");
}

void scrolled(Playthrough& play, const Words& words) {
    // The position is read again for the message, so a failure tells how far the field got.
    if (!play.waitFor(BATTLE_TIME, [&] { return runningBattle().getMoveX() >= words.number(0); }))
        throw Failure(fmt::format("the field stands at {}", runningBattle().getMoveX()));
}

// Nothing reads this constant; building it is what enters the steps in the registry.
const Steps steps({
    {"battle", "GATE [HERO...]: starts the battle of a Gates row at no cost, by default with the current team", battle},
    {"storybattle", "GATE [HERO...]: as battle, but with the stage's stories", storyBattle},
    {"fell", "left|right: strikes down that side of the battle", fell},
    {"sweep", ": strikes down each enemy as it comes, until the battle is won", sweep},
    {"scrolled", "PIXELS: waits until the battlefield has scrolled so far", scrolled},
});

}  // namespace
}  // namespace tess::drive
