/*
 * Keeps the count of one stack and builds texts and battle limits from it and the item's table
 * row. Changes of the count post no event here. Whether its skill can be used depends also on the
 * player who is logged in.
 */
#include "model/player/resource.h"

#include "data/numbers.h"
#include "data/texts.h"
#include "model/player/user.h"

namespace tess {

_resource::_resource(int id, int count) : id_(id), num_(count), row_(findRowOrBlank<ResourceRow>(id)) {}

std::string _resource::getIcon() const {
    return fmt::format("itemicon/{}.png", row_->icon);
}

void _resource::addResource(int count) {
    // Adding as double keeps a large sum from overflowing int before toInt converts it.
    num_ = toInt(static_cast<double>(num_) + count);
}

int _resource::decreaseResource(int count) {
    // Taking 8 from 5 gives -3, which is raised to 0; the shortfall is not reported.
    return num_ = std::max(0, toInt(static_cast<double>(num_) - count));
}

std::string _resource::getShowString() const {
    // In a language that is written with blanks, the count must not run into the name.
    return getName() + (GameLanguageSet() == "en" ? " ×" : "") + getNumUnitString();
}

std::string _resource::getNumUnitString() const {
    return std::to_string(num_) + (row_->unit.empty() ? "" : L(row_->unit));
}

bool _resource::canUseForSkill() const {
    if (getUseForSkillId() <= 0 || !User) return false;
    const Value skill = GetDB("Skills", "id", getUseForSkillId());
    return skill.present() && skill["requireLevel"].number() <= User->getMetallurgyLevel();
}

int _resource::getCanUseNum(std::optional<int> count) const {
    // A given count replaces num_ and is not checked against it: with maxBattleNum 5, a stack of 8
    // gives 5 and a count of 2 gives 2.
    return std::min(row_->maxBattleNum, count.value_or(num_));
}

Ref<_resource> createResource(int id, int count) {
    return make<_resource>(id, count);
}

}  // namespace tess
