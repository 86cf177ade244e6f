/*
 * Checks how a book row turns its condition into a text and a target, with one hero in the table
 * so that both a known and an unknown id can be asked for.
 */
#include "rules/rows/story_book_rows.h"

#include <gtest/gtest.h>

#include "tests/support/tables.h"

namespace tess {
namespace {

TEST(StoryBookRows, AnyConditionOfAnExpressionIsSafeToShow) {
    TestTables tables({{"Heros", R"({heroId=12, name="Shun"})"}});
    const struct {
        int type;
        std::vector<double> config;
        std::string tips, text;
        // Progress of 2 against the target: 2 of 4 is 50, and a target of 0 gives 0 instead of a
        // division by zero.
        double percentAtTwo;
    } cases[] = {{5, {12, 4}, "%s to %d", "Shun to 4", 50},
                 {7, {5}, "%d times", "5 times", 40},
                 {3, {99, 0}, "Meet %s", "Meet ???", 0},
                 {4, {}, "%s %n 100%", "%s %n 100%", 0}};
    for (const auto& [type, config, tips, text, percentAtTwo] : cases) {
        const BrowRow brow{.browObtainType = Milestone{type}, .browConfig = config, .Tips = tips};
        EXPECT_EQ(brow.conditionText(), text);
        EXPECT_EQ(percentOf(2, brow.target()), percentAtTwo) << tips;
    }
}

}  // namespace
}  // namespace tess
