// The buffs and debuffs that a figure carries, and what its passive skills bring to a fight.
#include "data/lists.h"
#include "engine/skeleton/skeleton.h"
#include "model/combat/passive_skill.h"
#include "model/combat/state.h"
#include "model/figure/animation.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/character.h"
#include "rules/damage.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

constexpr double kPowerGodSize = 1.5;
// The limits within which buildStateAttributes keeps speed and attack, whatever the states add up
// to.
constexpr double kMaxSpeed = 10, kMinAttackCD = 0.1, kMinAttackSpeedRate = 0.3, kMaxAttackSpeedRate = 3;
constexpr int kEffectZ = 100;

// Gives the first match in the order in which the states were gained, or null. The test may be a
// lambda or a State method, since std::invoke calls both alike.
template <class Test>
Ref<State> firstState(const _character& figure, Test test) {
    for (const auto& state : figure.states) {
        if (std::invoke(test, *state)) return state;
    }
    return nullptr;
}

// From the last to the first.
template <class Test>
void endStates(_character& figure, Test test) {
    // Works on a copy, because ending a state may take it out of the figure's list during the
    // loop; the copied Refs also keep each state alive until its turn.
    for (const auto& state : std::vector(figure.states.rbegin(), figure.states.rend())) {
        if (test(*state)) state->endLife();
    }
}

// --- Gaining one ---

bool refuses(const _character& figure, const State& probe) {
    // An id of zero or less is no state to gain, and a stunned figure cannot take up a dash.
    if (probe.getId() <= 0 || (probe.isDashState() && figure.hasStunState())) return true;
    // A state already carried may list the ids of others that it keeps out.
    return firstState(figure, [&](const State& carried) {
               return InTable(carried.getImmunity_state_ids(), probe.getId());
           }) != nullptr;
}

// A figure carries one stackable state at a time. True when this raised its level.
bool stack(State& carried, const State& probe) {
    if (carried.getId() == probe.getId()) {
        // The effect times are renewed even at the highest level, where the answer is still false
        // because no level was gained.
        carried.setEffectTimes(probe.getEffectTimes());
        if (carried.getLevel() >= MAX_STATE_LEVEL) return false;
        carried.addLevel();
        carried.refreshShow();
        return true;
    }
    // A different state does not take the place of the carried one here. If its type restrains the
    // carried one's, a level of 3 drops to 2 and a level of 1 ends the state; otherwise nothing
    // changes.
    if (!IsRestraintEtype(probe.getEType(), carried.getEType())) return false;
    if (carried.getLevel() > 1) {
        carried.DecreaseLevel();
        carried.refreshShow();
    } else {
        carried.endLife();
    }
    return false;
}

void stun(_character& figure) {
    if (figure.hasDashState()) {
        figure.stopAnimation();
        if (figure.isRunning()) figure.action.state = STATE_WAIT;
    }
    figure.removeState(_DASH_STATE);
    if (figure.isDead()) return;
    if (AvatarManager* dresser = figure.getAvatarManager()) return dresser->showPain();
    figure.playAnimation(CharacterActionName_HURT, 0, true);
}

// Runs for a new state and again for each level gained, so what is done here must bear repeating;
// the growth in size does not, and is tied to level 1.
void takeHold(_character& figure, const State& state, _character& sender) {
    if (state.isProvokeState()) {
        figure.clearCanStopActAndMind();
        sender.sneer(&figure);
    }
    if (!state.stateCanBeSeen()) figure.showHide();
    if (!state.stateCanAct()) stun(figure);
    if (state.isChaosState()) figure.clearActAndMind();
    // It shrinks only once, so further levels do not grow it.
    if (state.isPowerGodState() && state.getLevel() == 1)
        figure.setSizeScaleRage(figure.look.sizeScaleRate * kPowerGodSize);
    if (state.isShaderState() && figure.getArmature()) SetShader(*figure.getArmature(), state.getShaderState());
    if (state.isPuzzleState()) {
        figure.clearActAndMind();
        // The layer is told to clear the attack minds about this figure; letGo calls addFirstHate
        // as the counterpart.
        if (figure.atLayer) figure.atLayer->clearAttackMind(figure);
    }
}

// --- Losing one ---

void letGo(_character& figure, const State& state) {
    // Shield, visibility, shader and size are put back even for a figure that is not alive; what
    // follows the test for life concerns its part in the fight.
    if (state.row().addShield > 0) figure.removeShield();
    if (!state.stateCanBeSeen()) figure.unShowHide();
    if (state.isShaderState()) figure.resetNormalState();
    // Divides by what takeHold multiplied: a rate of 0.8 becomes 1.2 and then 0.8 again.
    if (state.isPowerGodState()) figure.setSizeScaleRage(figure.look.sizeScaleRate / kPowerGodSize);
    if (!figure.isAlive()) return;
    if (state.isPuzzleState() && figure.atLayer) figure.atLayer->addFirstHate(figure);
    if (!state.stateCanAct() && figure.getArmature()) figure.stopActGoNext();
}

bool isOfKind(const State& state, const std::variant<int, std::string>& kind) {
    // A number stands for a state type and a text for a group of states; an unknown text matches
    // nothing.
    if (const int* stateType = std::get_if<int>(&kind)) return state.getStateType() == *stateType;
    const std::string& name = std::get<std::string>(kind);
    if (name == "decreaseSpeed") return state.getAddSpeed() < 0;
    if (name == "increaseSpeed") return state.getAddSpeed() > 0;
    return name == "debuff" && !state.isBuffState();
}

// --- Attributes ---

struct Addition {
    Attribute attribute;
    // A method pointer pairs the attribute with its amount, so a further attribute needs a row in
    // the table and no change to the loops in buildStateAttributes.
    double (State::*amount)() const;
};
constexpr Addition kAdditions[] = {{Attribute::at, &State::getAddAttack},
                                   {Attribute::df, &State::getAddDef},
                                   {Attribute::ht, &State::getAddHit},
                                   {Attribute::jk, &State::getAddJink},
                                   {Attribute::vd, &State::getAddGreatDamage},
                                   {Attribute::sp, &State::getAddSpeed},
                                   {Attribute::fr, &State::getAddFR},
                                   {Attribute::cr, &State::getAddCR},
                                   {Attribute::er, &State::getAddER},
                                   {Attribute::wr, &State::getAddWR},
                                   {Attribute::lr, &State::getAddLR},
                                   {Attribute::dr, &State::getAddDR},
                                   {Attribute::attackSpeedScaleRate, &State::getAddAttackSpeedScaleRate}};

// The first usable passive skill with such a buff whose roll passes.
StateGrant rollPassiveState(const _character& figure, int (passiveSkill::*stateId)() const,
                            double (passiveSkill::*rate)() const) {
    for (const auto& passive : figure.arts.passiveSkills) {
        const int id = std::invoke(stateId, passive);
        // The rate works as a percentage: 30 passes on a roll of 29 and fails on a roll of 30.
        // Each usable passive gets its own roll in list order, until one passes.
        if (id > 0 && passive->canUse(figure.getStar()) && dice().between(1, 100) < std::invoke(rate, passive)) {
            return {id, passive->getLevel()};
        }
    }
    return {};
}

}  // namespace

// True only when a new state begins or a stacked one gains a level, and only then does takeHold
// run. A repeat of a state that does not stack can at most renew its effect times.
bool _character::addState(int stateId, _character& sender, int skillLevel, std::optional<int> effectTimes) {
    // A trial state for the comparisons below; it is not put among the figure's states.
    const Ref<State> probe = createState(stateId, *this, sender, skillLevel, true);
    if (refuses(*this, *probe)) return false;

    const bool stacks = probe->stateCanNestification();
    Ref<State> state = stacks ? firstState(*this, &State::stateCanNestification) : getStateById(stateId);
    if (!state) {
        state = states.emplace_back(createState(stateId, *this, sender, skillLevel, false, effectTimes));
    } else if (!stacks) {
        // The larger number wins, so a repeat cannot cut a state short: 5 left against a new 3
        // stays 5.
        state->setEffectTimes(std::max(state->getEffectTimes(), probe->getEffectTimes()));
        return false;
    } else if (!stack(*state, *probe)) {
        buildStateAttributes();  // the stack may have been worn down
        return false;
    }
    takeHold(*this, *state, sender);
    buildStateAttributes();
    return true;
}

void _character::removeState(int stateId) {
    if (const Ref<State> state = getStateById(stateId)) {
        // Taken off the list first, so that what follows no longer finds it, for example through
        // hasStunState.
        std::erase(states, state);
        state->dismiss();
        letGo(*this, *state);
    }
    buildStateAttributes();
}

void _character::removeAllStates() {
    endStates(*this, [](const State&) { return true; });
    resetNormalState();
    buildStateAttributes();
}

void _character::removeStateType(const std::variant<int, std::string>& kind) {
    // Asked before the states end, since afterwards the invisible one may be gone.
    const bool reveals = kind == std::variant<int, std::string>(_INVISIBLE_STATE) && hasState(_INVISIBLE_STATE);
    endStates(*this, [&](const State& state) { return isOfKind(state, kind); });
    if (reveals) unShowHide();
    buildStateAttributes();
}

void _character::buildStateAttributes() {
    // This rate is set to zero explicitly because the set holds sums, which are later added to the
    // rebuilt values.
    AttributeSet added{.attackSpeedScaleRate = 0};
    double addedCD = 0;
    for (const auto& state : states) {
        for (const auto& [attribute, amount] : kAdditions) added[attribute] += std::invoke(amount, state);
        addedCD += state->getAddAttackCD();
    }
    // A figure that cannot move gets no change of speed from its states.
    if (!canMovePosition()) added.sp = 0;

    // The maximum health is carried across the rebuild and written back to both sets, so building
    // anew does not change it.
    const double maxHp = getMaxHp();
    buildAttrLv1and2();
    stats.base.mhp = stats.current.mhp = maxHp;

    AttributeSet& current = stats.current;
    // The sums go onto freshly built values, so calling this again does not add the same buff
    // twice.
    for (const Addition& addition : kAdditions) current[addition.attribute] += added[addition.attribute];
    current.sp = std::clamp(current.sp, 0.0, kMaxSpeed);
    current.attackSpeedScaleRate = std::clamp(current.attackSpeedScaleRate, kMinAttackSpeedRate, kMaxAttackSpeedRate);
    // A source cool-down of 1.5 with -2 added gives 0.1 and not a negative time.
    strike.attackCDTime = std::max(strike.sourceAttackCDTime + addedCD, kMinAttackCD);
    if (isRunning()) refreshMoveScaleRate();
}

// --- What it carries ---

Ref<State> _character::getStateById(int stateId) const {
    return firstState(*this, [&](const State& state) { return state.getId() == stateId; });
}

bool _character::hasState(int stateType) const {
    return firstState(*this, [&](const State& state) { return state.getStateType() == stateType; }) != nullptr;
}

bool _character::hasStunState() const {
    // A state that forbids acting counts as stun, whatever its type.
    return firstState(*this, std::not_fn(&State::stateCanAct)) != nullptr;
}

bool _character::hasHideState() const {
    return firstState(*this, std::not_fn(&State::stateCanBeSeen)) != nullptr;
}

bool _character::hasDashState() const {
    return hasState(_DASH_STATE);
}

bool _character::hasPuzzleState() const {
    return hasState(_PUZZLE_STATE);
}

bool _character::hasChaosState() const {
    return hasState(_CHAOS_STATE);
}

bool _character::hasUnShaderNormalState() const {
    const Skeleton* armature = getArmature();
    if (!armature) return false;
    const std::string& shader = armature->shaderName();
    // A shader found on the skeleton also counts, even when no state asks for it; Normal and Red
    // do not.
    return firstState(*this, &State::isShaderState) || (!shader.empty() && shader != "Normal" && shader != "Red");
}

int _character::getNestificationBuffLV() const {
    // addState keeps to one stackable state at a time, so the first found is the one; 0 means
    // there is none.
    const Ref<State> stacked = firstState(*this, &State::stateCanNestification);
    return stacked ? stacked->getLevel() : 0;
}

void _character::playAddAnimation(int animationId) {
    if (animationId > 0 && getBattleShowLayer())
        getBattleShowLayer()->addChild(createPassingAnimation(animationId), kEffectZ);
}

// --- Passive skills ---

Ref<passiveSkill> _character::hasPassiveSkill(PassiveEffect kind) const {
    for (const auto& passive : arts.passiveSkills) {
        // List order decides among several that fit, and one that the figure's star does not allow
        // is passed over.
        if (passive->canDo(kind) && passive->canUse(getStar())) return passive;
    }
    return nullptr;
}

bool _character::hasTelesportPassiveSkill() const {
    return hasPassiveSkill(_PSKILL_MOVE) != nullptr;
}

StateGrant _character::getAttackAddState() const {
    return rollPassiveState(*this, &passiveSkill::getAttackAddState, &passiveSkill::getAttackAddStateRate);
}

StateGrant _character::getBeAttackAddState() const {
    return rollPassiveState(*this, &passiveSkill::getBeAttackAddState, &passiveSkill::getBeAttackAddStateRate);
}

}  // namespace tess
