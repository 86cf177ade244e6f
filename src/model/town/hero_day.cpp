// A figure's day in town: what it decides on, what it does on arriving, and how an activity ends.
#include "core/clock.h"
#include "core/events.h"
#include "core/run_state.h"
#include "data/constants/town.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "model/figure/character.h"
#include "model/town/hero_requests.h"
#include "model/town/home_town.h"
#include "rules/rows/figure_rows.h"
#include "rules/walking_areas.h"
#include "widgets/guides.h"

namespace tess {
namespace {

// In ticks.
constexpr int kChatPeriod = 2000, kDepthPeriod = 25;
// Until this step of the tutorial, heroes stay where they can be found.
constexpr int kGuideOfFirstLaunch = 4;

// The task and the layer must both fit: a hero with a town task on another layer is left alone by
// doAI.
bool livesTownLife(const _character& figure) {
    using enum LayerName;
    const LayerName layer = figure.atLayer.layerName();
    return (figure.isInTownTask() || figure.isPlaying() || figure.isTraining()) &&
           (layer == TownLayer || layer == PotHouseLayer || layer == HangupLayer);
}

// --- Deciding ---

// The last digit of where a hero stands picks what it fancies, so every stroll is a new draw.
Ref<const HeroActRow> fancyOf(const _character& hero) {
    // Adding 10 before the second remainder keeps the digit in 0 to 9 left of the origin too: -37
    // gives -7, then 3.
    const int digit = (toInt(hero.getPositionX()) % 10 + 10) % 10;
    for (const auto& row : allRows<HeroActRow>()) {
        const HeroTaskState activity = row->taskStateId;
        const bool isPastime =
            activity == _HERO_TASK_TRAINING || activity == _HERO_TASK_PLAYING || activity == _HERO_TASK_RESTING;
        // The first fitting row in table order wins. A digit that no row has, or whose pastime is
        // still cooling down, leaves the hero without a fancy.
        if (isPastime && row->priority == digit && !hero.inHeroActCD(activity)) return row;
    }
    return nullptr;
}

// False when the hero is still free to stroll.
bool startActivity(_character& hero) {
    const auto fancy = fancyOf(hero);
    // The need for sleep overrides any other fancy.
    if (hero.mustSleep() || (fancy && fancy->taskStateId == _HERO_TASK_RESTING)) {
        hero.goToRest();
        return true;
    }
    if (!fancy) return false;
    // A pastime that costs energy has a negative addEnergy: with 5 left, one of -8 is too much,
    // while one of -5 is just affordable.
    if (hero.getEnergy() + fancy->addEnergy < 0) {
        hero.goToRest(true);
        return false;
    }
    fancy->taskStateId == _HERO_TASK_TRAINING ? hero.goToTrain() : hero.goToPlay();
    return true;
}

// startActivity sends the hero off as a side effect, so it has to come after the tutorial's test,
// which then keeps it from being called at all.
void decide(_character& figure) {
    if (figure.isBusy()) return;
    const bool mayStroll =
        figure.isPlayerHero() ? !guideIsDue(kGuideOfFirstLaunch) && !startActivity(figure) : figure.isResidentMoveNpc();
    if (mayStroll && figure.needToddle()) figure.goToToddle();
}

// Acts are carried on only in view, but decisions are taken on a hidden layer too. They come once
// in AI_WAIT_CD of the figure's own ticks.
void idle(_character& figure, int tick) {
    if (figure.atLayer->isVisible()) figure.doTownAI(tick);
    if (figure.action.timernum - figure.action.lastAITime < AI_WAIT_CD) return;
    figure.action.lastAITime = figure.action.timernum;
    decide(figure);
}

// --- When the time has run out ---

// A story keeps the heroes out of sight until it ends.
void comeOut(_character& hero) {
    hero.unShowHide();
    if (GameState == GAME_STATE_STORY) hero.setVisible(false);
}

// Without a running world map the hero is not placed anywhere, but the event still goes out.
void returnToStreet(_character& hero, Vec2 spot) {
    if (homeTown) homeTown->putInStreet(hero, spot);
    SendEventDispatcher(EVENT_REFRESH_HANGUP, hero.getPlayerHeroId());
}

void finishActivity(_character& hero, std::string_view line) {
    comeOut(hero);
    if (!line.empty()) hero.showSay(line);
    walkToWaitPoint(hero);
}

void endTraining(_character& hero) {
    // Read before the acts are dropped, so that it tells how the hero stood when the time ran out.
    // One who was busy in the street keeps its place; another is put at the training point.
    const bool busyInStreet = hero.isBusy() && hero.atLayer.layerName() == LayerName::TownLayer;
    hero.stopCurrentAct();
    hero.clearActAndMind();
    if (!busyInStreet) returnToStreet(hero, TownLayer_TrainPoint);
    finishActivity(hero, "endTrain");
}

void runOut(_character& hero, int tick) {
    // Kept for the switch, because setNoneTask overwrites it. The task is cleared first so that
    // the walk to a waiting place starts from a free hero.
    const HeroTaskState ended = hero.getTaskState();
    hero.setNoneTask();
    switch (ended) {
        case _HERO_TASK_TRAINING: return endTraining(hero);
        case _HERO_TASK_PLAYING:
            returnToStreet(hero, fixTargetPositionTown(TownLayer_PlayPoint));
            return finishActivity(hero, "endPlay");
        case _HERO_TASK_RESTING:
            SendEventDispatcher(EVENT_OPEN_HEROHOUSE, hero.getPlayerHeroId());
            return finishActivity(hero, "endSleep");
        case _HERO_TASK_EATING: return finishActivity(hero, "");
        // Any other task that runs out is dropped without a word or a walk.
        default: return hero.doTownAI(tick);
    }
}

// --- When it stands still with something to do ---

void dropEverything(_character& hero) {
    hero.setSizeScaleRage(1);
    hero.stopCurrentAct();
    hero.clearActAndMind();
}

// The hired hero stays in the game and becomes free, whereas leaveForGood takes the figure out of
// the scene.
void leaveTavernHired(_character& hero) {
    dropEverything(hero);
    hero.setNoneTask();
    SendEventDispatcher(EVENT_OUT_POTHOUSE, hero.getPlayerHeroId());
}

void leaveForGood(_character& hero) {
    dropEverything(hero);
    hero.setOut(true);
    hero.removeFromParent();
    SendEventDispatcher(EVENT_CASTOUTED_HERO, hero.getPlayerHeroId());
}

void readNoticeBoard(_character& hero) {
    if (const auto board = hero.atLayer->getBillBoardPoint()) hero.turnFaceTo(board->x >= hero.getPositionX());
    hero.clearActAndMind();
    hero.showWait();
    hero.watchTask();
}

// Of a hero who is playing or training.
void passTheTime(_character& hero) {
    // Returning here skips only the chat and the depth; carryOn goes on to doTownAI all the same.
    if (hero.needToddle()) return hero.goToToddle();
    if (hero.action.timernum - hero.action.lastChatTime > kChatPeriod) {
        // Stamped even when the layer is hidden, so heroes do not all start talking the moment it
        // is shown. After a chat at 500 the next is due at 2501.
        hero.action.lastChatTime = hero.action.timernum;
        if (hero.atLayer->isVisible()) hero.chat();
    }
    if (hero.action.timernum % kDepthPeriod == 0) hero.resetZorder();
}

// Runs on each tick on which the hero stands idle with a task. One who stopped short of its goal
// is sent there again; one who has arrived asks the server, and the repeated calls do nothing
// while that request is in flight.
void carryOn(_character& hero, int tick) {
    const bool arrived = hero.atLayer->isNearPoint(hero, hero.getTaskState());
    switch (hero.getTaskState()) {
        case _HERO_TASK_GOTO_REST: return arrived ? sendServerHeroSleep(hero) : hero.goToRest();
        case _HERO_TASK_GOTO_PLAY: return arrived ? sendServerHeroPlay(hero) : hero.goToPlay();
        case _HERO_TASK_GOTO_TRAIN: return arrived ? sendServerHeroTrain(hero) : hero.goToTrain();
        case _HERO_TASK_GOTO_WATCH_TASK: return arrived ? readNoticeBoard(hero) : hero.goToWatchTask();
        // Asks without regard to arrived, unlike the errands above.
        case _HERO_TASK_GOING_TO_POTHOUSE: return sendServerHeroEnterPotHouse(hero);
        case _HERO_TASK_GOING_OUT_POTHOUSE: return arrived ? leaveTavernHired(hero) : hero.atLayer->goOutPotHouse(hero);
        case _HERO_TASK_GOING_OUT_FROM_POTHOUSE:
        case _HERO_TASK_GOTO_OUT:
            if (arrived) leaveForGood(hero);
            return;
        // These wait for something from outside, so the hero just stands.
        case _HERO_TASK_WATCHING_TASK:
        case _HERO_TASK_PREPARE: return;
        case _HERO_TASK_TRAINING:
        case _HERO_TASK_PLAYING: passTheTime(hero); [[fallthrough]];
        default: return hero.doTownAI(tick);
    }
}

}  // namespace

void _character::doAI(int tick) {
    if (!isActiveCharacter() || !getArmature() || getTeamType() == _TEAM_TYPE_RESIDENT_NPC) return;
    // Counted before the test of the town life, so the periods measured with it also run on while
    // the figure is elsewhere.
    ++action.timernum;
    if (!livesTownLife(*this)) return;

    // Holds the figure through this pass: leaveForGood removes it from its parent and still reads
    // it afterwards.
    const auto self = pin(this);
    const bool timeIsUp = GetFixedClientTime() > duty.taskFinishTime;
    if (isNoneTask()) {
        idle(*this, tick);
    } else if (isWaitingToHire()) {
        // Someone waiting to be hired has no time limit and takes no decisions here, so out of
        // view there is nothing to do.
        if (isAtLayerVisible()) doTownAI(tick);
    } else if (timeIsUp && (!isBusy() || isInTask(_HERO_TASK_TRAINING))) {
        // The end of training interrupts whatever the hero is doing, while the end of another task
        // waits until the hero is no longer busy.
        runOut(*this, tick);
    } else if (isBusy()) {
        doTownAI(tick);
    } else {
        carryOn(*this, tick);
    }
}

}  // namespace tess
