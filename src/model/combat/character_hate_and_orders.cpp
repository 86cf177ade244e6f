// What a figure notices, whom it hates, and the orders that it takes.
#include "base/random.h"
#include "model/combat/brain.h"
#include "model/combat/hate.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

// Turns what a figure sees, suffers or is told into minds, which are aims with a priority kept in
// `brain->minds`. To hate someone is to hold an attack mind against them. Sightings and blows add
// to its priority, while orders set it outright and then act at once. Acts come from these minds,
// so a change here often ends by weighing them anew or by stopping the current act.
constexpr int kSightingsPerShout = 20;

Aim aimAt(const _character& figure, _character& target, double priority) {
    // Both positions are taken as they are now and do not follow later movement.
    return {&target, figure.getPosition(), target.getPosition(), priority};
}

void actAtOnce(_character& figure) {
    // The current act goes on only if the first mind gave no new one.
    if (!figure.addFirstMindToActs()) figure.doCurrentAct();
}

// Gives it that mind at just that priority, whatever it had.
void insistOn(_character& figure, MindType kind, _character& target, double priority) {
    const Aim aim = aimAt(figure, target, priority);
    if (Mind* held = figure.brain->findMind(kind, target)) {
        // Overwrites only the aim part, so the mind keeps its kind and its place in the list.
        static_cast<Aim&>(*held) = aim;
    } else {
        figure.brain->minds.push_back(createMind(kind, aim));
    }
    actAtOnce(figure);
}

// The worse hurt and the nearer, the more urgent.
double healPriority(const _character& healer, const _character& patient) {
    // At least 1, so there is never a division by zero. With a reach of 100, a patient at distance
    // 0 gives a nearness of 1 and one at 100 gives 0.5.
    const double reach = std::max(1.0, healer.getAttackRange());
    const double nearness = reach / (reach + getDistance(healer.getPosition(), patient.getPosition()));
    // With 50 of 200 points left the factor is 200 / 50 + 1 = 5, against 2 at full health. Points
    // below 1 count as 1.
    const double need = patient.getNearDeathPoint() * (patient.getMaxHp() / std::max(1.0, patient.getCurHp()) + 1);
    return PRIORITY_LITTLE + need * PRIORITY_NORMAL * nearness;
}

// One who is already hated is not sighted again, so repeated scans do not pile up priority.
bool sights(const _character& figure, const _character& other) {
    return &other != &figure && other.canBeAttacked() && other.isInBattleArea() &&
           figure.inAlertArea(other.getPosition()) && !figure.inHate(other) && !other.hasPuzzleState();
}

}  // namespace

// --- Scans ---

void _character::checkAlert(const Figures& enemies) {
    if (!hasWaitedLongTime() || !canAttack() || !isActiveCharacter() || isPasserUnit()) return;
    // Goes over a copy, because shouts and new hate may change the list it was given.
    for (const auto& enemy : Figures(enemies)) {
        if (!sights(*this, *enemy)) continue;
        if (isPlayerHero() && dice().between(1, kSightingsPerShout) == 1) showSay("findEnemy");
        addHate(*enemy, PRIORITY_FIND_ADD_HATE);
    }
}

void _character::checkHeal(const Figures& friends) {
    if (!canHeal()) return;
    for (const auto& patient : friends) {
        if (!patient->canBeHealed() || !inAlertArea(patient->getPosition())) continue;
        // Only notes the wish to heal; nothing is stopped or started by this scan itself.
        firstAddHealMind(*patient, healPriority(*this, *patient));
    }
}

// --- Hate ---

bool _character::inHate(const _character& other) const {
    // The target of the current act counts whatever kind of act it is, even before any attack mind
    // is looked for.
    return (brain->cur_act && brain->cur_act->target == &other) || brain->findMind(_MIND_ATTACK, other);
}

// Hate adds up: 20 on top of 30 makes 50. What is compared with the current act is the 20 just
// added, not the 50. If the act weighs at least as much, `checkMind` decides; otherwise weaker
// plans to run are cleared and the act is stopped.
void _character::addHate(_character& target, double amount) {
    if (isPasserUnit()) return;
    if (Mind* held = brain->findMind(_MIND_ATTACK, target)) {
        held->increasePriority(amount);
    } else {
        brain->minds.push_back(createMind(_MIND_ATTACK, aimAt(*this, target, amount)));
    }
    if (brain->getCurrentActPriority() >= amount) return checkMind();
    brain->clearRunMindByPriority(amount);
    stopActGoNext();
}

void resent(_character& victim, _character& attacker, double harm) {
    if (!victim.canAttack() || !victim.isActiveCharacter() || !attacker.isActiveCharacter()) return;
    if (victim.hasPuzzleState() || victim.getTeamType() == attacker.getTeamType()) return;
    // The 50 keeps the divisor above zero and caps the factor at 4 for a distance of 0. At 50 it
    // is 2 and at 150 it is 1.
    const double nearness = 200 / (50 + getDistance(victim.getPosition(), attacker.getPosition()));
    victim.addHate(attacker, nearness * HURT_ADD_HATE_PERHPPERCENT * harm);
}

void _character::addAttackHate(_character& attacker) {
    resent(*this, attacker, attacker.getForce());
}

void _character::forceAddHate(_character& target, double priority) {
    insistOn(*this, _MIND_ATTACK, target, priority);
}

// Without a target the layer turns the enemies on this figure. With one, the hate is added first
// and remains even if `commandToAttack` then refuses, as it does for one who cannot attack.
void _character::sneer(_character* target) {
    if (!target) {
        if (atLayer) atLayer->addAllMaxHate(*this);
        return;
    }
    target->addHate(*this, PRIORITY_FIND_ADD_HATE);
    target->commandToAttack(*this, PRIORITY_SUPER_BIG, true);
}

// --- Orders ---

void _character::firstAddHealMind(_character& target, double priority) {
    brain->addMindIfNeed(_MIND_HEAL, aimAt(*this, target, priority));
}

void _character::gotoHeal(_character& target, double priority) {
    insistOn(*this, _MIND_HEAL, target, priority);
}

void _character::commandToMoveTo(Vec2 point, const MoveOrder& order) {
    // `ignoreControl` lifts only the question of control; one who cannot run still refuses.
    if (!(order.ignoreControl || canControl()) || !canRun()) return;
    const Aim run{{}, getPosition(), point, order.priority, order.runType};
    if (isRunning()) {
        // One already running has its act given the new aim, so it need not stop and start again.
        if (brain->cur_act && brain->cur_act->isRunAct()) brain->cur_act->Cover(ACT_RUN, run);
    } else if (order.force) {
        stopCurrentAct();
        // A forced order runs at the highest priority, whatever priority it carries.
        forceRun(point, PRIORITY_MAX, order.runType);
    } else {
        brain->addMindIfNeed(_MIND_RUN, run);
        checkMind();
    }
}

void _character::forceRun(Vec2 point, double priority, std::optional<RunType> runType) {
    brain->clearRunMindByPriority(priority);
    // A run to the same point is reused rather than doubled. It takes the new priority and
    // starting point but keeps its own run type.
    const auto held = std::find_if(brain->minds.begin(), brain->minds.end(),
                                   [&](const Mind& mind) { return mind.isRunMind() && mind.toPoint == point; });
    if (held != brain->minds.end()) {
        held->priority = priority;
        held->fromPoint = getPosition();
    } else {
        brain->minds.push_back(createMind(_MIND_RUN, {{}, getPosition(), point, priority, runType}));
    }
    actAtOnce(*this);
}

void _character::commandToAttack(_character& target, double priority, bool ignoreControl) {
    if (!(ignoreControl || canControl()) || !canAttack() || !isActiveCharacter()) return;
    // Comes before the new mind is added, or that mind could be cleared with the old ones.
    clearCanStopActAndMind();
    forceAddHate(target, priority);
}

void _character::commandToHeal(_character& target, bool ignoreControl) {
    if (!(ignoreControl || canControl()) || !canHeal()) return;
    clearCanStopActAndMind();
    gotoHeal(target, PRIORITY_MAX);
}

// The destination is moved in the current act, in the queued acts and in the minds, since a run
// left out would later head for the old place. With a `dx` of -100, a goal at 500 becomes 400.
// Other kinds of run are not touched.
void _character::addSceneMove(double dx) {
    const auto shift = [dx](Aim& run) {
        if (run.actType == ACT_RUNTYPE_SCENEMOVERUN && run.toPoint) run.toPoint->x += dx;
    };
    if (brain->cur_act && brain->cur_act->isRunAct()) shift(*brain->cur_act);
    for (const auto& queued : brain->acts) {
        if (queued->isRunAct()) shift(*queued);
    }
    for (Mind& mind : brain->minds) {
        if (mind.isRunMind()) shift(mind);
    }
}

// --- In town ---

bool _character::canBeOperated() const {
    // Any one of these tasks is enough to refuse. Watching the task board is not among them.
    return !isGoingOutPotHouse() &&
           !isInTask(_HERO_TASK_GOTO_OUT, _HERO_TASK_GOTO_EAT, _HERO_TASK_GOTO_PLAY, _HERO_TASK_GOTO_REST,
                     _HERO_TASK_PLAYING, _HERO_TASK_RESTING, _HERO_TASK_EATING, _HERO_TASK_GOING_TO_POTHOUSE);
}

void _character::watchTask() {
    setTaskState(_HERO_TASK_WATCHING_TASK);
    // Without a layer there is no task either, so the branches that follow a found task can use
    // `atLayer` freely.
    const Ref<_task> posted = atLayer ? atLayer->getCurrentTask() : nullptr;
    if (!posted) {
        showSay("canNotFindTask");
    } else if (!hasEnergyToDoThisTask(posted.get())) {
        showSay("notEnoughEnergy");
        if (const auto spot = atLayer->getRandomWaitPosition()) {
            commandToMoveTo(
                *spot, {.force = true, .priority = PRIORITY_BIG, .runType = ACT_RUNTYPE_NORMAL, .ignoreControl = true});
        }
    } else if (takeTask(posted.get())) {
        // Once the task is taken, its state must stay. Every other way falls through to the lines
        // below, which clear the watching state set at the start.
        return;
    }
    setNoneTask();
    if (atLayer) showWait();
}

}  // namespace tess
