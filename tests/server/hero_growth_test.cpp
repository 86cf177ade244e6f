/*
 * Tests how a hero grows by being fed items and by paying for stars. The fixture gives one player
 * a hero with known properties and a few items, sends the requests through the server, and reads
 * the stored hero back to compare it with what was expected. The last test sends nothing and
 * checks the star prices against the hero and item rows.
 */
#include "rules/hero_stars.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/item_rows.h"
#include "server/player/heroes.h"
#include "server/player/player.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

struct HeroGrowth : ServerTest {
    Login ann = newPlayer("Ann");
    int heroId = 0;

    HeroGrowth() {
        edit(ann, [&](Call& call) {
            // Ten in each property is the base from which the tests measure growth.
            heroId = call.player().addHero(HeroRecord{.jobId = 1, .strProp = 10, .agiProp = 10, .intProp = 10}).id;
            call.player().give({{1004, 3}, {1005, 1}});
        });
    }
    Value feed(const char* goods) {
        return send(ann, "Heros", "heroLevelUp", {{"playerHeroId", heroId}, {"goodsList", goods}});
    }
    Value star() { return send(ann, "Heros", "heroLevelStar", {{"playerHeroId", heroId}}); }
    HeroRecord stored() {
        HeroRecord hero;
        edit(ann, [&](Call& call) { hero = call.player().hero(heroId); });
        return hero;
    }
};

TEST_F(HeroGrowth, FeedingTakesTheItemsAndGrowsARandomHero) {
    const Value data = feed("{\n1004=2,\n1005=1}")["data"];
    EXPECT_EQ(data["res"], Value::record({{"1004", 2}, {"1005", 1}}));
    EXPECT_EQ(stored().exp, 700);
    EXPECT_GT(data["propData"]["strProp"].number(), 10);
    EXPECT_EQ(feed("{1005=1}")["code"], "Err_NotEnoughItems");
}

TEST_F(HeroGrowth, UnfitGoodsChangeNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", kBadRequest},          {"{1004=-1}", kBadRequest},     {"{1004=1.5}", kBadRequest},
        {"{1004=1e12}", kBadRequest}, {"{1=5}", "Err_CannotUseItem"}, {"{1004=1,1006=1}", "Err_NotEnoughItems"}};
    for (const auto& [goods, code] : cases) EXPECT_EQ(feed(goods)["code"], code) << goods;
    EXPECT_EQ(stored().exp, 0);
    // This needs all three 1004 that the player was given, so it also shows that the refused
    // "{1004=1,1006=1}" took none of them.
    EXPECT_EQ(feed("{1004=3}")["code"], "success");

    // The 1005 is still held here, so it is the hero's exp that brings the refusal, not a lack of
    // items.
    edit(ann, [&](Call& call) { call.player().hero(heroId).exp = 1e7; });
    EXPECT_EQ(feed("{1005=1}")["code"], "Err_HeroAtHighestLevel");
}

TEST_F(HeroGrowth, StarsArePaidForUpToTheFifth) {
    for (int from = 1; from < kMostStars; ++from) {
        EXPECT_EQ(star()["code"], "Err_NotEnoughItems");
        // Gives the price of this one star; the shortage expected at the next turn of the loop
        // shows that it was spent.
        edit(ann, [&](Call& call) { call.player().give(nextStarCost("", from)); });
        EXPECT_EQ(star()["code"], "success");
    }
    EXPECT_EQ(star()["code"], "Err_HeroAtMostStars");
    EXPECT_EQ(stored().star, kMostStars);
    // Four rises lead from star 1 to star 5, and together they add four times the job's full
    // strength growth, scaled by the rate of quality N, to the first 10.
    EXPECT_NEAR(*stored().strProp, 10 + 4 * findJobType(1)->maxStrGrow * getQualityUpRate("N"), 1e-6);
}

TEST_F(HeroGrowth, EveryHeroHasARealPriceForEveryStar) {
    for (const auto& hero : allRows<HeroRow>()) {
        for (int from = 1; from < kMostStars; ++from) {
            const ItemCounts cost = nextStarCost(hero->cType, from);
            EXPECT_TRUE(!cost.empty() && cost.size() <= 5) << hero->heroId;
            for (const ItemCount& item : cost) EXPECT_TRUE(item.valid() && findRow<ResourceRow>(item.resourceId));
        }
    }
}

}  // namespace
}  // namespace tess::server
