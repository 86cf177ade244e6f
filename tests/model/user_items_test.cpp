/*
 * Tests what the player owns: resource stacks, battle items, equipment, rewards and shop trades.
 * The fixture fills the tables that say how large a stack may grow and what an item is for; the
 * tests then change `User` through `logIn`, `addResource` and similar calls and read the result
 * back. The battle item choice also lives in `store()`, so it outlasts a single call and can be
 * set by hand.
 */
#include "data/texts.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/reward.h"
#include "model/player/shop_item.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Its row has maxNumber=100, so amounts above 100 spread over several stacks.
constexpr int kOre = 10;

class UserItems : public UserTest {
protected:
    UserItems() {
        tables.put("Resources", R"({id=1, resourceName="Gold"}, {id=10, resourceName="Ore", maxNumber=100, icon=3},
            {id=20, feelingValue=5, maxNumber=10}, {id=21, feelingValue=5},
            {id=31, useForSkillId=1, maxNumber=10}, {id=32, useForSkillId=2}, {id=33, useForSkillId=1},
            {id=34, useForSkillId=1}, {id=35, useForSkillId=1})");
        // Resource 32 serves skill 2, which asks for level 2. That is why the battle item test
        // expects 32 to be passed over.
        tables.put("Skills", "{id=1, requireLevel=1}, {id=2, requireLevel=2}");
        tables.put("Equipments", R"({equipmentId=10, name="Cap", icon=9, jobTypes={2, 99, 5}},
                                    {equipmentId=11, jobTypes={1, 2, 3, 4, 5, 6, 7, 8}})");
    }

    static std::vector<int> each(const _user::Stacks& stacks, int (Item::*what)() const) {
        std::vector<int> answers;
        for (const auto& stack : stacks) answers.push_back((*stack.*what)());
        return answers;
    }
    static std::vector<int> counts() { return each(User->getResources(), &Item::getNum); }
};

TEST_F(UserItems, StacksFillSplitAndEmptySmallestFirst) {
    // Gains top up the open stack first: 50 + 30 + 30 gives 100 and a new 10. Losses start at the
    // smallest: 120 uses up the 50 and takes 70 from a 100, leaving 30. A stack at zero
    // disappears, and taking more than is held leaves nothing instead of a negative count.
    const struct {
        std::vector<int> changes, left;
    } cases[] = {{{250}, {100, 100, 50}},
                 {{250, 30}, {100, 100, 80}},
                 {{250, 30, 30}, {100, 100, 100, 10}},
                 {{250, -120}, {30, 100}},
                 {{250, -50}, {100, 100}},
                 {{250, -999}, {}},
                 {{-5}, {}}};
    for (const auto& [changes, left] : cases) {
        logIn("{}");
        for (const int change : changes) {
            // Both arms of a conditional must agree in type, so the result of `addResource` is
            // cast to void to match `decreaseResource`.
            change > 0 ? void(User->addResource(kOre, change)) : User->decreaseResource(kOre, -change);
        }
        EXPECT_EQ(counts(), left) << testing::PrintToString(changes);
    }
}

TEST_F(UserItems, APriceIsMetByAllStacksTogether) {
    User->addResource(kOre, 250);
    EXPECT_TRUE(User->isEnough(kOre, 250));
    EXPECT_FALSE(User->hasResource(kOre, 251));
    EXPECT_EQ(User->getResourceById(kOre)->getStackIndex(), 3);
}

TEST_F(UserItems, AHugeGainMakesAHundredStacksAndNeverWraps) {
    // At 100 per stack this would need 20,000,000 stacks. The count stops at 100 for ore, plus one
    // for gold, while the ore total stays exact. Gold is given twice, 4,000,000,000 in sum, which
    // is more than a 32-bit int can hold.
    User->addResource(kOre, 2'000'000'000);
    User->addResource(kGoldId, 2'000'000'000, {{kGoldId, 2'000'000'000}});
    EXPECT_EQ(counts().size(), 101u);
    EXPECT_EQ(User->getResourceNum(kOre), 2'000'000'000);
    EXPECT_GT(User->getGold(), 2'000'000'000);
}

TEST_F(UserItems, EmptyDropsAreSkippedAndSplitsKeepTheLock) {
    logIn("{prDB={{resourceId=10, num=90, isLock=1}}}");
    posted.clear();
    // Only the ore counts: the other entries have a zero amount, no id or a negative amount. 90 +
    // 20 fills the locked stack and opens a second one of 10, which is locked too. The whole list
    // posts a single refresh.
    User->addResource({{kOre, 20}, {20, 0}, {0, 5}, {21, -1}});
    EXPECT_THAT(counts(), ElementsAre(100, 10));
    EXPECT_TRUE(User->getResources().back()->getLock());
    EXPECT_THAT(posted, ElementsAre(Posted{EVENT_REFRESH_RESOURCES, {}}));
}

TEST_F(UserItems, EachGiftIsListedOnce) {
    // 25 pieces with a limit of 10 make three stacks of resource 20, but the gift list must name
    // it once. Ore has no feelingValue and stays out.
    User->addResource({{20, 25}, {21, 1}, {kOre, 1}});
    EXPECT_THAT(each(User->getResourceInFeeling(), &Item::getId), ElementsAre(20, 21));
}

TEST_F(UserItems, BattleItemsAreChosenByThemselvesUntilThePlayerChooses) {
    const auto chosen = [] { return each(User->getBattleItems(), &Item::getId); };
    User->addResource({{31, 12}, {32, 1}, {33, 1}, {34, 1}, {35, 1}});
    // Two equal calls in a row give different stacks of resource 31, first the 10 and then the 2.
    // Keep them as separate calls; one shared result would fail.
    EXPECT_EQ(User->getBattleItems().front()->getNum(), 10);
    EXPECT_EQ(User->getBattleItems().front()->getNum(), 2);
    EXPECT_THAT(chosen(), ElementsAre(31, 33, 34));

    // With no item to replace, the call changes nothing. The next one puts 35 in the place of 33
    // and keeps the order of the others.
    User->setBattleItems(nullptr, createResource(35));
    EXPECT_FALSE(InSelectItem(*createResource(35)));
    User->setBattleItems(createResource(33), createResource(35));
    EXPECT_EQ(store().getString("selectedItems"), "[31,35,34]");
    User->decreaseResource(31, 12);
    EXPECT_THAT(chosen(), ElementsAre(35, 34));

    // The stored choice names an item that is used up, so the first read is empty and the second
    // chooses afresh. Text that cannot be parsed counts as no choice, and the first read already
    // chooses.
    store().setString("selectedItems", "[31]");
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_THAT(chosen(), ElementsAre(33, 34, 35));
    store().setString("selectedItems", "[31,");
    EXPECT_THAT(chosen(), ElementsAre(33, 34, 35));
}

TEST_F(UserItems, AHeroGetsTheSumOfWhatItWears) {
    logIn(R"({pemDB={
        {playerEquipmentId=1, equipmentId=10, playerHeroId=7, location=0, baseAttr="{at=10,df=-2}",
         extraAttr="{{at=5},{at=2},{df=1}}", specialAttr="{{cr=3}}"},
        {playerEquipmentId="2", equipmentId=10, playerHeroId=7, location=1, baseAttr="{at=", extraAttr="{{at=1}}"},
        {playerEquipmentId=3, equipmentId=10, playerHeroId=7, baseAttr="{at=100}"},
        {playerEquipmentId=4, equipmentId=10, location=2, baseAttr="{at=100}"},
        {playerEquipmentId=0, equipmentId=10}}})");
    // at is 10 + 5 + 2 from piece 1 and 1 from piece 2, whose broken baseAttr adds nothing but
    // does not spoil its extraAttr. df is -2 + 1. Piece 3 names no location while piece 1 holds
    // location 0, and its 100 is left out; piece 4 has no hero.
    EXPECT_THAT(User->getHeroEquipmentAttrs(7), ElementsAre(Pair("at", 18), Pair("cr", 3), Pair("df", -1)));
    EXPECT_THAT(User->getHeroEquipmentAttrs(0), IsEmpty());
    EXPECT_EQ(User->getEquipments().size(), 4u);
}

TEST_F(UserItems, APieceWithoutAnIdNeverTakesARealOnes) {
    const auto real = User->addEquipment({.playerEquipmentId = 2, .equipmentId = 10});
    User->deleteEquipment(User->addEquipment(11)->getId());
    EXPECT_THAT(User->getEquipments(), ElementsAre(real));
}

TEST_F(UserItems, APieceNamesItsJobs) {
    tables.put("Jobs", R"({id=2, jobName="Fighter"}, {id=5, jobName="Mage"})");
    EXPECT_EQ(createEquipment(10)->getJobsName(), "Fighter, Mage");
    // Job 99 has no row and is left out above. Piece 11 lists jobs 1 to 8 and gets one general
    // text, though only 2 and 5 have rows.
    EXPECT_EQ(createEquipment(11)->getJobsName(), L("Txt_EquZY"));
}

TEST_F(UserItems, RewardsDescribeThemselves) {
    logIn(
        R"({prwDB={{playerRewardId=1, resourceId=10, num=4, x=3, y=7}, {playerRewardId=2, resourceId=10, num=1, tType=2, x=4},
                     {playerRewardId=3, drop="{{resourceId=1,num=100},{resourceId=999,num=1}}"},
                     {playerRewardId=4, rewardType=RewardTypeInformation, drop="{{resourceId=1,num=1}}", information="Hm"}}})");
    // A single reward has no leading blank, a drop list has one before its entry, and resource 999
    // is skipped for want of a row. Reward 2 has tType=2, so its resourceId=10 is read as
    // equipment 10, the Cap, and not as ore.
    EXPECT_EQ(User->getRewardItemInfo(1), "Ore ×4");
    EXPECT_EQ(User->getRewardItemInfo(3), " Gold ×100");
    EXPECT_EQ(User->getRewardItemInfo(4), "");
    EXPECT_EQ(User->getRewardByXY(3, 7)->getInfo(), L("rewardInfo2"));
    EXPECT_EQ(User->getRewardById(2)->getInfo(), L("rewardInfo5"));
    EXPECT_EQ(User->getTypeRewards(RewardTypeInformation).at(0)->getInfo(), "Hm");
    EXPECT_EQ(User->getRewardById(1)->getIcon(), "itemicon/3.png");
    EXPECT_EQ(User->getRewardById(2)->getIcon(), "equipment/9.png");
    EXPECT_EQ(User->getRewardById(2)->getRewardItemName(), "Cap");
}

TEST_F(UserItems, AListOfRewardsSetsOneBlankBeforeEachEntry) {
    tables.put("Resources", R"({id=1, resourceName={en="Gold", cn="金币"}, unit="Txt_unit_coin"},
                               {id=10, resourceName={en="Linen", cn="亚麻"}, unit="Txt_unit_piece"})");
    const struct {
        const char* language;
        std::string list;
    } cases[] = {{"en", " Gold ×56 Linen ×2"}, {"cn", " 金币56枚 亚麻2个"}};
    for (const auto& [language, list] : cases) {
        setGameLanguage(language);
        EXPECT_EQ(GetRewardInfoStr({{1, 56}, {999, 1}, {10, 2}}), list) << language;
    }
    // The language is global and would otherwise carry over into later tests.
    setGameLanguage("en");
}

TEST_F(UserItems, ATradeSwapsThePriceForTheGoods) {
    logIn(R"({prDB={{resourceId=1, num=50}}, shopData={{resourceId=10, num=3, tradeForResourceId=1, tradeForNum=20},
                                                       {equipId=10, tradeForResourceId=1, tradeForNum=30}}})");
    User->getShopData()[0]->trade(*User);
    User->getShopData()[1]->trade(*User, EquipmentRecord{.playerEquipmentId = 8, .equipmentId = 10});
    // The prices of 20 and 30 use up the 50 gold, so its stack is gone and only the 3 ore remain.
    EXPECT_THAT(counts(), ElementsAre(3));
    EXPECT_TRUE(User->getEquipmentById(8));
    EXPECT_TRUE(User->getShopData()[0]->isTradeOver());
}

}  // namespace
}  // namespace tess
