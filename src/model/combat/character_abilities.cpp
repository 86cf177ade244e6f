// What a figure may do, what may be done to it, and how far it reaches.
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "model/combat/brain.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "model/combat/state.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

// The share of its reach to which a brawler closes in.
constexpr double kCloseReach = 0.6;

// With no states this is true; otherwise a single state that forbids is enough to refuse.
bool statesAllow(const _character& figure, bool (State::*allows)() const) {
    return std::all_of(figure.states.begin(), figure.states.end(), std::mem_fn(allows));
}

bool isCasting(const _character& figure) {
    return figure.action.state == STATE_SKILL;
}

// The skill's row has a say only during a cast; a casting figure without a current skill is not
// held back.
bool castAllows(const _character& figure, bool SkillRow::*allows) {
    return !isCasting(figure) || !figure.arts.cur_skill || figure.arts.cur_skill->row().*allows;
}

// A rooted figure cannot turn to what is behind it.
bool reaches(const _character& figure, const _character& target, double reach) {
    // Half the target's width is added, so a reach of 100 against a target 40 wide becomes 120.
    // The difference in flying height goes into the test too.
    return inDistance(figure.getPosition(), target.getPosition(), target.getWidth() / 2 + reach,
                      figure.getFlyHeight() - target.getFlyHeight()) &&
           (figure.canMovePosition() || figure.inAttackDirect(target));
}

}  // namespace

bool _character::isInBattle() const {
    // A healer in the attacking state does not count by that alone. Failing these three, the
    // current act decides, and a missing act is read as waiting.
    if ((isAttacking() && !canHeal()) || isBeingAttack() || isWaitingAttack()) return true;
    const ActKind doing = brain->cur_act ? brain->cur_act->id : ACT_WAIT;
    return doing != ACT_WAIT && doing != ACT_RUN && doing != ACT_HEAL;
}

// --- What it may do ---

bool _character::canRun() const {
    return isStanding() && getCurSpeed() > 0 && canMovePosition();
}

bool _character::canControl() const {
    return action.battle_mode != BATTLE_MODE_SYSTEM && isActiveCharacter();
}

bool _character::canAct() const {
    return isAlive() && !isCasting(*this) && !isBeingAttack() && action.state != STATE_ACT && !hasStunState();
}

bool _character::canStopAct() const {
    return !isDeathing() && !isCasting(*this) && statesAllow(*this, &State::stateCanStop);
}

bool _character::canChangeDirectAngle() const {
    return !isDeathing() && !isCasting(*this) && statesAllow(*this, &State::stateCanChangeDirectAngle);
}

bool _character::canAttack() const {
    // Training lifts the demand for the battle game state, but a layer that is not battling still
    // refuses. Without a layer, that second test is passed over.
    if ((GameState != GAME_STATE_BATTLE && !isTraining()) || (atLayer && !atLayer->isBattling())) return false;
    const bool armed = isShortRangeAttack() || isLongRangeAttack();
    return armed && isAlive() && !isCasting(*this) && statesAllow(*this, &State::stateCanAttack);
}

// Adds the cool-down to canAttack, so a figure may be able to attack and yet not to start;
// doAttackAct then has it wait.
bool _character::canStartAttack() const {
    return strike.cur_attackCD <= 0 && !isPasserUnit() && canAttack();
}

bool _character::canHeal() const {
    return isAlive() && strike.attackType == _ATTACKTYPE_CURE;
}

bool _character::canStartHeal() const {
    return !isDeathing() && !isCasting(*this) && getHealPoint() > 0 && strike.cur_attackCD <= 0 &&
           !isShortRangeAttack();
}

// --- What may be done to it ---

bool _character::canBeHealed(bool force) const {
    // A training dummy takes heals wherever it stands, so that healers can practise on it.
    if (getName() == L("Txt_Trainer")) return true;
    if (isInTown() && !isInTownTask()) return false;
    // Force allows a heal at full health and asks only that the figure is not dying; doHealAct
    // passes it for an act of highest priority.
    return force ? !isDeathing() : isAlive() && getCurHp() < getMaxHp();
}

bool _character::canBeAttacked() const {
    return isStanding() && castAllows(*this, &SkillRow::canBeAttacked) &&
           statesAllow(*this, &State::stateCanBeAttacked);
}

bool _character::canBeStoped() const {
    // One usable passive skill of this kind is enough to keep the figure from being stopped,
    // whatever its states allow.
    const auto steadies = [&](const auto& passive) {
        return passive->canAttackNotStop() && passive->canUse(getStar());
    };
    return isStanding() && castAllows(*this, &SkillRow::canBeStoped) && statesAllow(*this, &State::stateCanBeStoped) &&
           std::none_of(arts.passiveSkills.begin(), arts.passiveSkills.end(), steadies);
}

bool _character::canBeAddState() const {
    return !isDead() && isActiveCharacter() && statesAllow(*this, &State::stateCanBeAddState);
}

// --- Reach ---

bool _character::inAlertArea(Vec2 point) const {
    // Without a range of its own, the figure is alert to half the design width.
    return inDistance(getPosition(), point, strike.cur_alertRange.value_or(DesignWidth / 2));
}

// Compares the way it faces now with the way it would face for the target; this matters to reaches
// when the figure cannot move.
bool _character::inAttackDirect(const _character& target) const {
    return look.faceTo == (isFaceToTarget(target.getPosition()) ? _FACETO_RIGHT : _FACETO_LEFT);
}

bool _character::inAttackArea(const _character& target) const {
    return reaches(*this, target, getAttackRange());
}

// An attack range of 100 shrinks to 60 here, before half the target's width is added.
// creepToTarget keeps stepping until this holds.
bool _character::inAttackAreaInRound(const _character& target) const {
    return reaches(*this, target, getAttackRange() * kCloseReach);
}

// Adds half the figure's own width to the range, so an approaching figure passes this test before
// inAttackArea.
bool _character::inAttackAreaWithHand(const _character& target) const {
    return reaches(*this, target, getAttackRange() + getWidth() / 2);
}

// --- Sums over its buffs ---

int _character::getBuffNum() const {
    // Counts states and not levels: a buff at level 3 adds one.
    return static_cast<int>(std::count_if(states.begin(), states.end(),
                                          [](const auto& buff) { return buff->canEffect() && buff->isBuffState(); }));
}

double _character::getSuckHpRate() const {
    double rate = 0;
    for (const auto& buff : states) rate += buff->getSuckHpRate();
    return rate;
}

}  // namespace tess
