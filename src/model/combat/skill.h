#pragma once

#include <vector>

#include "base/owner.h"
#include "data/constants/combat.h"

namespace tess {

class _character;

// An active skill of one figure.
class skill : public Owner {
public:
    int getId() const { return skillId; }
    int getLevel() const { return skillLevel; }
    void setLevel(int level) { skillLevel = level; }
    int getTag() const { return tag; }
    void setTag(int slot) { tag = slot; }
    int getStar() const { return star; }
    ShootType getShootType() const { return shootType; }
    const std::vector<int>& getBulletId() const { return bulletId; }
    // Whether its caster may move meanwhile.
    bool canMove() const;

    void resetCD();
    void setCDOver();
    void showStartAnimation();

    int skillId = 0, skillLevel = 1, tag = 0, star = 1;
    ShootType shootType = _SEND_SHOOT;
    std::vector<int> bulletId;
};

Ref<skill> createSkill(int skillId, int level, _character& sender);

}  // namespace tess
