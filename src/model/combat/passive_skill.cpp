/*
 * Decides whether a passive skill applies to a hero and how many times over, and works out its
 * number. The constructor splits the row's condition once into optional numbers. canUse then takes
 * the first as the kind of test and the next two as its arguments, and holds them against the
 * party's lists and the health rate passed in. canDo and getNumericValue do not ask canUse, so
 * they answer for an unusable skill too.
 */
#include "model/combat/passive_skill.h"

#include "data/lists.h"
#include "data/numbers.h"
#include "data/strings.h"
#include "data/tables.h"
#include "data/texts.h"

namespace tess {
namespace {

constexpr int kSpecialStar = 4;

// The first field of a condition.
enum ConditionKind { kFewOfJob = 1, kSomeOfElement = 3, kSomeOfSex = 4, kHealthyEnough = 9 };
constexpr int kMale = 1, kFemale = 2;

int countOfSex(const PartyLists& party, double sex) {
    if (sex != kMale && sex != kFemale) return 0;
    return TableCount(party.sexes, std::string(sex == kMale ? _Sex_Male : _Sex_Female));
}

// A yes-or-no test arrives here as 1 or 0 and a count as it is, so a count of 0 makes the skill
// unusable.
passiveSkill::Usability times(int multiplier) {
    return {multiplier > 0, multiplier};
}

}  // namespace

Ref<passiveSkill> createPassiveSkill(int passiveSkillId, int level) {
    return make<passiveSkill>(passiveSkillId, level);
}

passiveSkill::passiveSkill(int passiveSkillId, int level)
    : skillBase(passiveSkillId, level), row_(findRowOrBlank<PassiveSkillRow>(passiveSkillId)) {
    if (row_->condition.empty() || row_->condition == "0") return;
    for (const std::string& field : Split(row_->condition, "|")) condition_.push_back(parseNumber(field));
}

std::optional<double> passiveSkill::conditionField(size_t place) const {
    return place < condition_.size() ? condition_[place] : std::nullopt;
}

passiveSkill::Usability passiveSkill::canUse(int heroStar, const PartyLists& party, double hpRate) const {
    if (heroStar <= 0 || getLevel() <= 0 || getStar() > heroStar) return {};
    if (condition_.empty()) return times(1);

    const double figure = getCondition2().value_or(0), job = getCondition3().value_or(0);
    // With "3|2" and three heroes of element 2 the skill is usable with multiplier 3. A first
    // field that is no number reads as 0 and ends in the default, unusable.
    switch (toInt(conditionField(0).value_or(0))) {
        case kFewOfJob: return times(job == 0 || TableCount(party.jobs, job) <= figure);
        case kSomeOfElement: return times(TableCount(party.elements, figure));
        case kSomeOfSex: return times(countOfSex(party, figure));
        case kHealthyEnough: return times(figure < hpRate);
        default: return {};
    }
}

bool passiveSkill::canDo(PassiveEffect kind) const {
    return InTable(row_->effectType, kind);
}

double passiveSkill::getNumericValue(const std::optional<Inputs>& figure) const {
    return GetPassiveskillsStr(row_->damageFormula, formulaValues(figure));
}

std::string passiveSkill::getTypeStr() const {
    return L(getStar() == kSpecialStar ? "Txt_SpecialSkill" : "Txt_PassiveSkill");
}

std::string passiveSkill::getTypeIcon() const {
    return getStar() == kSpecialStar ? "skillType/4.png" : "skillType/1.png";
}

}  // namespace tess
