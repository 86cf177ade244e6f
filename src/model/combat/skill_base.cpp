/*
 * Prepares the numbers that skill formulas name and turns the formula groups of a skill's text
 * into figures to read. formulaValues and addPartyBests gather values for a formula. For a text,
 * translateFormula walks from group to group: nextGroup finds one, takeConstants puts the
 * constants it refers to among the values, and workedOut replaces the names and evaluates the sum.
 * One set of values serves all groups of a text, so constants must be swapped between them.
 */
#include "model/combat/skill_base.h"

#include <fmt/format.h>

#include <cmath>

#include "data/numbers.h"
#include "data/strings.h"
#include "data/tables.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"

namespace tess {
namespace {

// "(name=(expression))" within a text.
struct FormulaGroup {
    size_t begin, end;
    std::string_view name, expression;
};

// In "Deals (sk=(#a_str#*2)) harm" this finds begin 6, end 22, name "sk" and expression
// "#a_str#*2". The views point into the given text, which must outlive them.
std::optional<FormulaGroup> nextGroup(std::string_view text) {
    const auto namePart = [](char c) { return isDigit(c) || (startsName(c) && c != '_'); };
    for (size_t open = text.find('('); open != text.npos; open = text.find('(', open + 1)) {
        size_t equals = open + 1;
        while (equals < text.size() && namePart(text[equals])) ++equals;
        // An ordinary bracket in the text is no group; the search goes on behind it.
        if (equals == open + 1 || !text.substr(equals).starts_with("=(")) continue;
        // The first "))" ends the group, so an expression cannot hold that pair itself.
        const size_t first = equals + 2, close = text.find("))", first);
        if (close == text.npos) break;
        return FormulaGroup{open, close + 2, text.substr(open + 1, equals - open - 1),
                            text.substr(first, close - first)};
    }
    return std::nullopt;
}

// The buff that a skill gives its caster, or else that of its first bullet.
Ref<const StateRow> stateGivenBy(const skill& given) {
    if (!given.getAddStates().empty()) return findRow<StateRow>(given.getAddStates().front());
    for (const int id : given.getBulletId()) {
        if (id <= 0) continue;
        const auto bullet = findRowOrBlank<BulletRow>(id);
        // The first real bullet decides: if it gives no buff, later ones are not asked.
        return bullet->addStateId.empty() ? nullptr : findRow<StateRow>(bullet->addStateId.front());
    }
    return nullptr;
}

void replaceConstants(FormulaValues& values, const FormulaConstants& constants) {
    // The constants of the group before must go first, or a name that the new row lacks would keep
    // its old number. The figure's own values, such as a_str, stay.
    std::erase_if(
        values, [](const auto& named) { return named.first.starts_with("value") || named.first.starts_with("rate"); });
    constants.addTo(values);
}

// False when the skill can have none of that kind.
bool takeConstants(std::string_view groupName, const skillBase& shown, FormulaValues& values) {
    if (groupName == "sk" || groupName == "pa") replaceConstants(values, shown.baseRow().constants);
    if (groupName != "st") return true;
    // A passive skill fails here, which leaves the whole text untranslated. It also makes the cast
    // below valid, as only an active skill gets that far.
    if (shown.isPassive()) return false;
    if (const auto state = stateGivenBy(static_cast<const skill&>(shown))) replaceConstants(values, state->constants);
    return true;
}

// Each value stands as one operand, as in a fight, so that "#valueA#^2" of -5 is 25 here too.
std::optional<std::string> workedOut(std::string_view expression, const FormulaValues& values) {
    std::string sum(expression);
    // The sign on both sides of a name keeps it from matching a part of a longer one.
    for (const auto& [name, value] : values) sum = replaceAll(sum, "#" + name + "#", "(" + decimalText(value) + ")");
    const auto result = EvalFormulaText(sum);
    if (!result) return std::nullopt;
    // A division by zero shows as "inf" or "nan", and a whole number in all its digits.
    const double number = decimal(*result);
    // 12 is shown without a fraction and 12.34 as "12.3".
    const bool whole = !std::isfinite(number) || number == std::floor(number);
    return whole ? decimalText(number) : fmt::format("{:.1f}", number);
}

}  // namespace

skillBase::Inputs skillBase::Inputs::of(const _character& figure) {
    return {.str = figure.getStr(),
            .agi = figure.getAgi(),
            .int_ = figure.getInt(),
            .level = static_cast<double>(figure.getLevel()),
            .loseHp = figure.getLoseHp(),
            .shield = figure.getShield()};
}

std::string skillBase::getIcon() const {
    return fmt::format("{}/{}.png", isPassive() ? "PassiveSkillIcon" : "SkillIcon", baseRow().icon);
}

std::string skillBase::getSkillTypeImage(bool selected) const {
    return fmt::format("newRes/heroHouse/{}{}.png", selected ? "check_" : "", isPassive() ? "passive" : "initiative");
}

FormulaValues skillBase::formulaValues(const std::optional<Inputs>& figure) const {
    FormulaValues values{{"a_slv", getLevel()}};
    baseRow().constants.addTo(values);
    // Without a figure these names are absent, not zero.
    if (figure) {
        values.insert({{"a_str", figure->str},
                       {"a_agi", figure->agi},
                       {"a_int", figure->int_},
                       {"a_lv", figure->level},
                       {"a_losehp", figure->loseHp},
                       {"a_shield", figure->shield}});
    }
    return values;
}

void addPartyBests(FormulaValues& values, const _character& figure) {
    // A best that the figure does not have adds no name at all, so values set earlier stay as they
    // are.
    if (const auto best = figure.getMaxStr()) values["maxStr"] = *best;
    if (const auto best = figure.getMaxAgi()) values["maxAgi"] = *best;
    if (const auto best = figure.getMaxInt()) values["maxInt"] = *best;
}

std::string translateFormula(const _character& figure, std::string_view text, const skillBase& shown) {
    // A text is worked out as if nothing were lost and no shield stood, and the figure's own
    // attributes serve as the party's bests.
    FormulaValues values{
        {"LV", 1}, {"a_losehp", 0}, {"a_shield", 0}, {"a_lv", figure.getLevel()}, {"a_slv", shown.getLevel()}};
    values["a_str"] = values["maxStr"] = figure.getStr();
    values["a_agi"] = values["maxAgi"] = figure.getAgi();
    values["a_int"] = values["maxInt"] = figure.getInt();

    std::string translated;
    std::string_view rest = text;
    while (const auto group = nextGroup(rest)) {
        const auto number =
            takeConstants(group->name, shown, values) ? workedOut(group->expression, values) : std::nullopt;
        // Groups already worked out are thrown away too, so a reader sees either all numbers or
        // the raw text.
        if (!number) return std::string(text);
        // Positions count from the start of the rest, so the plain text before the group is copied
        // before the rest is cut. "A (sk=(2*3)) B" becomes "A 6 B".
        translated.append(rest.substr(0, group->begin)).append(*number);
        rest.remove_prefix(group->end);
    }
    return translated.append(rest);
}

}  // namespace tess
