#pragma once

#include <optional>

#include "data/constants/combat.h"
#include "model/figure/host_layer.h"

namespace tess {

// A skill that works without being cast.
class passiveSkill : public Owner {
public:
    struct Usability {
        bool usable = false;
        int multiplier = 0;  // how many heroes of the party meet its condition
        explicit operator bool() const { return usable; }
    };
    // The numbers of a figure that its formula may name.
    struct Inputs {
        double str = 0, agi = 0, int_ = 0, level = 1, loseHp = 0, shield = 0;
    };

    int getId() const { return passiveSkillId; }
    int getLevel() const { return passiveSkillLevel; }
    void setLevel(int level) { passiveSkillLevel = level; }

    Usability canUse(int heroStar, const PartyLists& party = {}, double hpRate = 100) const;
    bool canDo(PassiveEffect kind) const;
    double getNumericValue(const std::optional<Inputs>& figure = {}) const;

    int passiveSkillId = 0, passiveSkillLevel = 1;
};

Ref<passiveSkill> createPassiveSkill(int passiveSkillId, int level);

}  // namespace tess
