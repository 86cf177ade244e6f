/*
 * Decides what a figure does next. Minds are wishes with a priority; acts are what is made of
 * them, one current and the others waiting. addMindIfNeed() collects minds, tidy() drops those
 * that are lost or finished, and addFirstMindToActs() turns the most important feasible one into
 * an act once no act is left. Minds hold their targets weakly, so a target can vanish at any time
 * and is tested before use.
 */
#include "model/combat/brain.h"

#include "core/clock.h"
#include "model/figure/character.h"
#include "rules/distances.h"
#include "rules/walking_areas.h"

namespace tess {
namespace {

constexpr size_t kMostMinds = 200, kMostActs = 100;
constexpr double kActSeconds = 3, kRunSeconds = 30;

bool repeats(const Mind& held, MindType kind, const Aim& aim) {
    // Two runs to the same point are one wish, whatever their targets.
    if (kind == _MIND_RUN && held.isRunMind() && held.toPoint == aim.toPoint) return true;
    return held.isOn(kind, aim.target.get());
}

bool hasLostTarget(const Mind& mind) {
    // Other kinds may do without a target, so an empty one means a loss only for attacks and
    // heals.
    return (mind.isAttackMind() || mind.mindType == _MIND_HEAL) && !mind.target;
}

}  // namespace

bool Mind::canDo() const {
    // The first test also guards the second, which follows the target.
    return !hasLostTarget(*this) && (!isAttackMind() || target->canBeAttacked());
}

bool Act::isOverTime() const {
    return GetFixedClientTime() - startTime > costTime;
}

void Act::Cover(ActKind kind, const Aim& aim) {
    // An equal priority takes over as well. startTime and costTime stay, so the time already spent
    // still counts.
    if (priority > aim.priority) return;
    id = kind;
    fromPoint = aim.fromPoint;
    toPoint = aim.toPoint;
    priority = aim.priority;
    actType = aim.actType;
}

Ref<Act> createAct(ActKind kind, const Aim& aim, double costTime) {
    return make<Act>(Act{{aim}, kind, GetFixedClientTime(), costTime});
}

// --- Minds ---

bool Brain::addMindIfNeed(MindType kind, const Aim& aim) {
    if (figure_.isOut() || figure_.isGoingOut() || minds.size() > kMostMinds) return false;
    if (std::any_of(minds.begin(), minds.end(), [&](const Mind& held) { return repeats(held, kind, aim); })) {
        return false;
    }
    minds.push_back(createMind(kind, aim));
    return true;
}

Mind* Brain::findMind(MindType kind, const _character& target) {
    for (Mind& mind : minds) {
        // The pointer leads into minds, so do not keep it across a change to the list.
        if (mind.isOn(kind, &target)) return &mind;
    }
    return nullptr;
}

Mind* Brain::getMostImportantMind() {
    Mind* best = nullptr;
    for (Mind& mind : minds) {
        // Among equals the earliest wins: of the priorities 5, 8 and 8, the second mind is chosen.
        if (mind.canDo() && (!best || mind.priority > best->priority)) best = &mind;
    }
    return best;
}

bool Brain::addFirstMindToActs() {
    Mind* mind = cur_act || !acts.empty() ? nullptr : getMostImportantMind();
    if (!mind) return false;
    switch (mind->mindType) {
        case _MIND_RUN: return actOn(*mind, ACT_RUN, kRunSeconds);
        case _MIND_FACETO: return actOn(*mind, ACT_FACETO, kActSeconds);
        case _MIND_WIN: return actOn(*mind, ACT_WIN, kActSeconds);
        // While the figure still has to wait, this gives false and no lesser mind is tried in its
        // place.
        case _MIND_ATTACK: return figure_.hasWaitedLongTime() && actOn(*mind, ACT_ATTACK, kActSeconds);
        case _MIND_HEAL:
            // The target is there, because getMostImportantMind() passes over minds that lost
            // theirs.
            if (mind->target->canBeHealed(mind->isMaxPriority())) return actOn(*mind, ACT_HEAL, kActSeconds);
            mind->decreasePriority(IFCANNOHEAL_DECREASE_PRIORITY);
            figure_.checkMind();
            return false;
        default: return false;
    }
}

bool Brain::actOn(Mind& mind, ActKind kind, double costTime) {
    mind.tryToDoOnce();
    // A copy, so that the points filled in below do not alter the mind.
    Aim aim = mind;
    if (kind == ACT_ATTACK || kind == ACT_HEAL) {
        aim.fromPoint = figure_.getPosition();
        // The position at this moment; the act's point does not follow a target that moves on.
        aim.toPoint = aim.target->getPosition();
    }
    addAct(kind, aim, costTime);
    return true;
}

void Brain::tidy() {
    // Has to come first: isFinished() follows the targets of attacks and heals, and this removes
    // the minds whose target is gone.
    clearAllUselessMind();
    const auto finished = std::find_if(minds.begin(), minds.end(), [&](const Mind& mind) { return isFinished(mind); });
    // One finished mind goes at each call; others wait for the next.
    if (finished != minds.end()) minds.erase(finished);
}

void Brain::clearAllUselessMind() {
    // A battle only moves forward.
    const auto idlyRetreats = [&](const Mind& mind) {
        // For a figure at x 300, a run of lite priority to 250 is dropped and one to 350 stays.
        return mind.isRunMind() && mind.isLitePriority() && figure_.isInBattleTask() && mind.toPoint &&
               mind.toPoint->x < figure_.getPositionX();
    };
    std::erase_if(minds, [&](const Mind& mind) {
        return idlyRetreats(mind) || mind.isMinPriority() || (!mind.canTryMind() && mind.canRemove()) ||
               hasLostTarget(mind);
    });
}

bool Brain::isFinished(const Mind& mind) const {
    if (mind.isAttackMind()) return mind.target->isDead();
    if (mind.mindType == _MIND_HEAL) return !mind.target->canBeHealed();
    // A run without a point has nowhere to arrive, so it does not finish here.
    if (!mind.isRunMind() || !mind.toPoint) return false;
    // A normal run also ends when its point lies outside the area the figure is in, since it is
    // not to cross that border.
    return inDistance(figure_.getPosition(), *mind.toPoint, NEAR_DISTANCE) ||
           (mind.actType == ACT_RUNTYPE_NORMAL && leavesArea(*mind.toPoint));
}

bool Brain::leavesArea(Vec2 point) const {
    // Only areas that the figure stands in count; outside all three, no point leaves anything.
    return (figure_.isInTownArea() && !isPointInTownArea(point)) ||
           (figure_.isInBattleArea() && !figure_.isPointInBattleArea(point)) ||
           (figure_.isInPotHouseArea() && !isPointInPotHouseArea(point));
}

void Brain::clearMind(MindType kind, const _character* target) {
    std::erase_if(minds, [&](const Mind& mind) { return mind.isOn(kind, target); });
}

void Brain::clearWinMind() {
    std::erase_if(minds, [](const Mind& mind) { return mind.mindType == _MIND_WIN; });
}

void Brain::clearFaceToMind(Vec2 point) {
    // A mind without a point equals no point and stays.
    std::erase_if(minds, [&](const Mind& mind) { return mind.mindType == _MIND_FACETO && mind.toPoint == point; });
}

void Brain::clearRunMindByPriority(double upTo) {
    // The bound is included: up to 5 also removes a run of priority 5.
    std::erase_if(minds, [&](const Mind& mind) { return mind.isRunMind() && mind.priority <= upTo; });
}

// --- Acts ---

void Brain::addAct(ActKind kind, const Aim& aim, double costTime) {
    if (!cur_act && acts.empty()) {
        // cur_act has to be set before doCurrentAct() is called to carry it out.
        cur_act = createAct(kind, aim, costTime);
        figure_.doCurrentAct();
    } else if (acts.size() < kMostActs) {
        // With kMostActs already waiting, a further act is dropped without notice.
        acts.push_back(createAct(kind, aim, costTime));
    }
}

Ref<_character> Brain::currentTarget() const {
    // Null both without an act and when its target is gone; otherwise the result keeps the target
    // alive for the caller.
    return cur_act ? cur_act->target.lock() : nullptr;
}

void Brain::forget() {
    // The current act is not touched and runs on.
    acts.clear();
    minds.clear();
}

void Brain::setState(FigureState state) {
    // A dead figure keeps the state it has, whatever is asked for later.
    if (figure_.isAlive()) figure_.action.state = state;
}

}  // namespace tess
