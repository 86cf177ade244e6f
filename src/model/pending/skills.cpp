/*
 * Lets skills, passive skills, bullets and states be made and asked about without any effect on a
 * fight. The create functions return real objects that carry their id and a default row, while the
 * queries give empty, false or zero answers and the actions have empty bodies. These definitions
 * are not weak, so a second body for one of them fails to link until the one here is removed.
 */
#include "model/combat/bullet.h"
#include "model/combat/bullet_resolution.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "model/combat/state.h"
#include "model/figure/character.h"

// SEAM(skills): stand-ins. Delete each as it is built.
namespace tess {

// The figure is not read, so all figures give the same default inputs.
skillBase::Inputs skillBase::Inputs::of(const _character&) {
    return {};
}
// row_ gets a fresh default row, so that reading through it needs no test for null. No table is
// searched, so the row is the same for every id, and the sender is not kept here.
skill::skill(int id, int level, _character&) : skillBase(id, level), row_(make<SkillRow>()) {}
// Never null, whatever the id, so the result does not tell whether such a skill exists.
Ref<skill> createSkill(int id, int level, _character& sender) {
    return make<skill>(id, level, sender);
}
// For a bool, the empty braces give false, here and in the other yes-or-no queries below.
bool skill::isNeedTarget() const {
    return {};
}
bool skill::isMultilBullet() const {
    return {};
}
bool skill::hasDashState() const {
    return {};
}
void skill::countCD(double) {}
void skill::resetCD() {}
// The point is dropped, so getFromPoint does not give it back but returns a default Vec2.
void skill::setFromPoint(Vec2) {}
Vec2 skill::getFromPoint() const {
    return {};
}
bool skill::inSkillRange(const _character&) const {
    return {};
}
// The targets are dropped as well, so getCurrentTarget stays null after this call.
void skill::setTargets(const Figures&, std::optional<Vec2>) {}
Ref<_character> skill::getCurrentTarget(std::optional<int>) const {
    return {};
}
// An empty list and not a null, so a loop over the bullets simply runs no times.
std::vector<Ref<Bullet>> skill::shootBullet(int, bool) {
    return {};
}
bool skill::hasShot(const _character&) const {
    return {};
}
std::string skill::getAnimationStr() const {
    return {};
}
std::string skill::getEffect() const {
    return {};
}
void skill::showStartAnimation() {}
void skill::setSkillShowNode(Node&) const {}
std::string skill::getTypeStr() const {
    return {};
}
std::string skill::getTypeIcon() const {
    return {};
}
// Made as a skill is: the id and level go to skillBase, and row_ is a default row that can be read
// at once.
passiveSkill::passiveSkill(int id, int level) : skillBase(id, level), row_(make<PassiveSkillRow>()) {}
Ref<passiveSkill> createPassiveSkill(int id, int level) {
    return make<passiveSkill>(id, level);
}
passiveSkill::Usability passiveSkill::canUse(int, const PartyLists&, double) const {
    return {};
}
bool passiveSkill::canDo(PassiveEffect) const {
    return {};
}
// 0 with or without inputs.
double passiveSkill::getNumericValue(const std::optional<Inputs>&) const {
    return {};
}
// Empty for every index, which a caller can tell from a field that holds 0.
std::optional<double> passiveSkill::conditionField(size_t) const {
    return {};
}
std::string passiveSkill::getTypeStr() const {
    return {};
}
std::string passiveSkill::getTypeIcon() const {
    return {};
}
void State::goNextRound() {}
void State::endLife() {}
void State::redirect(bool) {}
double State::evaluate(const Value&) const {
    return {};
}
// Begins in BULLET_STATE_END, so a test of state_ finds the bullet already at its end. Only the id
// is taken from the arguments; the sender and the shot are not kept.
Bullet::Bullet(int id, _character&, const Shot&) : bulletid_(id), row_(make<BulletRow>()), state_(BULLET_STATE_END) {}
Ref<Bullet> createBullet(int id, _character& sender, const Shot& shot) {
    return make<Bullet>(id, sender, shot);
}
bool Bullet::isGrounded() const {
    return {};
}
void Bullet::setPos(Vec2) {}
void Bullet::resetGroundHeight(double) {}
void Bullet::redirect(bool) {}
void Bullet::resetZorder() {}
void Bullet::pause() {}
void Bullet::resume() {}
void Bullet::endLife() {}
Bullet::Amount Bullet::getHealPoint(const _character&) const {
    return {};
}
std::vector<int> Bullet::getAddStates() const {
    return {};
}
void countBulletLives(const Figures&, double) {}
void bulletActs(CharacterHostLayer&, const Figures&, const Figures&, double) {}
// Adds nothing and says so with false. The queries below agree with that: getStateById finds null,
// and each has...State answers false.
bool _character::addState(int, _character&, int, std::optional<int>) {
    return {};
}
void _character::removeStateType(const std::variant<int, std::string>&) {}
Ref<State> _character::getStateById(int) const {
    return {};
}
bool _character::hasState(int) const {
    return {};
}
bool _character::hasStunState() const {
    return {};
}
bool _character::hasHideState() const {
    return {};
}
bool _character::hasPuzzleState() const {
    return {};
}
bool _character::hasChaosState() const {
    return {};
}
bool _character::hasUnShaderNormalState() const {
    return {};
}
// Returns the skill itself and not a bool, so "no" is a null Ref here.
Ref<passiveSkill> _character::hasPassiveSkill(PassiveEffect) const {
    return {};
}
bool _character::hasTelesportPassiveSkill() const {
    return {};
}
StateGrant _character::getAttackAddState() const {
    return {};
}
StateGrant _character::getBeAttackAddState() const {
    return {};
}

}  // namespace tess
