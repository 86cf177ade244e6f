/*
 * Gives weak bodies with neutral results: what sets or builds does nothing, and what makes or
 * looks up returns null. The linker prefers an ordinary definition of the same function to a weak
 * one, so the two can stand side by side without a clash.
 */
#include "model/figure/character.h"

// SEAM(player): weak stand-ins, which the figures' own bodies replace as they come.
namespace tess {

// Null for every recipe, so a caller has to test the result before using it.
[[gnu::weak]] Ref<_character> createPlayerCharacter(const FigureRecipe&) {
    return nullptr;
}
[[gnu::weak]] void _character::setInfo(const HeroInfo&) {}
[[gnu::weak]] bool _character::isUnHired() const {
    return false;
}
[[gnu::weak]] void _character::setLevelStar(std::optional<int>, std::optional<int>) {}
[[gnu::weak]] void _character::setTaskStateCDs(const HeroRecord&) {}
[[gnu::weak]] void _character::initAttributesData(std::optional<double>, std::optional<double>, std::optional<double>) {
}
[[gnu::weak]] void _character::addPassiveSkill(int, int) {}
[[gnu::weak]] Ref<passiveSkill> _character::setPassiveSkillLevel(int, int) {
    return nullptr;
}
[[gnu::weak]] Ref<skill> _character::setSkillLevel(int, int) {
    return nullptr;
}
[[gnu::weak]] void _character::buildAttributes(std::optional<PartyStrength>) {}
[[gnu::weak]] Ref<skill> _character::addSkill(int, int, std::optional<int>, bool) {
    return nullptr;
}
// The one answer here that is not null or false.
[[gnu::weak]] int _character::getLevel() const {
    return 1;
}

}  // namespace tess
