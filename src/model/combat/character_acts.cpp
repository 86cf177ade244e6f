// How a waiting figure sets about each kind of act.
#include "model/combat/act_starts.h"
#include "model/combat/brain.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

// Of the area that the figure's task has it in.
struct Whereabouts {
    // The second flag is about the point the figure runs to, which can be inside while the figure
    // is still outside.
    bool inArea = false, pointInArea = false;
};

// The tasks are tried in order and the first match decides; a figure with none of them is reported
// outside on both counts.
Whereabouts whereaboutsOf(const _character& figure) {
    // Its floor has no outside.
    if (figure.atLayer.layerName() == LayerName::HangupLayer) return {true, true};
    if (figure.isInPotHouseTask()) return {figure.isInPotHouseArea(), figure.runToPointIsInPotHouseArea()};
    if (figure.isInTownTask()) return {figure.isInTownArea() || figure.isTraining(), figure.runToPointIsInTownArea()};
    if (figure.isInBattleTask()) return {figure.isInBattleArea(), figure.runToPointIsInBattleArea()};
    return {};
}

bool fightIsOff(const _character& figure) {
    return figure.atLayer && !figure.atLayer->isBattling();
}

bool giveUp(_character& figure) {
    // With the act dropped, takeUpAct is free to choose another at a later step.
    figure.clearCurrentAct();
    return false;
}

bool setOff(_character& figure) {
    figure.showRun();
    figure.resetTargetPosition();
    return true;
}

bool chase(_character& figure) {
    return figure.canRun() ? setOff(figure) : giveUp(figure);
}

void moveAlongX(_character& figure, double distance) {
    if (figure.canMovePosition()) figure.setPosition(figure.getPosition() + Vec2{distance * figure.motion.pace, 0});
}

void moveLeft(_character& figure) {
    moveAlongX(figure, -figure.getCurSpeed());
}

void moveRight(_character& figure) {
    moveAlongX(figure, figure.getCurSpeed());
}

// Blows are drawn sideways, so one who stands mostly above or below the target edges away from it.
void sideStep(_character& figure, const _character& target) {
    // At 45 degrees it edges right and at 135 left; from 150 to 210, and within 30 of 0, it stays.
    // Exactly 90 or 270 goes right, so a figure straight above or below still moves.
    const double angle = getAngle(target.getPosition(), figure.getPosition());
    if ((angle > 30 && angle <= 90) || (angle >= 270 && angle < 330)) moveRight(figure);
    if ((angle > 90 && angle < 150) || (angle > 210 && angle < 270)) moveLeft(figure);
}

// The run goes before every other mind, or an equally urgent attack would be taken up again for ever.
bool enterFieldFirst(_character& figure) {
    if (!figure.canRun()) return giveUp(figure);
    Brain& brain = *figure.brain;
    figure.stopCurrentAct();
    // Older runs of the highest priority are cleared, so that they do not pile up with repeated
    // attempts.
    brain.clearRunMindByPriority(PRIORITY_MAX);
    const Aim run{{}, figure.getPosition(), figure.getNearestInBattlePosition(), PRIORITY_MAX, ACT_RUNTYPE_CROSS};
    brain.minds.insert(brain.minds.begin(), createMind(_MIND_RUN, run));
    figure.playAnimation(CharacterActionName_IDLE);
    return false;
}

bool doRun(_character& figure, const Act& run) {
    // Only a normal run needs its destination inside the task's area; the other kinds need just a
    // destination.
    const bool allowed = run.toPoint && (!run.isNormalRunAct() || whereaboutsOf(figure).pointInArea);
    return allowed ? setOff(figure) : giveUp(figure);
}

bool doAttackAct(_character& figure, const _character* target) {
    if (!target || !target->canBeAttacked()) return giveUp(figure);
    if (!whereaboutsOf(figure).inArea) {
        // With the target outside as well, the figure first enters the field by itself; with the
        // target inside, it chases.
        if (!target->isInBattleArea()) return enterFieldFirst(figure);
        chase(figure);
        return false;
    }
    // Out of reach, it chases only while the fight is on and otherwise drops the attack.
    if (!figure.inAttackAreaWithHand(*target)) return fightIsOff(figure) ? giveUp(figure) : chase(figure);
    if (!figure.canStartAttack()) {
        // The act is kept for a later try, and the test avoids showing the same wait again.
        if (!figure.isWaitingAttack()) figure.showWaitingAttack();
        return false;
    }
    // The side step may change the position, so it comes before startAttack turns the figure to
    // its target.
    sideStep(figure, *target);
    startAttack(figure);
    return true;
}

bool doHealAct(_character& figure, Act& act, const _character* target) {
    if (!target || !target->isAlive()) return giveUp(figure);
    // It stands by until there is something to heal.
    if (!target->canBeHealed(act.isMaxPriority())) return false;
    const Whereabouts where = whereaboutsOf(figure);
    if (!where.inArea) {
        // Knocked off a battlefield, it walks back to its patient.
        if (figure.isInBattleTask()) return chase(figure);
        if (!where.pointInArea) figure.resetTargetPosition();
        return false;
    }
    // With the fight off it keeps the act and stands, unlike an attacker, who gives up.
    if (!figure.inAttackAreaWithHand(*target)) return !fightIsOff(figure) && setOff(figure);
    if (figure.canHeal() && figure.canStartHeal()) {
        startHeal(figure);
        return true;
    }
    // A lower priority gives other minds their chance; the amount depends on whether the figure is
    // no healer or only cannot start now.
    act.decreasePriority(figure.canHeal() ? IFCANNOHEAL_WAITCD_DECREASE_PRIORITY : IFCANNOTATTACK_DECREASE_PRIORITY);
    return false;
}

bool doFaceTo(_character& figure, Vec2 point) {
    figure.turnFaceTo(point.x >= figure.getPositionX());
    figure.showWait();
    figure.brain->clearFaceToMind(point);
    figure.clearCurrentAct();
    return true;
}

bool doWin(_character& figure) {
    figure.showWin();
    figure.brain->clearWinMind();
    figure.clearCurrentAct();
    return true;
}

bool doStagger(_character& figure, const _character* attacker) {
    // An attacker who has gone or is inactive is not turned to, but the stagger is shown all the
    // same.
    if (attacker && attacker->isActiveCharacter()) figure.redirectAngle(attacker->getPosition());
    figure.showInjured();
    return true;
}

}  // namespace

bool _character::doCurrentAct() {
    if (!isActiveCharacter()) return true;
    const Ref<Act> act = brain->cur_act;
    if (!act || !isWaiting()) return false;

    // Locking keeps the target alive through the handler and gives null when it has gone, which
    // the handlers check for.
    const Ref<_character> target = act->target.lock();
    switch (act->id) {
        case ACT_RUN: return doRun(*this, *act);
        case ACT_ATTACK: return doAttackAct(*this, target.get());
        case ACT_HEAL: return doHealAct(*this, *act, target.get());
        case ACT_FACETO: return act->toPoint && doFaceTo(*this, *act->toPoint);
        case ACT_WIN: return doWin(*this);
        case ACT_INJURED: return doStagger(*this, target.get());
        default: return false;
    }
}

void startAttack(_character& figure) {
    const Ref<_character> target = figure.brain->currentTarget();
    if (!target || !figure.canStartAttack()) return;
    figure.redirectAngle(target->getPosition());
    figure.showAttack();
}

// Asks whether the figure is a healer, but not about cool-down or heal points; doHealAct and
// runToHeal ask canStartHeal first.
void startHeal(_character& figure) {
    const Ref<_character> target = figure.brain->currentTarget();
    if (!target || !figure.canHeal()) return;
    figure.redirectAngle(target->getPosition());
    figure.showHeal();
}

}  // namespace tess
