/*
 * Fills the rows of heroes, soldiers and job types from flat table records. Each of their `from`
 * methods goes over the same record several times, once for each part that lists its own columns.
 * Heroes and soldiers begin with the passes they share.
 */
#include "rules/rows/figure_rows.h"

#include "data/tables.h"

namespace tess {
namespace {

// Each part takes its own columns from the one flat row.
template <class... Parts>
void readColumns(const Value& row, Parts&... parts) {
    (readValue(row, parts), ...);
}

// Taking the figure as a FigureRow selects the shared list of columns, which the lists of heroes
// and soldiers leave out.
void readSharedColumns(const Value& row, FigureRow& figure) {
    readColumns(row, figure, figure.attributes, figure.strikeEffect);
}

}  // namespace

SoundChoice SoundChoice::from(const Value& names) {
    SoundChoice choice{names.isRecord() ? names.texts() : std::vector{names.text()}};
    std::erase(choice, "");
    return choice;
}

SummonShares SummonShares::from(const Value& list) {
    constexpr double kUsualShare = 0.5;
    // Without a list both shares stay 0, while {0.3} gives 0.3 and 0.5.
    if (!list.isRecord()) return {};
    return {.at = list[1].number(kUsualShare), .mhp = list[2].number(kUsualShare)};
}

HeroRow HeroRow::from(const Value& row) {
    // Some rows give the quality as a number, and 4 stands for R.
    constexpr double kNumberForR = 4;
    HeroRow hero;
    readSharedColumns(row, hero);
    readColumns(row, hero, hero.likes);
    // This has to follow the reading of the columns, which sets `quality` too.
    if (row["quality"] == Value(kNumberForR)) hero.quality = std::string("R");
    return hero;
}

SoldierRow SoldierRow::from(const Value& row) {
    SoldierRow soldier;
    readSharedColumns(row, soldier);
    readColumns(row, soldier);
    return soldier;
}

JobTypeRow JobTypeRow::from(const Value& row) {
    JobTypeRow type;
    readColumns(row, type, type.strikeEffect, type.attributes, type.likes);
    return type;
}

Ref<const JobTypeRow> findJobType(int jobType) {
    return findRow<JobTypeRow>("jobType", jobType);
}

}  // namespace tess
