/*
 * Works out what the tavern charges for heroes and what a dismissed one leaves.
 */
#include "rules/tavern.h"

#include "data/numbers.h"
#include "data/tables.h"
#include "rules/attribute_formulas.h"
#include "rules/rows/figure_rows.h"

namespace tess {

int callPrice() {
    return toInt(GetSystemPar("PartyPrice").value_or(88));
}

int hireFee(int heroId, int level, int star) {
    const auto row = findRow<HeroRow>(heroId);
    // An id without a row, such as 0, starts from the common price; level and star count either
    // way.
    return roundToInt(hirePrice(row ? row->hirePrice : systemPar("NormalHeroInitPrice"), level, star));
}

ItemCounts partingGiftOf(int heroId) {
    const auto row = findRow<HeroRow>(heroId);
    // Without a row the gift is a single item set by the system parameters.
    if (!row) return {{toInt(systemPar("dismissDisplayId")), toInt(systemPar("dismissDisplayNum"))}};
    ItemCounts gift;
    for (const auto [resourceId, count] : row->dismissDisplay) gift.push_back({resourceId, count});
    return gift;
}

}  // namespace tess
