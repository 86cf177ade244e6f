#pragma once

#include "base/owner.h"
#include "rules/rows/skill_rows.h"

namespace tess {

class _character;
class Node;

// A buff or debuff on a figure, its effector. Only the figure's addState makes one. Time is in ticks of 0.02 s.
class State : public Owner {
public:
    // The duration of one that lasts until it is removed, or has ended.
    static constexpr double kUntimed = -1;

    State(int stateId, _character& effector, _character& sender, int skillLevel);
    ~State() override;

    // A blank one, which forbids everything, when the table has none.
    const StateRow& row() const { return *row_; }
    int getStateId() const { return stateId_; }
    int getId() const { return stateId_; }
    // Null once the figure is gone.
    _character* getSender() const { return sender_.get(); }

    // --- Kind ---
    int getStateType() const { return row_->sType; }
    Element getEType() const { return row_->eType; }
    bool isBuffState() const { return row_->isBuff; }
    bool isDashState() const { return row_->sType == _DASH_STATE; }
    bool isPuzzleState() const { return row_->sType == _PUZZLE_STATE; }
    bool isProvokeState() const { return row_->sType == _PROVOKE_STATE; }
    bool isChaosState() const { return row_->sType == _CHAOS_STATE; }
    bool isPowerGodState() const { return row_->sType == _POWERGOD_STATE; }

    // --- What it allows its effector ---
    bool stateCanMove() const { return row_->canMove; }
    bool stateCanAttack() const { return row_->canAttack; }
    bool stateCanAct() const { return row_->canAct; }
    bool stateCanBeAttacked() const { return row_->canBeAttacked; }
    bool stateCanBeStoped() const { return row_->canBeStoped; }
    bool stateCanBeSeen() const { return row_->canBeSeen; }
    bool stateCanBeAddState() const { return row_->canBeAddState; }
    bool stateCanStop() const { return !isDashState(); }
    bool stateCanChangeDirectAngle() const { return !isDashState(); }
    const std::vector<int>& getImmunity_state_ids() const { return row_->immunity_state_ids; }

    // --- What it adds, by its level and its sender's attributes now ---
    FormulaValues getValues() const;
    double getSuckHpRate() const { return evaluate(row_->suckHpRate); }
    double getAddAttack() const { return evaluate(row_->addAttack); }
    double getAddDef() const { return evaluate(row_->addDef); }
    double getAddHit() const { return evaluate(row_->addHit); }
    double getAddJink() const { return evaluate(row_->addJink); }
    double getAddGreatDamage() const { return evaluate(row_->addGreatDamage); }
    double getAddSpeed() const { return evaluate(row_->addSpeed); }
    double getAddAttackCD() const { return evaluate(row_->addAttackCD); }
    double getAddAttackSpeedScaleRate() const { return evaluate(row_->addAttackSpeedScaleRate); }
    double getAddFR() const { return evaluate(row_->addFR); }
    double getAddCR() const { return evaluate(row_->addCR); }
    double getAddER() const { return evaluate(row_->addER); }
    double getAddWR() const { return evaluate(row_->addWR); }
    double getAddLR() const { return evaluate(row_->addLR); }
    double getAddDR() const { return evaluate(row_->addDR); }

    // --- Stacking ---
    bool stateCanNestification() const { return row_->canNestification; }
    int getLevel() const { return level_; }
    void addLevel() { ++level_; }
    // Never below 1.
    void DecreaseLevel(int levels = 1) { level_ = std::max(1, level_ - levels); }

    // --- Time ---
    double getEffectTimes() const { return effectTimes_; }
    // A number of ticks, or a formula.
    void setEffectTimes(const Value& ticks) { effectTimes_ = evaluate(ticks); }
    bool canEffect() const { return effectTimes_ > 0; }
    // One tick.
    void goNextRound();
    // Its marks go on moving.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Has its effector drop it.
    void endLife();

    // --- The show ---
    bool isShaderState() const { return !row_->shaderName.empty(); }
    const std::string& getShaderState() const { return row_->shaderName; }
    // One set of marks for each level.
    void refreshShow();
    bool willFollowDirect() const { return row_->isFollowDirect; }
    void redirect(bool faceRight);
    // For the effector, as it drops it: the marks go, and it ticks no more.
    void dismiss();

private:
    double evaluate(const Value& formula) const;
    void takeEffect();
    void noteSender() const;

    int stateId_, skillLevel_, level_ = 1;
    Ref<const StateRow> row_;
    Weak<_character> effector_, sender_;
    mutable FormulaValues senderValues_;  // as last seen, since a buff may outlast its sender
    double effectTimes_ = 0;
    bool paused_ = false, ended_ = false;
    Ref<Node> frontRoot_, backRoot_;
};

// `noVisual` makes one that is only to be looked at. `effectTimes` replaces the row's duration.
Ref<State> createState(int stateId, _character& effector, _character& sender, int skillLevel = 1, bool noVisual = false,
                       std::optional<int> effectTimes = {});

}  // namespace tess
