// What a figure intends, and how one act gives way to the next.
#include "base/random.h"
#include "core/clock.h"
#include "model/combat/brain.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

// Puts the stagger straight into cur_act instead of queueing it, so it begins at once. The old
// act, skill and animation are ended first, and the state is set to waiting before doCurrentAct
// starts the new act.
void stopCurrentActAndInjured(_character& figure, _character& attacker) {
    figure.brain->cur_act = nullptr;
    figure.endSkill();
    figure.stopAnimation();
    const Aim stagger{&attacker, figure.getPosition(), attacker.getPosition(), PRIORITY_MAX, ACT_RUNTYPE_NORMAL};
    figure.brain->cur_act = createAct(ACT_INJURED, stagger, figure.strike.injuredTime);
    figure.brain->setState(STATE_WAIT);
    figure.doCurrentAct();
}

bool hasQueuedStagger(const Brain& brain) {
    return std::any_of(brain.acts.begin(), brain.acts.end(), [](const auto& act) { return act->id == ACT_INJURED; });
}

}  // namespace

// --- Minds ---

bool _character::hasMind() const {
    return !brain->minds.empty();
}

bool _character::hasAttackMind() const {
    return std::any_of(brain->minds.begin(), brain->minds.end(), std::mem_fn(&Mind::isAttackMind));
}

// Acts still queued in brain->acts don't count here, only the running act, the minds and a state
// other than waiting.
bool _character::isBusy() const {
    return brain->cur_act || hasMind() || !isWaiting();
}

// A figure that waits to attack but has neither an act nor an attack mind left goes back to plain
// waiting, and its rest time starts from now. The dead are left untouched, so tidy doesn't run for
// them.
void _character::checkMind() {
    if (isDead()) return;
    if (!brain->cur_act && isWaitingAttack() && !hasAttackMind()) {
        brain->setState(STATE_WAIT);
        action.lastRestTime = GetFixedClientTime();
    }
    brain->tidy();
}

bool _character::addFirstMindToActs() {
    return brain->addFirstMindToActs();
}

void _character::addWinMind(double priority) {
    brain->addMindIfNeed(_MIND_WIN, {.fromPoint = getPosition(), .priority = priority});
}

void _character::addFaceToMind(Vec2 point, double priority) {
    brain->addMindIfNeed(_MIND_FACETO, {.fromPoint = getPosition(), .toPoint = point, .priority = priority});
}

void _character::clearAttackMind(const _character* target) {
    brain->clearMind(_MIND_ATTACK, target);
}

void _character::clearActMind(const _character* target) {
    brain->clearMind(_MIND_ACT, target);
}

// Only run minds that have an end point near the given one are dropped; a run mind without a point
// stays.
void _character::clearRunMind(Vec2 point) {
    std::erase_if(brain->minds, [&](const Mind& mind) {
        return mind.isRunMind() && mind.toPoint && inDistance(*mind.toPoint, point, NEAR_DISTANCE);
    });
}

void _character::clearActAndMind() {
    brain->forget();
    clearCurrentAct();
    // A hero who comes back from a battle is out, but whole again.
    if (!isAlive() && root && stats.curHp > 0) action.state = STATE_WAIT;
}

// The minds go in any case, but the current act survives if the figure can't run or is in the
// middle of a skill.
void _character::clearCanStopActAndMind() {
    brain->forget();
    if (!canRun() || action.state == STATE_SKILL) return;
    stopAnimation();
    clearCurrentAct();
}

// --- Acts ---

_character* _character::getCurrentTarget() const {
    const Act* current = brain->cur_act.get();
    return current && (current->id == ACT_ATTACK || current->id == ACT_HEAL) ? current->target.get() : nullptr;
}

// Acts are taken in queue order, and a running act is never replaced from here.
void _character::readyToDoFirstAct() {
    if (brain->cur_act || brain->acts.empty()) return;
    brain->cur_act = brain->acts.front();
    brain->acts.pop_front();
}

void _character::clearCurrentAct() {
    brain->cur_act = nullptr;
    if (!isWaiting()) brain->setState(STATE_WAIT);
}

void _character::stopCurrentAct() {
    // A death ends with its animation.
    if (!isDeathing()) stopAnimation();
    // The state is set to waiting again at the end because clearCurrentAct leaves it alone when
    // the figure already counts as waiting.
    resetNormalState();
    clearCurrentAct();
    brain->setState(STATE_WAIT);
}

void _character::stopActGoNext() {
    if (!canStopAct()) return;
    stopAnimation();
    clearCurrentAct();
    actGoNext();
}

// Turns the first mind into an act and performs it. If there is no mind to turn, or the act can't
// be done, the figure shows its waiting pose, so it isn't left in the pose of the act before.
void _character::actGoNext() {
    checkMind();
    if (!addFirstMindToActs() || !doCurrentAct()) showWait();
}

// --- Staggers ---

void _character::addInjuredAct(_character& attacker) {
    if (!strike.attackCanBeStoped || isBeingAttack() || !isAlive()) return;
    const bool casting = action.state == STATE_SKILL && arts.playingSkillTag > 0 && arts.cur_skill;
    // A figure that isn't casting staggers at once. A cast is broken only if its skill allows it
    // and the roll is below 100; on a roll of 100 the cast goes on and the stagger is queued
    // instead.
    if (!casting || (arts.cur_skill->row().canStoped && dice().between(1, 100) < 100)) {
        stopCurrentActAndInjured(*this, attacker);
    } else if (!hasQueuedStagger(*brain)) {
        // At most one stagger is queued from here, so several hits during one cast don't add up to
        // a row of them.
        brain->addAct(ACT_INJURED, {.target = &attacker, .priority = PRIORITY_MAX}, strike.injuredTime);
    }
}

// The next act starts only if no stun holds the figure; a stunned one stays as it is, with just
// last_state noted.
void _character::endInjured() {
    if (!isAlive()) return;
    action.last_state = STATE_INJURED;
    if (!hasStunState()) stopActGoNext();
}

}  // namespace tess
