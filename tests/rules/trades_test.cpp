/*
 * Checks the prices and fees of exchanges, and the limit on feeding a hero, against small tables
 * of numbers.
 */
#include <gtest/gtest.h>

#include "rules/energy_items.h"
#include "rules/trades.h"
#include "tests/support/tables.h"

namespace tess {
namespace {

TEST(Exchanges, WhatIsPaidCoversTheValueAskedAndTheFeeIgnoresTheCount) {
    TestTables tables({{"Resources", "{id=101,rarity=3}, {id=102,rarity=4}, {id=103,rarity=5}"},
                       {"SystemPar", R"({id="exchangeValue", par=20})"}});
    struct Case {
        ItemCount asked;
        int paidId, paid;
    };
    // Rarity is the value of one piece and the price rounds up: 10 of rarity 3 are worth 30, which
    // takes 8 of rarity 4 (7.5) or 6 of rarity 5.
    const Case cases[] = {{.asked = {101, 10}, .paidId = 102, .paid = 8},
                          {.asked = {101, 10}, .paidId = 103, .paid = 6},
                          {.asked = {103, 4}, .paidId = 101, .paid = 7},
                          {.asked = {102, 1}, .paidId = 102, .paid = 1}};
    for (const Case& test : cases) {
        EXPECT_EQ(exchangePrice(test.asked, test.paidId), test.paid)
            << test.asked.num << " of " << test.asked.resourceId;
    }
    // The fee is rarity times the table's exchangeValue: 3 * 20 and 5 * 20.
    EXPECT_EQ(exchangeFee(101), 60);
    EXPECT_EQ(exchangeFee(103), 100);
}

TEST(EnergyItems, AHeroTakesUpToFiveMoreThanAFullStomach) {
    // The sum may reach 105 and no more, however empty the hero was before.
    const std::tuple<double, double, bool> cases[] = {
        {90, 15, true}, {90, 16, false}, {100, 5, true}, {100, 6, false}, {0, 105, true}};
    for (const auto& [energy, restored, taken] : cases) {
        EXPECT_EQ(hasRoomForEnergy(energy, restored), taken) << energy << " + " << restored;
    }
}

}  // namespace
}  // namespace tess
