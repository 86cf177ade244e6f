#pragma once

#include "model/combat/skill_base.h"
#include "model/figure/host_layer.h"

namespace tess {

// A skill that works without being cast.
class passiveSkill : public skillBase {
public:
    struct Usability {
        bool usable = false;
        int multiplier = 0;  // how many heroes of the party meet its condition
        explicit operator bool() const { return usable; }
    };

    passiveSkill(int passiveSkillId, int level);

    Usability canUse(int heroStar, const PartyLists& party = {}, double hpRate = 100) const;
    // The second and third fields of its condition.
    std::optional<double> getCondition2() const { return conditionField(1); }
    std::optional<double> getCondition3() const { return conditionField(2); }

    bool canDo(PassiveEffect kind) const;
    bool canTelesport() const { return canDo(_PSKILL_MOVE); }
    bool canAttackNotStop() const { return canDo(_PSKILL_STRONG); }
    double getNumericValue(const std::optional<Inputs>& figure = {}) const;

    // The buffs that a blow hands out, with their chances in percent. The last is also the chance to counter.
    int getAttackAddState() const { return row_->attackAddState; }
    double getAttackAddStateRate() const { return 100; }
    int getBeAttackAddState() const { return row_->beAttackAddState; }
    double getBeAttackAddStateRate() const { return row_->beAttackAddStateRate; }

    bool isPassive() const override { return true; }
    const std::string& getName() const override { return row_->skillName; }
    std::string getTypeStr() const override;
    std::string getTypeIcon() const override;
    const SkillBaseRow& baseRow() const override { return *row_; }

private:
    std::optional<double> conditionField(size_t place) const;

    Ref<const PassiveSkillRow> row_;
    std::vector<std::optional<double>> condition_;
};

Ref<passiveSkill> createPassiveSkill(int passiveSkillId, int level = 1);

}  // namespace tess
