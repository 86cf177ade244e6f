/*
 * Fills the skill, passive skill and state rows from table records. A single fromValue covers a
 * row's own field list, so skillFrom and StateRow::from read the same record again for the parts
 * outside it.
 */
#include "rules/rows/skill_rows.h"

namespace tess {
namespace {

template <class Row>
Row skillFrom(const Value& record) {
    Row row = fromValue<Row>(record);
    readValue<SkillBaseRow>(record, row);
    readValue(record, row.constants);
    return row;
}

}  // namespace

void FormulaConstants::addTo(FormulaValues& values) const {
    const std::pair<const char*, std::optional<double>> named[] = {{"valueA", valueA}, {"valueB", valueB},
                                                                   {"valueC", valueC}, {"rateA", rateA},
                                                                   {"rateB", rateB},   {"rateC", rateC}};
    for (const auto& [name, number] : named) {
        // An unset number leaves the entry of that name as it was, and a set one replaces it.
        if (number) values[name] = *number;
    }
}

SkillRow SkillRow::from(const Value& row) {
    return skillFrom<SkillRow>(row);
}

PassiveSkillRow PassiveSkillRow::from(const Value& row) {
    return skillFrom<PassiveSkillRow>(row);
}

StateRow StateRow::from(const Value& row) {
    StateRow state = fromValue<StateRow>(row);
    readValue(row, state.constants);
    return state;
}

}  // namespace tess
