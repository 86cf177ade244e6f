// One step of a battle for one figure: cool-downs, pushes and gravity, then its thinking.
#include "core/run_state.h"
#include "model/combat/act_starts.h"
#include "model/combat/brain.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"

namespace tess {
namespace {

// --- Physics ---

// What acts on a speed along the ground. Friction stops it, but never turns it round.
double withFriction(double speed, double push) {
    // Gives the change in speed and not the new speed. With friction 2, a speed of 1 and a push of
    // -10 the change is -1: the figure stops now, and the push can turn it round only from the
    // next step, when its speed is 0.
    if (speed > 0) return std::max(push - GroupAddSpeed, -speed);
    if (speed < 0) return std::min(push + GroupAddSpeed, -speed);
    return push;
}

void followPushes(_character& figure) {
    FigureMotion& motion = figure.motion;
    // A force with time 3 acts for three steps and is removed at the start of the fourth.
    std::erase_if(motion.forces, [](const Force& force) { return force.time <= 0; });
    Force sum;
    for (Force& force : motion.forces) {
        --force.time;
        sum.ax += force.ax;
        sum.ay += force.ay;
        sum.az += force.az;
    }
    motion.speedx += withFriction(motion.speedx, sum.ax);
    motion.speedy += withFriction(motion.speedy, sum.ay);
    motion.speedz += sum.az;
    if (motion.speedx != 0 || motion.speedy != 0) figure.movePosition(motion.speedx, motion.speedy);
}

void fall(_character& figure) {
    FigureMotion& motion = figure.motion;
    if (motion.flyHeight == 0 && motion.speedz == 0) return;
    // Gravity is taken from the speed before the height changes. Landing clears the speed, so a
    // figure at rest on the ground leaves at the first test until something pushes it up.
    motion.speedz -= EearthAddSpeed;
    motion.flyHeight = std::clamp(motion.flyHeight + motion.speedz, 0.0, MaxFlyHeight);
    figure.resetFlyPosition();
    if (motion.flyHeight == 0) motion.speedz = 0;
}

// --- Running: each of these tells whether the figure still takes its step ---

bool inStory() {
    return GameState == GAME_STATE_STORY;
}

void reaimUnlessScrolling(_character& figure) {
    if (!figure.atLayer || !figure.atLayer->isMovingBg()) figure.resetTargetPosition();
}

void headForField(_character& figure) {
    if (!figure.runToPointIsInBattleArea()) figure.resetTargetPosition();
}

void waitForTurn(_character& figure) {
    figure.showWaitingAttack();
    figure.clearCurrentAct();
}

bool runToPoint(_character& figure, Act& run) {
    // With both the figure and its goal outside the field, the nearest point inside becomes the
    // goal.
    if (!figure.isInBattleArea() && !figure.runToPointIsInBattleArea()) {
        run.toPoint = figure.getNearestInBattlePosition();
        figure.resetTargetPosition();
    }
    if (figure.checkGetTargetPosition()) {
        // The mind goes before the next act is chosen, or the finished run could be taken up
        // again.
        figure.clearRunMind(*run.toPoint);
        figure.stopActGoNext();
        return false;
    }
    reaimUnlessScrolling(figure);
    return true;
}

bool runToAttack(_character& figure, const _character* target) {
    if (!target || !target->isAlive() || !target->isInBattleAttackArea()) {
        figure.clearAttackMind(target);
        figure.stopActGoNext();
        return false;
    }
    // Getting onto the field comes before the test of reach, so no attack starts from outside.
    if (!figure.isInBattleArea()) {
        headForField(figure);
    } else if (figure.inAttackArea(*target)) {
        figure.canStartAttack() && target->canBeAttacked() ? startAttack(figure) : waitForTurn(figure);
        return false;
    } else {
        reaimUnlessScrolling(figure);
    }
    return true;
}

void runToHeal(_character& figure, const _character* target) {
    if (!target || !target->isAlive()) {
        figure.stopActGoNext();
    } else if (!figure.isInBattleArea()) {
        headForField(figure);
    } else if (figure.inAttackArea(*target)) {
        figure.canHeal() && figure.canStartHeal() && target->canBeHealed() ? startHeal(figure) : waitForTurn(figure);
    } else {
        figure.resetTargetPosition();
    }
}

bool steer(_character& figure) {
    // The Ref keeps the act alive while the calls below may drop it from the brain.
    const Ref<Act> act = figure.brain->cur_act;
    if (!act || !figure.canStopAct()) return true;
    if (act->isRunAct()) return runToPoint(figure, *act);
    // In a story only runs to a point are steered; attacks and heals get no new course.
    if (inStory()) return true;

    const Ref<_character> target = act->target.lock();
    if (act->id == ACT_ATTACK) return runToAttack(figure, target.get());
    if (act->id == ACT_HEAL) runToHeal(figure, target.get());
    return true;
}

// --- Thinking ---

void castIfFree(_character& figure) {
    if (figure.action.battle_mode == BATTLE_MODE_FREE && !inStory()) figure.useSkillIfCan();
}

void takeUpAct(_character& figure) {
    // One branch runs per step: an act in hand first, then chaos, then the queue, and the minds
    // are asked only when none of these applies.
    const Brain& brain = *figure.brain;
    if (brain.cur_act) {
        figure.doCurrentAct();
    } else if (figure.hasChaosState()) {
        figure.goToToddle();
    } else if (!brain.acts.empty()) {
        figure.readyToDoFirstAct();
    } else {
        figure.checkMind();
        figure.addFirstMindToActs();
    }
}

void creepToTarget(_character& figure) {
    const Ref<_character> target = figure.brain->currentTarget();
    if (!target || !figure.isShortRangeAttack() || figure.inAttackAreaInRound(*target)) return;
    figure.resetTargetPosition();
    figure.move(1);
}

// Each test sees what those before it left, so a run that starts here also takes its first step.
void think(_character& figure) {
    if (figure.isWaiting()) takeUpAct(figure);
    if (figure.isAttacking() && !inStory()) {
        castIfFree(figure);
        creepToTarget(figure);
    }
    if (figure.isBeingAttack()) castIfFree(figure);
    if (figure.isRunning()) {
        castIfFree(figure);
        if (steer(figure)) figure.move();
    }
    if (figure.action.state == STATE_SKILL) figure.move();
    if (figure.action.state == STATE_WAIT) castIfFree(figure);
}

// Holds a flag up for a scope, however that ends.
class RaisedFlag {
public:
    // The assignment yields the flag itself, so this raises it and binds the reference in one go.
    explicit RaisedFlag(bool& flag) : flag_(flag = true) {}
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

void _character::doBattleAI(double now) {
    if (!getArmature() || action.isPause || isDeathEnd()) return;
    // Keeps the figure alive to the end of the call, even if its own acts remove it. Declared
    // before the raised flag, it is released after that flag, which lies inside the figure, has
    // been lowered.
    const auto alive = pin(this);

    // Cool-downs and the counter advance on each call, above the test that lets the rest run only
    // when more than CLOCK_TIME has passed.
    for (const auto& known : arts.skills) known->countCD(now);
    ++action.timernum;
    if (strike.cur_attackCD > 0) strike.cur_attackCD -= CLOCK_TIME;
    if (now - action.dt <= CLOCK_TIME) return;
    action.dt = now;

    // A rooted figure's forces are neither applied nor counted down, but it still falls.
    if (canMovePosition()) followPushes(*this);
    fall(*this);
    // A figure that is no longer alive is still pushed and still falls, but does not think. The
    // flag turns away a nested call made during thinking.
    if (!isAlive() || action.isThinking) return;
    const RaisedFlag thinking(action.isThinking);
    think(*this);
}

void _character::playRunEffect() {
    // With a wait of 20, a sound at count 100 is followed by the next at 120 at the earliest.
    if (sounds.runEffectCDTime > action.timernum - RUN_EFFECT_WAIT_CD) return;
    playSound(sounds.runEffect.empty() ? getRunSound() : sounds.runEffect);
    sounds.runEffectCDTime = action.timernum;
}

}  // namespace tess
