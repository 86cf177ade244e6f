/*
 * Follows heroes through activities, dismissal and the visit to the tavern. The fixture notes the
 * ids of the starting heroes in their order, and tests give each of them a separate case by
 * setting energy or taskState directly. Time runs through pass, and an activity that is over is
 * settled when the hero is next dealt with.
 */
#include "data/literal.h"
#include "server/player/player.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

struct TownLifeTest : ServerTest {
    const Login ann = newPlayer("Ann");
    std::vector<int> ids;

    TownLifeTest() {
        edit(ann, [&](Call& call) {
            for (const HeroRecord& hero : call.player().heroes) ids.push_back(hero.id);
        });
    }
    Value act(int id, int activity) {
        return send(ann, "Heros", "heroAct", {{"playerHeroId", id}, {"heroAct", activity}});
    }
    Value ask(const std::string& what, int id) { return send(ann, "Heros", what, {{"playerHeroId", id}}); }
    void change(int id, const std::function<void(HeroRecord&)>& work) {
        edit(ann, [&](Call& call) { work(*call.player().findHero(id)); });
    }
};

TEST_F(TownLifeTest, AnActivityCostsEnergyEndsByItselfAndCoolsDown) {
    const Value first = act(ids[0], _HERO_TASK_PLAYING)["pcDB"];
    EXPECT_EQ(first["energy"], 97);
    // Time is credited when the activity ends, not when it begins.
    EXPECT_EQ(first["totalPlayTime"], 0);
    EXPECT_EQ(act(ids[0], _HERO_TASK_TRAINING)["code"], "HeroIsBusy");
    // The play is over after 90 seconds, so the hero is no longer busy, but it has to wait before
    // playing again.
    pass(90);
    EXPECT_EQ(act(ids[0], _HERO_TASK_PLAYING)["code"], "HeroActInCD");
    pass(240);
    // By now 330 seconds have passed since the start, yet just the 90 of the activity itself are
    // credited.
    EXPECT_EQ(act(ids[0], _HERO_TASK_PLAYING)["pcDB"]["totalPlayTime"], 90);

    change(ids[1], [](HeroRecord& hero) { hero.energy = 2; });
    EXPECT_EQ(act(ids[1], _HERO_TASK_TRAINING)["code"], "HeroIsTired");
    // Rest is open to a tired hero and adds 20 to its 2 energy.
    EXPECT_EQ(act(ids[1], _HERO_TASK_RESTING)["pcDB"]["energy"], 22);

    change(ids[2], [](HeroRecord& hero) { hero.taskState = _HERO_TASK_EXPLORING; });
    EXPECT_EQ(act(ids[2], _HERO_TASK_RESTING)["code"], "HeroIsBusy");
    // A battle cannot be asked for as an activity, and this is answered before the hero's being
    // busy is.
    EXPECT_EQ(act(ids[2], _HERO_TASK_BATTLE)["code"], kBadRequest);
}

TEST_F(TownLifeTest, BreakingOffCountsOnlyTheTimeSpentAndPaysOnce) {
    act(ids[0], _HERO_TASK_PLAYING);
    pass(30);
    const Value reply = ask("heroPauseTask", ids[0]);
    EXPECT_EQ(reply["pcDB"]["taskState"], static_cast<int>(_HERO_TASK_NONE));
    EXPECT_EQ(reply["pcDB"]["totalPlayTime"], 30);
    // Half a minute of play brings 15 gold.
    EXPECT_EQ(fromValue<ItemCounts>(reply["drops"]), (ItemCounts{{kGoldId, 15}}));

    // Repeating the request is no error, but it must not pay again.
    const Value again = ask("heroPauseTask", ids[0]);
    EXPECT_EQ(again["code"], "success");
    EXPECT_TRUE(again["drops"].absent());
}

TEST_F(TownLifeTest, SomeHeroesCannotBeDismissed) {
    int pip = 0;
    edit(ann, [&](Call& call) { pip = call.player().addHero(14).id; });
    EXPECT_EQ(ask("deleteHero", pip)["code"], "Err_StoryHeroUnhire");
    // Taken out directly, since the request refuses it, so that the last-hero case below is
    // reached with the starting heroes alone.
    edit(ann, [&](Call& call) { call.player().removeHero(pip); });

    change(ids[0], [](HeroRecord& hero) { hero.taskState = _HERO_TASK_EXPLORING; });
    EXPECT_EQ(ask("deleteHero", ids[0])["code"], "Err_HeroAway");

    const Value reply = ask("deleteHero", ids[1]);
    EXPECT_FALSE(fromValue<ItemCounts>(reply["data"]).empty());
    // The dismissed hero must also leave its seat in the first team.
    EXPECT_THAT(fromValue<std::vector<TeamRecord>>(reply["teamData"]).at(0).heroList,
                testing::Not(testing::Contains(ids[1])));
    EXPECT_EQ(ask("deleteHero", ids[1])["code"], "Err_NoSuchHero");
    EXPECT_EQ(ask("deleteHero", ids[2])["code"], "success");
    // This hero is still exploring, yet the answer is about the last hero, so that rule is checked
    // before absence.
    EXPECT_EQ(ask("deleteHero", ids[0])["code"], "Err_CanNotCastLastHero");
}

TEST_F(TownLifeTest, TheTavernAdmitsCandidatesAndStandIns) {
    const auto enter = [&](int id) { return send(ann, "Player", "heroEnterPotHouse", {{"playerHeroId", id}})["code"]; };
    change(ids[0], [](HeroRecord& hero) { hero.taskState = _HERO_TASK_FIRST_ENTER_TOWN; });
    // The number 51 is not taken from ids but is admitted all the same, while 99999 is refused
    // below.
    for (const int id : {ids[0], ids[1], 51}) EXPECT_EQ(enter(id), "success");
    EXPECT_EQ(enter(99999), "Err_NoSuchHero");
    // Entering turns a newcomer into a candidate for hire and leaves the state of a hero already
    // in service alone.
    change(ids[0], [](HeroRecord& hero) { EXPECT_EQ(hero.taskState, _HERO_TASK_WAITING_TO_HIRE); });
    change(ids[1], [](HeroRecord& hero) { EXPECT_EQ(hero.taskState, _HERO_TASK_NONE); });
}

}  // namespace
}  // namespace tess::server
