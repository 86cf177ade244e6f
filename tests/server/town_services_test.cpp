/*
 * Covers the paid and timed services of the town: well, meals, lessons, battles for sale, furnace,
 * melting and exchange orders, and checks the recipe tables by themselves. A test stocks the
 * player through change or give, sends requests and compares the answer's code with what is then
 * held. Refusals mostly come first, so the success after them also shows that they took nothing.
 * Expected sums rest on a new player's 200 diamonds and 2000 gold.
 */
#include "rules/rows/town_rows.h"
#include "rules/trades.h"
#include "server/player/player.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

struct TownServices : ServerTest {
    const Login ann = newPlayer("Ann");

    void change(const std::function<void(Player&)>& work) {
        edit(ann, [&](Call& call) { work(call.player()); });
    }
    int held(int id) {
        int count = 0;
        change([&](Player& player) { count = player.count(id); });
        return count;
    }
    void give(ItemCounts items) {
        change([&](Player& player) { player.give(items); });
    }
    int firstHero() {
        int id = 0;
        change([&](Player& player) { id = player.heroes.front().id; });
        return id;
    }
    Value code(const std::string& mod, const std::string& act, Fields fields = {}) {
        return send(ann, mod, act, fields)["code"];
    }
    // More than a look: the poll is what turns the time gone by into gifts that can be taken.
    ItemCounts poll() { return fromValue<ItemCounts>(send(ann, "Events", "refreshRewards")["pmwDB"]); }
};

TEST_F(TownServices, TheWellGivesOnlyWhatAPollHasShown) {
    pass(1300);
    // Enough time has passed for two gifts, but no poll has brought them out yet.
    EXPECT_EQ(code("MagicWater", "takeMagicWaterReward"), "Err_WellIsEmpty");
    const ItemCounts gifts = poll();
    ASSERT_EQ(gifts.size(), 2);
    // No time lies between the polls, so the second must not add or reroll gifts.
    EXPECT_EQ(poll(), gifts);

    const int before = held(gifts[0].resourceId);
    // The 500 fits a gift every 600 seconds: 1300 is two of them and 100 more, which leaves 500 to
    // wait.
    EXPECT_EQ(dataOf(ann, "MagicWater", "takeMagicWaterReward", {{"count", 1}})["rewardTime"], 500);
    EXPECT_EQ(held(gifts[0].resourceId), before + gifts[0].num);
    EXPECT_EQ(poll(), ItemCounts{gifts[1]});
    // However long the wait, the gifts stop at the configured most.
    pass(1'000'000);
    EXPECT_EQ(poll().size(), systemPar("magicWaterMostGifts"));
}

TEST_F(TownServices, FeedingCarriesPurityOverUntilTheWellIsFull) {
    give({{702, 999}});
    // The player has been given 702 and not 701, while gold is refused as no food for the well at
    // all.
    EXPECT_EQ(code("MagicWater", "magicWaterLevelUp", {{"resourceId", 701}}), "Err_NotEnoughItems");
    EXPECT_EQ(code("MagicWater", "magicWaterLevelUp", {{"resourceId", kGoldId}}), kBadRequest);
    const Value well = dataOf(ann, "MagicWater", "magicWaterLevelUp", {{"resourceId", 702}});
    EXPECT_EQ(well["level"], 2);
    // What was fed beyond the need of level 2 counts towards the next.
    EXPECT_EQ(well["exp"], 20);

    Value last;
    while ((last = code("MagicWater", "magicWaterLevelUp", {{"resourceId", 702}})) == "success") continue;
    // The loop stops at the first refusal, and this one shows that the well was full before the
    // 999 pieces ran out.
    EXPECT_EQ(last, "Err_WellIsPure");
}

TEST_F(TownServices, AMealFeedsEachHeroOnceAndThenHasToWait) {
    const int id = firstHero();
    // Low enough that the gain of a meal is seen in full.
    change([&](Player& player) { player.hero(id).energy = 10; });
    const auto eat = [&](std::vector<int> seats) {
        return code("Heros", "heroEat", {{"playerHeroIdList", toValue(seats)}});
    };
    EXPECT_EQ(eat({0, 0, 0, 0}), kBadRequest);
    // The hero sits in two seats but is fed once, from 10 to 40.
    EXPECT_EQ(eat({id, id, 0, 0}), "success");
    change([&](Player& player) { EXPECT_EQ(player.hero(id).energy, 40); });
    EXPECT_EQ(eat({id, 0, 0, 0}), "Err_Hero_Eat_CD");
    // With the meal above these make three; after that waiting another 900 seconds no longer
    // helps.
    for (const auto expected : {"success", "success", "Err_NoMealsLeft"}) {
        pass(900);
        EXPECT_EQ(eat({id, 0, 0, 0}), expected);
    }
}

TEST_F(TownServices, ALessonTakesTimeEnergyAndEssence) {
    const int id = firstHero();
    // A lesson takes 360 of this time, so 719 allows one and leaves 359, a single unit short of
    // the next.
    change([&](Player& player) { player.hero(id).totalTrainTime = 719; });
    const auto learn = [&](int type) {
        return send(ann, "Heros", "heroHangUpCostByType",
                    {{"playerHeroId", id}, {"onHookType", type}, {"onHookTypeId", 1}});
    };
    // The time was gathered in training, and playing has its own account, which is empty.
    EXPECT_EQ(learn(OnHookRow::kPlaying)["code"], "Err_NotEnoughIdleTime");
    const auto hero = fromValue<HeroRecord>(learn(OnHookRow::kTraining)["data"]);
    EXPECT_EQ(hero.totalTrainTime, 359);
    EXPECT_EQ(hero.energy, 97);
    // (1 / 6 * 10000 + 500) * 0.1 / 8, rounded up.
    EXPECT_EQ(hero.exp, 28);
    EXPECT_EQ(hero.loyalvalues, systemPar("GracesFromHire") + 3) << "training is its hobby";
    change([](Player& player) { EXPECT_EQ(player.profile.expEssence, 29); });
    EXPECT_EQ(learn(OnHookRow::kTraining)["code"], "Err_NotEnoughIdleTime");
}

TEST_F(TownServices, OnlySoManyBattlesAreForSale) {
    EXPECT_EQ(code("Events", "buyBattleNum", {{"eventCountId", 4}}), kBadRequest) << "not open at level 1";
    change([](Player& player) { player.addExp(1e6); });
    // Two are sold for 60 diamonds together; the third is refused although 140 are left.
    for (const auto expected : {"success", "success", "Err_NoBattlesForSale"})
        EXPECT_EQ(code("Events", "buyBattleNum", {{"eventCountId", 4}}), expected);
    EXPECT_EQ(held(kCoinId), 140);
}

TEST_F(TownServices, AHotFurnaceForgesTheBestAndCools) {
    const auto forge = [&](int id) { return send(ann, "Resources", "alchimie", {{"alchimieType", 2}, {"id", id}}); };
    EXPECT_EQ(forge(101)["code"], "Err_NotEnoughItems");
    change([](Player& player) {
        player.addExp(1e6);
        player.profile.temperature = 100;
        // Gives the goods for one forging, which the refusal of the locked recipe must not use up.
        for (const auto [rid, n] : productOf(RecipeKind::Equipment, 105).cost) player.give(rid, n);
    });
    EXPECT_EQ(forge(105)["code"], "Err_RecipeLocked");
    change([](Player& player) { player.profile.finishedGates = "|9*0*0"; });

    const Value data = forge(105)["data"];
    EXPECT_EQ(data["temperature"], 90);
    // At a temperature of 100 the attribute comes out at the top of its range, and the forging
    // cools the furnace by 10.
    EXPECT_EQ(fromValue<EquipmentRecord>(data["playerEquipment"]).baseAttr["at"],
              productOf(RecipeKind::Equipment, 105).baseAttr_max["at"]);
    // Forging such a piece also leaves a message that carries the player's name.
    change([](Player& player) { EXPECT_EQ(player.messages.back().Tname, "Ann"); });
}

TEST_F(TownServices, MeltingTakesAllFiveOrNothing) {
    const auto melt = [&](std::vector<MeltGoods> goods) {
        return send(ann, "Resources", "meltingResource", {{"resData", toValue(goods)}});
    };
    const MeltGoods pearl{.type = _RDATA_TYPE_ITEM, .resourceId = 702},
        sword{.type = _RDATA_TYPE_EQUIP, .playerEquipmentId = 1};
    // Four pearls, one short of five, so that the second melt fails on the count held and the last
    // can use them up.
    give({{702, 4}});
    EXPECT_EQ(melt({pearl, pearl, pearl, pearl})["code"], kBadRequest);
    EXPECT_EQ(melt({pearl, pearl, pearl, pearl, pearl})["code"], "Err_NotEnoughItems");
    // The piece with id 1 exists but is named twice, and it cannot be melted a second time.
    EXPECT_EQ(melt({pearl, pearl, pearl, sword, sword})["code"], "Err_NoSuchEquipment");
    EXPECT_EQ(melt({pearl, pearl, pearl, pearl, {.type = _RDATA_TYPE_ITEM, .resourceId = kGoldId}})["code"],
              "Err_CannotMelt");
    // The same pearls and sword still serve here, so the refused melts took none of them.
    EXPECT_EQ(fromValue<ItemCounts>(melt({pearl, pearl, pearl, pearl, sword})["data"]),
              (ItemCounts{{711, 4}, {712, 4}}));
    EXPECT_EQ(held(702), 0);
}

TEST_F(TownServices, AnOrderHoldsItsGoodsAndKeepsTheFee) {
    give({{721, 20}});
    const auto post = [&](int asked, int paid) {
        return code("Player", "chatExchangeGoods",
                    {{"getGoodsId", 701}, {"getGoodsNum", asked}, {"costGoodsId", 721}, {"costGoodsNum", paid}});
    };
    EXPECT_EQ(post(0, 0), kBadRequest);
    // Ten pieces asked are worth 50 points, and 50 / 4 = 12.5, so 12 are too few and 13 are
    // accepted.
    EXPECT_EQ(post(10, 12), kBadRequest) << "50 points at 4 apiece";
    EXPECT_EQ(post(10, 13), "success");
    // Two pieces would be enough for this one, so it is refused because an order already stands.
    EXPECT_EQ(post(1, 2), "Err_OrderStands");
    // The 13 offered leave the bag at once, 23 - 13 = 10, and come back when the order is
    // cancelled.
    EXPECT_EQ(held(721), 10);
    EXPECT_EQ(dataOf(ann, "Player", "getMyOrdersInfo")["costNum"], 13);

    EXPECT_EQ(dataOf(ann, "Player", "cancelOrder")["num"], 13);
    // A second cancel finds no order and returns nothing, so the goods cannot come back twice.
    EXPECT_TRUE(dataOf(ann, "Player", "cancelOrder").absent());
    EXPECT_EQ(held(721), 23);
    // The fee of 50 gold is not returned.
    EXPECT_EQ(held(kGoldId), 1950);
}

TEST(Recipes, EveryCategoryBeginsAtOneAndEveryCostHasAPlace) {
    for (const RecipeKind kind : {RecipeKind::Item, RecipeKind::Equipment}) {
        // Stops here on an empty book, with which the loops below would pass without checking
        // anything.
        ASSERT_FALSE(recipeBook(kind).empty());
        for (const auto& [type1, category] : recipeBook(kind)) {
            EXPECT_TRUE(category.contains(1)) << type1;
            for (const auto& [type2, recipes] : category) {
                for (const Recipe& recipe : recipes) {
                    const size_t costs = productOf(kind, recipe.productId()).cost.size();
                    EXPECT_TRUE(1 <= costs && costs <= 6) << recipe.productId();
                }
            }
        }
    }
}

}  // namespace
}  // namespace tess::server
