#pragma once

#include "base/geometry.h"
#include "base/owner.h"

namespace tess {

class BattleLayer;
class ItemSlot;
class StrangerTalk;
class _character;
class skill;

// How the player steers a fight: by touching the field, with an item or the flag readied or with neither.
// Points are in field pixels.
class BattleControls : public Owner {
public:
    explicit BattleControls(BattleLayer& battle);

    // Digs, picks up, plants the flag, talks, or else selects or casts; true for those last two.
    bool touchField(Vec2 point);
    // Sends every hero who takes orders there.
    void putFlag(Vec2 point);

    // --- Items, by the tag of their slot ---

    bool hasSelectSkill() const { return skillTag_ > 0; }
    // Readies the item, or uses it at once on a selected figure.
    void selectSkill(int tag);
    // Also puts the flag away.
    void unselectSkill();
    // Uses the readied item there or, with none, selects whoever stands there. True when a use has begun.
    bool useMasterSkill(Vec2 point);
    void countMasterSkillCD();
    // Lost when both slots for picked items hold something else.
    void addPickItem(int resourceId);

    // --- The selected figure ---

    enum class Side { Any, Left, Right };
    Ref<_character> getTouchCharacter(Side side, Vec2 point) const;
    // Null selects nobody.
    void selectCharacter(const Ref<_character>& figure);
    // Only hides the rings.
    void unSelectCharacter();
    void showPlayerHerosHpBar();

private:
    Ref<skill> skillOf(int tag) const;
    bool takeAim(const skill& cast, Vec2 point);
    void finishUse(int tag, Vec2 point);
    bool takeEffect(const skill& cast, Vec2 point);
    void spend(ItemSlot& slot);
    void useItem(ItemSlot& slot);

    BattleLayer& battle_;
    Ref<StrangerTalk> talk_;
    int skillTag_ = 0;
};

}  // namespace tess
