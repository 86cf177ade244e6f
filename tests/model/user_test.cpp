/*
 * Tests account-wide state of `User`: town position, teams, hero stories, levels, battle limits
 * and daily timers. Most tests put rows into `tables` or a record through `logIn`, then change
 * `User` and read the answers. Some values outlast the object: a new `User` for the same account
 * finds its town again, and the current team is remembered across a login.
 */
#include "tests/support/user_test.h"

#include "data/tables.h"

namespace tess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(UserTest, TheTownIsRememberedForEachAccount) {
    EXPECT_EQ(User->townPoint(), (Vec2{300, 1000}));
    logIn("{playerDB={townx=40, towny=50}}");
    // This user has received no record, so the position can only come from what the login saved
    // under "me". "you" has nothing saved and gets the zero point.
    EXPECT_EQ(createUser("me")->townPoint(), (Vec2{40, 50}));
    EXPECT_EQ(createUser("you")->townPoint(), Vec2{});
}

TEST_F(UserTest, ARecordOfRubbishLoadsWhatItCan) {
    // Every shape is put under every list name, including one that no code should know, and the
    // player's good fields must still load. Unusable exp and headImg fall back to level 1 and
    // picture 14.
    for (const char* rubbish :
         {"5", "true", R"("{{")", "{5, true, {}, {{}}}", R"({{id={}, heroList="x", num=1e99}})"}) {
        Value record = literal(R"({playerDB={nickName="Ann", exp="lots", headImg={}, alchemyhelpNum=3}})");
        for (const char* list : {"pemDB", "pcDB", "prDB", "pgDB", "peDB", "ptDB", "prwDB", "pecDB", "pemessDB",
                                 "pteamDB", "shopData", "pshDB", "exploreDrop", "pbrowDB", "unheardOf"}) {
            record.set(list, literal(rubbish));
        }
        User = createUser("me");
        User->setInfo(record);
        EXPECT_EQ(User->getNickName(), "Ann");
        EXPECT_EQ(User->getLevel(), 1);
        EXPECT_EQ(User->getHeadImg(), 14);
        EXPECT_THAT(User->getCurTeam(), ElementsAre(0, 0, 0, 0));
        EXPECT_THAT(User->getResources(), IsEmpty());
        EXPECT_THAT(User->getPotHousHeros(), IsEmpty());
    }
}

TEST_F(UserTest, ThereAreAlwaysSixTeamsAndTheDeviceKnowsTheCurrentOne) {
    const char* record =
        "{pteamDB={{teamIndex=2, heroList={9}}, {teamIndex=2, heroList={5, 6}}, {teamIndex=7, heroList={8}},"
        " {heroList={3}}}}";
    // Chosen before the login on purpose: the choice has to survive it. Of the two records for
    // team 2 the later one wins and is filled up to four places. Team 6 is created blank, team 7
    // stays as sent, and the record without a teamIndex is dropped.
    User->setCurTeam(2);
    logIn(record);
    EXPECT_THAT(User->getCurTeam(), ElementsAre(5, 6, 0, 0));
    EXPECT_THAT(User->getTeams()[6], ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(User->getTeams()[7], ElementsAre(8));
    EXPECT_FALSE(User->getTeams().contains(0));
    User->setCurTeam(9);
    EXPECT_THAT(User->getCurTeam(), IsEmpty());
}

TEST_F(UserTest, OneHeroStoryRunsAtATime) {
    logIn("{pshDB={{heroId=1, nodeId=1}, {heroId=1, nodeId=2, storying=1}, {heroId=2, nodeId=1}}}");
    // The call answers whether another hero's story is running. Hero 1 has node 2 in progress, so
    // the answer is true for hero 2 and false for hero 1 itself.
    EXPECT_TRUE(User->checkStoryHeroStoring(2));
    EXPECT_FALSE(User->checkStoryHeroStoring(1));
    EXPECT_TRUE(User->checkStoryHeroNodeIsDoing(1, 2));
    EXPECT_FALSE(User->checkStoryHeroNodeIsDoing(1, 1));
    EXPECT_EQ(User->getStoryHeroDataByheroID(1).size(), 2u);
}

TEST_F(UserTest, ExperienceBringsLevelsAndTitles) {
    tables.put("Levelup_config", "{id=1, levelType=0, startLevel=1, endLevel=50, kn=0, bn=100}");
    tables.put("Titles",
               R"({level=3, titleName="Third", maxExporeNum=2}, {level=4, titleName="Fourth", maxExporeNum=3})");
    int gains = 0, levelUps = 0;
    User->onExpGained = [&] { ++gains; };
    User->onLevelUp = [&] { ++levelUps; };

    // 0 and -5 are ignored, so only one gain is reported. 100 exp fills level 1 to 100 percent
    // without leaving it.
    for (const double exp : {0, -5, 100}) User->addExp(exp);
    EXPECT_EQ(std::pair(gains, levelUps), std::pair(1, 0));
    EXPECT_EQ(User->getCurrentExpPercent().percent, 100);
    EXPECT_EQ(User->getMaxExploreTaskNumber(), 1);
    EXPECT_EQ(User->getLastMetallurgyLevel(), 1);

    // The total is now 301: three levels of 100 and 1 left over, which is level 4 at 1 percent.
    // The three levels are reported by one `onLevelUp` call.
    User->addExp(201);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(User->getCurrentExpPercent().percent, 1);
    EXPECT_EQ(User->getLastTitle() + User->getTitle(), "ThirdFourth");
    EXPECT_EQ(User->getTitleIcon(), "lvImg/2.png");
    // The 2 matches maxExporeNum in the row of level 3, not the 3 in the row of level 4.
    EXPECT_EQ(User->getMaxExploreTaskNumber(), 2);
}

TEST_F(UserTest, BattlesAreLimitedUntilMoreAreBought) {
    tables.put("Eventcount", "{id=1, gateType=1, eventLimit=5}, {id=2, gateType=2, eventLimit=0}");
    logIn("{pecDB={{id=9, eventCountId=1, battleNum=5}}}");
    // 5 battles of 5 leave none. One bought battle raises the limit to 6, and the sixth battle
    // uses it up.
    EXPECT_FALSE(User->checkBattleNum(_GATETYPE_NEST));
    User->updateEventCountBuyNum(_GATETYPE_NEST);
    EXPECT_TRUE(User->checkBattleNum(_GATETYPE_NEST));
    User->updateEventCountBattleNum(_GATETYPE_NEST, BattleCount{.id = 9, .battleNum = 6, .buyNum = 1});
    EXPECT_FALSE(User->checkBattleNum(_GATETYPE_NEST));

    User->updateEventCountBattleNum(_GATETYPE_NORMAL, BattleCount{.id = 3, .battleNum = 6});
    EXPECT_TRUE(User->checkBattleNum(_GATETYPE_NORMAL));
    EXPECT_TRUE(User->checkBattleNum(_GATETYPE_ENEMYCASTLE));
}

TEST_F(UserTest, MealsAndOffersGoStale) {
    EXPECT_FALSE(User->haveEatedToday());
    EXPECT_TRUE(User->isShopNew());
    User->setEat();
    User->setShopData({{.startTime = GetFixedClientTime()}});
    EXPECT_EQ(User->getLeftEatTime(), systemPar("DailyEatNumber") - 1);
    EXPECT_FALSE(User->isShopNew());
    // One second short of a day the meal still counts, although the offers are already stale. At
    // 86400 seconds the meal lapses as well.
    SysTime += 86399;
    EXPECT_TRUE(User->haveEatedToday() && User->isShopNew());
    SysTime += 1;
    EXPECT_FALSE(User->haveEatedToday());
}

}  // namespace
}  // namespace tess
