/*
 * Moves a fight along between two lists of figures: team1 on the left, team2 on the right. An
 * attack brings in the victim's mates through callHelp, a death frees the foes who were striking
 * at the fallen, and the passes at the end have figures look out, think and step out of each
 * other. Calls made on a figure can come back here and lengthen a side through callHelper, so
 * loops that call out walk a copy of the list, while the pushing pass only sets positions and
 * walks the lists themselves.
 */
#include "model/combat/skirmish.h"

#include "base/random.h"
#include "model/combat/brain.h"
#include "model/combat/bullet.h"
#include "model/combat/field.h"
#include "model/combat/skill.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

constexpr int kRevivalAnimation = 251;
// Two figures overlap within this share of their widths; a push is this share of a step, and strays by up to so many
// degrees.
constexpr double kPersonalSpace = 0.3, kPushShare = 0.3;
constexpr int kPushStray = 30;

bool isFree(const _character& figure) {
    return figure.isRunning() || figure.isWaiting();
}

// The new hate is recorded even for a mate who is busy; only one who is running or waiting is also
// sent to attack at once. A mate who already hates the attacker is left alone, so repeated calls
// for help do not restart its attack.
void avenge(_character& mate, _character& attacker) {
    if (!mate.canAttack() || mate.inHate(attacker) || mate.getTeamType() == attacker.getTeamType()) return;
    mate.addHate(attacker, PRIORITY_FIND_ADD_HATE);
    if (isFree(mate)) mate.commandToAttack(attacker, PRIORITY_LITTLE, true);
}

void tend(_character& mate, _character& victim) {
    if (!mate.canHeal()) return;
    mate.firstAddHealMind(victim, PRIORITY_LITTLE);
    if (isFree(mate)) mate.commandToHeal(victim);
}

// An attack of the multi-attack type does not count, even when its act names this target, so the
// death of that one figure does not cut it short.
bool strikesOnlyAt(const _character& figure, const _character& target) {
    const auto& act = figure.brain->cur_act;
    return act && act->id == ACT_ATTACK && act->target == &target &&
           figure.strike.attackType != _ATTACKTYPE_MULTI_ATTACK;
}

void lookOut(const Figures& side, const Figures& otherSide) {
    for (const auto& figure : Figures(side)) {
        const bool confused = figure->hasPuzzleState();
        // Confusion swaps the two lists: such a figure looks for enemies on its own side and for
        // patients on the other.
        if (figure->isAtAlertTime()) figure->checkAlert(confused ? side : otherSide);
        if (figure->isAtHealTime()) figure->checkHeal(confused ? otherSide : side);
    }
}

}  // namespace

// --- Help, taunts and summons ---

void Skirmish::callHelp(_character& victim, _character& attacker) {
    if (victim.hasPuzzleState()) return;
    // The left side always comes; the right only from within sight.
    const bool left = !victim.isEnemyTeam();
    for (const auto& mate : Figures(left ? team1 : team2)) {
        // The victim does not answer its own call, and on the right side passer units stay out of
        // it. Sight, tested below, limits only who avenges; a healer on the right is told of the
        // victim from any distance.
        if (mate.get() == &victim || !mate->isAlive() || (!left && mate->isPasserUnit())) continue;
        if (left || mate->inAlertArea(victim.getPosition())) avenge(*mate, attacker);
        tend(*mate, victim);
    }
}

void Skirmish::addAllMaxHate(_character& taunter) {
    for (const auto& foe : Figures(taunter.isEnemyTeam() ? team1 : team2)) {
        if (foe->isAlive() && !foe->isPasserUnit()) taunter.sneer(foe.get());
    }
}

void Skirmish::clearAttackMind(_character& forgotten) {
    // Dead foes are included here, unlike in addAllMaxHate, so a foe that is revived later does
    // not come back with the old grudge.
    for (const auto& foe : Figures(forgotten.isPlayerTeam() ? team2 : team1)) foe->clearAttackMind(&forgotten);
}

Ref<_character> Skirmish::callHelper(int soldierId, _character& caller, skill& cast) {
    Figures& side = caller.isEnemyTeam() ? team2 : team1;
    const Vec2 point = cast.isStartAtToPoint() ? cast.summonPoint() : caller.getBattlePosition(cast.summonPoint());
    // One past the present size: a side of four gives its summon index 5, used both as its hero id
    // and as its place in the team.
    const int index = static_cast<int>(side.size()) + 1;
    // An id of 0 or less asks for a copy of the caller: it takes the caller's hero id, and its
    // skills are cleared below.
    const bool isCopy = soldierId <= 0;
    const auto summon = createPlayerCharacter({.playerHeroId = index,
                                               .heroId = isCopy ? caller.getHeroId() : 0,
                                               .teamIndex = index,
                                               .teamType = caller.getTeamType(),
                                               .soldierId = isCopy ? 0 : soldierId});
    if (isCopy) summon->clearSkill();
    summon->setUnitSummonFlag(caller);
    summon->setShowLayer(this, true);
    summon->setDirect(caller.isFaceToRight());
    summon->setLevelStar(cast.getLevel(), 1);
    // Level and star are set before this, so that the attributes are built with them in place; the
    // figure joins its side only once it is fully set up and in battle.
    summon->buildAttributes();
    summon->setInBattle(point);
    side.push_back(summon);
    return summon;
}

// --- Death and revival ---

void Skirmish::characterDeath(_character& fallen) {
    // A figure of neither side has no opposing list to walk.
    if (!fallen.isEnemyTeam() && !fallen.isPlayerTeam()) return;
    for (const auto& foe : Figures(fallen.isEnemyTeam() ? team1 : team2)) {
        if (!strikesOnlyAt(*foe, fallen)) continue;
        // The act is stopped first, so that checkMind chooses from a waiting state and not in the
        // middle of a blow at the fallen.
        foe->stopCurrentAct();
        foe->showWait();
        foe->checkMind();
    }
}

void Skirmish::relife(_character& fallen) {
    const auto light = createPassingAnimation(kRevivalAnimation);
    light->setPosition(fallen.getPosition());
    addToField(fallen, light, fallen.getPositionY());
    fallen.relife();
}

void Skirmish::cleanAllEffects() {
    for (const Figures* side : {&team1, &team2}) {
        for (const auto& figure : Figures(*side)) {
            // The bullets are copied as well as the figures, since a bullet that ends may leave
            // the list being walked.
            for (const auto& bullet : std::vector(figure->arts.shootbullets)) bullet->clearBulletEndLife();
        }
    }
}

// --- Passes over both sides ---

void Skirmish::battleAlerts() {
    lookOut(team1, team2);
    lookOut(team2, team1);
}

void Skirmish::think(_character& figure) {
    figure.checkMind();
    figure.addFirstMindToActs();
}

void Skirmish::driveRightSide() {
    for (const auto& figure : Figures(team2)) {
        if (!figure->isStanding()) continue;
        think(*figure);
        // Asked after think, which may just have given the figure something to do. The null skill
        // below means that the patient is chosen without any test of range.
        if (figure->isBusy() || !figure->canHeal()) continue;
        if (const auto patient = getTeamNeedestAddHpCharacter(*figure, nullptr))
            figure->gotoHeal(*patient, PRIORITY_NORMAL);
    }
}

void Skirmish::checkAndCrash() {
    for (const auto& mover : team1) {
        // The sides differ in whom they count: a left mover makes way for active characters, a
        // right one for whoever is alive. Neither is pushed while it is moving.
        if (!mover->canRun() || mover->isMoving() || !mover->isActiveCharacter()) continue;
        stepAside(*mover, team1, &_character::isActiveCharacter);
        stepAside(*mover, team2, &_character::isActiveCharacter);
    }
    for (const auto& mover : team2) {
        if (!mover->canRun() || mover->isMoving() || mover->isPasserUnit()) continue;
        stepAside(*mover, team2, &_character::isAlive);
        stepAside(*mover, team1, &_character::isAlive);
    }
}

void Skirmish::stepAside(_character& mover, const Figures& others, bool (_character::*counts)() const) const {
    for (const auto& other : others) {
        if (other.get() == &mover || !((*other).*counts)()) continue;
        // With widths of 100 and 60 the room is 0.3 * 160 = 48, so two figures closer than that
        // are pushed.
        const double room = kPersonalSpace * (mover.getWidth() + other->getWidth());
        if (!inDistance(mover.getPosition(), other->getPosition(), room)) continue;
        // The angle runs from the other figure to the mover, hence away from it. The stray keeps
        // figures from being pushed along one fixed line: a draw of 1 turns the push by +29
        // degrees, a draw of 45 by -15.
        const double away =
            getAngle(other->getPosition(), mover.getPosition()) + kPushStray - dice().between(1, 2 * kPushStray);
        const Vec2 pushed = getAngleAndDistancePoint(mover.getPosition(), away, mover.getCurSpeed() * kPushShare);
        // The position changes at once, so the next figure in the loop is measured against the
        // place already reached, and several overlaps add up to several pushes in one pass. The
        // result is passed through fixTargetPosition before it is used.
        mover.setPosition(fixTargetPosition(pushed, getMoveX()));
    }
}

}  // namespace tess
