/*
 * Feeds the lookups small tables and checks which row each picks, how lists are sorted and what
 * comes back when nothing matches. The rows are given out of order, doubled or with fields left
 * out, because those cases decide the result. The last test sorts heroes for the book without a
 * table.
 */
#include <gmock/gmock.h>

#include "data/constants/hero_tasks.h"
#include "data/tables.h"
#include "rules/lookups/figures.h"
#include "rules/lookups/items.h"
#include "rules/lookups/progress.h"
#include "rules/lookups/story_book.h"
#include "rules/rows/figure_rows.h"
#include "tests/support/tables.h"

namespace tess {
namespace {

using testing::ElementsAre;

// Reduces rows to one integer field, so a whole list can be compared by its order.
std::vector<int> column(const std::vector<Value>& rows, std::string_view name) {
    return Value(rows).map([&](const Value& row) { return row[name].integer(); });
}

TEST(Lookups, Figures) {
    TestTables tables({{"Avatar", "{Id=1,avatarFace={3}}"},
                       {"AvatarHair", "{Id=4,headImgs={1,2}}, {Id=5,headImgs={2,7}}"},
                       {"HeroSays", "{code='go',wordTypeId=2,wordids={10}}, {code='go',wordTypeId='2',wordids={11}}"},
                       {"Hero_upstar", "{heroquality='R',starLevel='2',star_cost={5}}"},
                       {"SkillUp", "{quality='R',level=2,cost={{n=9}}}, {quality='N',level=2,cost={{n=4},{n=1}}}"},
                       {"Soldiers", "{soldierId=100,summonMaxNumber=3}"}});
    EXPECT_EQ(GetAvatar(1)["avatarFaceString"], "03");
    EXPECT_EQ(GetAvatar(2), Value::record());
    // Head 2 belongs to both hairs and the first row wins, giving 4. Head 9 belongs to neither and
    // falls back to 1.
    EXPECT_THAT((std::array{GetAvatarHairByHead(2), GetAvatarHairByHead(7), GetAvatarHairByHead(9)}),
                ElementsAre(4, 5, 1));
    // Type 2 matches as a number and as text, and here the later row wins, giving 11. No match
    // gives 0.
    EXPECT_THAT((std::array{GetHeroSays("go", 2), GetHeroSays("go", 3)}), ElementsAre(11, 0));
    // The cost is read from the row of the next star: a hero at star 1 pays what row 2 asks, and
    // at star 2 there is no row 3, so the list is empty. Gold works the same way, with 9 and then
    // 0.
    EXPECT_EQ(GetUpSatrGoods(1, "R"), Value::list({5}));
    EXPECT_EQ(GetUpSatrGoods(2, "R"), Value::list());
    EXPECT_THAT((std::array{GetUpCostGold("", 1), GetUpCostGold("R", 1), GetUpCostGold("R", 2)}), ElementsAre(4, 9, 0));
    EXPECT_THAT((std::array{GetMaxSummonNumber(0), GetMaxSummonNumber(100), GetMaxSummonNumber(1)}),
                ElementsAre(2, 3, 0));
}

TEST(Lookups, AHeroQualityGivenAsTheNumberFourIsR) {
    TestTables tables({{"Heros", "{heroId=1,quality=4}, {heroId=2,quality='SR'}, {heroId=3}"}});
    // Text is kept as it stands, and a row without a quality counts as N.
    const std::pair<int, const char*> cases[] = {{1, "R"}, {2, "SR"}, {3, "N"}};
    for (const auto& [heroId, quality] : cases) EXPECT_EQ(findRow<HeroRow>(heroId)->quality, quality) << heroId;
}

TEST(Lookups, RecipesAreSortedAndKeyOrderStopsAtAGap) {
    TestTables tables({{"Resourcetype",
                        "{Id=1,type1=1,unlockGatesId=2,resourceId=1}, {Id=3,type1=1,unlockGatesId=1,resourceId=8},"
                        "{Id=2,type1=1,unlockGatesId=1,resourceId=8}, {Id=4,type1=1,unlockGatesId=1,resourceId=7}"},
                       {"Shop",
                        "{id=3,shopType=1,shopPosition=1}, {id=1,shopType=1,shopPosition=1},"
                        "{id=2,shopType=2,shopPosition=2}, {id=5,shopType=1,shopPosition=3}"}});
    // Sorted by gate, then resource, then Id: 4 has the lowest resource at gate 1, 2 and 3 tie
    // there and go by Id, and 1 waits for gate 2.
    EXPECT_THAT(column(GetResoursInfo()[1], "Id"), ElementsAre(4, 2, 3, 1));
    // Only shop type 1 counts here. Ids 3 and 1 share position 1 and the first in the file stays;
    // position 2 is missing from this type, so id 5 at position 3 is never reached.
    EXPECT_EQ(GetShop().size(), 1);
    EXPECT_EQ(GetShop()[1]["id"], 3);
}

TEST(Lookups, ProgressAndStories) {
    TestTables tables(
        {{"Titles", "{level=1,bloodLevel=4,blastLevel=1}, {level=2,blastLevel=2}, {level=3,bloodLevel=9}"},
         {"OnHook", "{id=1,onHookType=2}, {id=2,onHookType=1}"},
         {"Heros", "{heroId=1,showInBook=true}, {heroId=2}"},
         {"HeroStorys",
          "{id=3,heroId=1,nodeId=2,storyId=12}, {id=2,heroId=2,nodeId=1},"
          "{id=1,heroId=1,nodeId=1,progressPercent=0.29}"}});
    // Level 2 has no bloodLevel of its own, so the 4 of level 1 carries over, while its own
    // blastLevel replaces the earlier one.
    EXPECT_EQ(GetBloodLevelAndBlastLevel(2).bloodLevel, 4);
    EXPECT_EQ(GetBloodLevelAndBlastLevel(2).blastLevel, 2);
    EXPECT_THAT(column(GetConfigData(_HERO_TASK_PLAYING), "id"), ElementsAre(2));
    EXPECT_THAT(column(GetStoryAndRareHero(), "heroId"), ElementsAre(1));
    // Given as 3 and then 1, the rows come back in node order, without the other hero's.
    EXPECT_THAT(column(GetHeroStory(1), "id"), ElementsAre(1, 3));
    EXPECT_EQ(GetHeroStoryNode(1, 12)["id"], 3);
    // Asks about the node before node 2, which holds 0.29. In floating point 0.29 * 100 falls just
    // below 29, so cutting off the fraction would give 28. Node 1 has none before it and gives 0.
    EXPECT_EQ(GetLastNodePercent(1, 2), 29);
    EXPECT_EQ(GetLastNodePercent(1, 1), 0);
}

TEST(Lookups, TheBookListsJoinedHeroesThenStoryHeroesByStory) {
    struct Entry {
        int heroId;
        bool story = false;
        int storyId = 0;
    };
    // 7 and 3 have joined; 9, 4 and 8 have stories of their own; a plain hero's storyId does not count.
    const Entry entries[] = {{2, false, 5}, {9, true, 20}, {7, true, 1}, {6}, {4, true, 20}, {3}, {8, true, 10}};
    std::vector<Ref<const HeroRow>> heroes;
    for (const auto& [heroId, story, storyId] : entries) {
        auto row = std::make_shared<HeroRow>();
        row->heroId = heroId;
        row->cType = story ? _CTYPE_STORY : _CTYPE_NORMAL_HERO;
        row->storyId = storyId;
        heroes.push_back(row);
    }
    sortForBook(heroes, [](int heroId) { return heroId == 7 || heroId == 3; });
    std::vector<int> order;
    for (const auto& hero : heroes) order.push_back(hero->heroId);
    // The joined 3 and 7 go by id, so the storyId of 7 plays no part. Of the story heroes 8 leads
    // with story 10, then 4 and 9 share story 20 and go by id. The plain 2 and 6 come last.
    EXPECT_THAT(order, ElementsAre(3, 7, 8, 4, 9, 2, 6));
}

}  // namespace
}  // namespace tess
