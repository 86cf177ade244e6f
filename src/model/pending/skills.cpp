#include "model/combat/bullet.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "model/combat/state.h"
#include "model/figure/character.h"

// SEAM(skills): stand-ins for what the figure's model and rig call. Delete each as it is built.
namespace tess {

Ref<skill> createSkill(int skillId, int level, _character&) {
    const auto made = make<skill>();
    made->skillId = skillId;
    made->setLevel(level);
    return made;
}
bool skill::canMove() const {
    return false;
}
void skill::resetCD() {}
void skill::setCDOver() {}
void skill::showStartAnimation() {}

Ref<passiveSkill> createPassiveSkill(int passiveSkillId, int level) {
    const auto made = make<passiveSkill>();
    made->passiveSkillId = passiveSkillId;
    made->setLevel(level);
    return made;
}
passiveSkill::Usability passiveSkill::canUse(int, const PartyLists&, double) const {
    return {};
}
bool passiveSkill::canDo(PassiveEffect) const {
    return false;
}
double passiveSkill::getNumericValue(const std::optional<Inputs>&) const {
    return 0;
}

bool State::stateCanMove() const {
    return true;
}
void State::goNextRound() {}
void State::pause() {}
void State::resume() {}

bool Bullet::isActive() const {
    return false;
}
void Bullet::pause() {}
void Bullet::resume() {}

bool _character::endSkill(std::optional<int>) {
    return true;
}
void _character::showSkillBullet(int, bool) {}
void _character::showSkillSummon(skill&) {}
void _character::unShowBullets(bool) {}
void _character::resetBulletsZorder() {}
bool _character::hasStunState() const {
    return false;
}
bool _character::hasHideState() const {
    return false;
}
bool _character::hasUnShaderNormalState() const {
    return false;
}
bool _character::hasTelesportPassiveSkill() const {
    return false;
}

}  // namespace tess
