// How a figure gets about in town: its acts at the town's pace, its errands and its strolls.
#include "base/random.h"
#include "core/clock.h"
#include "core/run_state.h"
#include "data/constants/battle.h"
#include "data/constants/town.h"
#include "data/numbers.h"
#include "model/combat/brain.h"
#include "model/combat/state.h"
#include "model/figure/character.h"
#include "model/town/home_town.h"
#include "rules/distances.h"
#include "rules/walking_areas.h"

namespace tess {
namespace {

// A figure takes up its next act on one tick of these, which its team index picks.
constexpr int kActPeriod = 100;
// In seconds.
constexpr int kLongestStandstill = Toddle_CD + 10;

// An order that is forced and ignores who controls the figure. Only the priority differs between
// errands.
MoveOrder errand(double priority) {
    return {.force = true, .priority = priority, .runType = ACT_RUNTYPE_NORMAL, .ignoreControl = true};
}

// A current act comes first, then the queue, and only then the mind, which is turned into acts. If
// that yields none, doCurrentAct is called all the same.
void takeUpNextAct(_character& figure) {
    if (figure.brain->cur_act) {
        figure.doCurrentAct();
    } else if (!figure.brain->acts.empty()) {
        figure.readyToDoFirstAct();
    } else if (figure.hasMind()) {
        figure.checkMind();
        if (!figure.addFirstMindToActs()) figure.doCurrentAct();
    }
}

// The nearest place where it may walk, for a figure that is outside and not heading in.
std::optional<Vec2> wayBackIn(const _character& figure) {
    const LayerName layer = figure.atLayer.layerName();
    // A figure outside whose goal lies inside is already on its way back, so it is left to run.
    if (layer == LayerName::TownLayer && !figure.isInTownArea() && !figure.runToPointIsInTownArea()) {
        return getTownPosition(figure.getPosition());
    }
    if (layer == LayerName::PotHouseLayer && !figure.isInPotHouseArea() && !figure.runToPointIsInPotHouseArea()) {
        return getPotHousePosition(figure.getPosition());
    }
    return std::nullopt;
}

void steer(_character& figure, int tick) {
    const Ref<Act> run = figure.brain->cur_act;
    if (!run || !run->isRunAct() || !figure.canStopAct()) return;
    if (const auto inside = wayBackIn(figure)) {
        // The run keeps going with a new goal instead of being replaced, and its path is worked
        // out again from here.
        run->toPoint = inside;
        figure.resetTargetPosition(tick);
    }
    if (!figure.checkGetTargetPosition()) return figure.resetTargetPosition(tick);
    // Drops what is left in the mind of running to this same point, so the figure does not set out
    // for it again.
    if (run->toPoint) figure.clearRunMind(*run->toPoint);
    figure.stopActGoNext();
}

void takeStep(_character& figure) {
    switch (figure.atLayer.layerName()) {
        case LayerName::PotHouseLayer: return figure.moveInPotHouse();
        case LayerName::StoryLayer: return figure.moveInStory();
        case LayerName::HangupLayer: return figure.moveInHangupLayer();
        default: return figure.moveInTown();
    }
}

void keepRunning(_character& figure, int tick) {
    for (const auto& buff : figure.states) {
        // One state that forbids moving holds the figure for this tick; the run itself is kept and
        // resumes afterwards.
        if (!buff->stateCanMove()) return;
    }
    steer(figure, tick);
    // Tested after steering, because both the step and the talk panel need the layer.
    if (!figure.atLayer) return;
    takeStep(figure);
    // The panel is placed relative to the screen, so it has to be set anew as its figure moves.
    if (figure.speech.showingTalk) figure.atLayer->resetCharacterTalk(figure);
}

// On the hero's own side of the board.
Vec2 placeAtNoticeBoard(const _character& hero) {
    const int distance = dice().between(toInt(TODDLE_MAX_DISTANCE), toInt(SOME_DISTANCE));
    // With the board at 500 and the hero at 300 the side is 180, and the spread of 90 either way
    // gives angles from 90 to 270, the half that faces the hero.
    const int side = TownLayer_BillBoardPoint.x > hero.getPositionX() ? 180 : 0;
    return fixTargetPositionTown(
        getAngleAndDistancePoint(TownLayer_BillBoardPoint, side + dice().between(-90, 90), distance));
}

// The layer's own choice comes first, then a place on its battlefield, and the figure's
// surroundings only when the layer offers neither.
std::optional<Vec2> strollTarget(_character& figure) {
    if (const auto near = figure.atLayer->getRandomNearCanRunPosition(figure)) return near;
    if (const auto onField = figure.atLayer->getRandomBattlePosition(0.5)) return onField;
    return figure.getRandomNearPosition();
}

// Start and goal must lie in the same kind of area, so no stroll leads out of the street or the
// tavern. The hangup layer has no such limit.
bool mayStrollTo(const _character& figure, Vec2 point) {
    return figure.atLayer.layerName() == LayerName::HangupLayer ||
           (figure.isInTownArea() && isPointInTownArea(point)) ||
           (figure.isInBattleArea() && figure.isPointInBattleArea(point)) ||
           (figure.isInPotHouseArea() && isPointInPotHouseArea(point));
}

}  // namespace

void _character::doTownAI(int tick) {
    if (!isAlive() || action.isPause) return;
    // Runs down on each tick that gets this far, whether or not the figure acts.
    if (strike.cur_attackCD > 0) strike.cur_attackCD -= CLOCK_TIME;
    // Sets the mark and reads its old value in one step, so a call made from within this one
    // returns here. The mark is cleared only at the end, so a return added in between would have
    // to clear it too.
    if (std::exchange(action.isThinking, true)) return;
    // Spreads the work over the ticks: team index 7 acts on 7, 107 and 207. A run begun here may
    // take its first step in the same tick, as the next test is separate.
    if (isWaiting() && tick % kActPeriod == getTeamIndex() % kActPeriod) takeUpNextAct(*this);
    if (isRunning()) keepRunning(*this, tick);
    action.isThinking = false;
}

bool _character::isAtLayerVisible() const {
    return root && atLayer && atLayer->isVisible();
}

// --- Errands ---

void walkTo(_character& figure, Vec2 point) {
    figure.commandToMoveTo(point, errand(PRIORITY_BIG));
}

void walkToWaitPoint(_character& figure) {
    // Without a layer or a free place the figure stays where it is.
    if (const auto point = figure.atLayer ? figure.atLayer->getRandomWaitPosition() : std::nullopt) {
        walkTo(figure, *point);
    }
}

void _character::goToRest(bool lowEnergy) {
    // A hero still on its way may be sent again, and carryOn does so when it has stopped short.
    if (isSleeping()) return;
    showSay(lowEnergy ? "notEnoughEnergy" : "goToSleep");
    setTaskState(_HERO_TASK_GOTO_REST);
    walkTo(*this, fixTargetPositionTown(TownLayer_RestPoint));
}

void _character::goToPlay() {
    setTaskState(_HERO_TASK_GOTO_PLAY);
    showSay("goToPlay");
    walkTo(*this, fixTargetPositionTown(TownLayer_PlayPoint));
}

void _character::goToTrain() {
    setTaskState(_HERO_TASK_GOTO_TRAIN);
    showSay("goToTrain");
    // Ranks above the other errands, and goes to the point as it is, without fitting it to the
    // walking area.
    commandToMoveTo(TownLayer_TrainPoint, errand(PRIORITY_MAX));
}

void _character::goToWatchTask() {
    setTaskState(_HERO_TASK_GOTO_WATCH_TASK);
    showSay("gotoNotice");
    // Speeds the hero up on its way to the board.
    addState(_SMALL_SYS_SPEEDUP_STATE, *this);
    walkTo(*this, placeAtNoticeBoard(*this));
}

// --- Strolls ---

bool _character::needToddle() const {
    // One second in five, and not the same one for everybody. Decisions come at so steady a beat that they may always
    // miss that second, hence the upper limit.
    const bool itsSecond = static_cast<int64_t>(motion.x + SysTime) % 5 == 0;
    // At x 12 the hero's second comes when SysTime is 1003, as 1015 divides by 5. In the other
    // seconds it must have stood 10 seconds longer.
    return GetFixedClientTime() - action.lastToddleTime > (itsSecond ? Toddle_CD : kLongestStandstill);
}

void _character::goToToddle() {
    // Leaves the stamp untouched, so a stroll that fell due during a story is still due after it.
    if (GameState == GAME_STATE_STORY) return;
    // Shifts the stamp by -0.9 to +1 second so that figures drift out of step. It is set before
    // the tests below, so a stroll that comes to nothing also waits out the pause.
    action.lastToddleTime = GetFixedClientTime() - 1 + dice().between(1, 20) / 10.0;
    if (!canMovePosition() || !atLayer || !atLayer->isActive()) return;
    const auto target = strollTarget(*this);
    if (!target || !mayStrollTo(*this, *target)) return;
    // Not forced and of little priority, unlike an errand.
    commandToMoveTo(*target, {.priority = PRIORITY_LITTLE, .runType = ACT_RUNTYPE_NORMAL, .ignoreControl = true});
}

}  // namespace tess
