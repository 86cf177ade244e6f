/*
 * Plays one player's explorations and attacks through the test server and compares the replies
 * with what the player's record then holds. Requests go out through explore, report, finish, pick,
 * attack and logIn, while edit opens the record itself for reading or preparing. A journey runs
 * from explore, through pass to move the clock and report for a ring, to finish, though a login
 * can settle one too. The dice must be loaded with fate before the request that settles a ring, or
 * its outcome is left to chance.
 */
#include "data/constants/items.h"
#include "rules/routes.h"
#include "server/milestones.h"
#include "server/player/player.h"
#include "server/ring_finds.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

// Both places lie due west of the town, 400 and 700 away, so a point such as {1100, 1500} is on
// the straight line home from either.
constexpr Vec2 kTown{1400, 1500}, kInRing2{1000, 1500}, kInRing3{700, 1500};
constexpr double kJourneySeconds = 100;

struct TasksTest : ServerTest {
    const Login ann = newPlayer();
    // Members are initialised in the order they are declared, and state() logs through ann, so
    // these have to stay below it.
    const int hero = state().heroes.front().id, otherHero = state().heroes.back().id;

    PlayerState state() {
        // The copy lets a test look at the record after edit has returned; changing it does not
        // change the player.
        PlayerState copy;
        edit(ann, [&](Call& call) { copy = call.player(); });
        return copy;
    }
    int held(int resourceId) {
        int count = 0;
        edit(ann, [&](Call& call) { count = call.player().count(resourceId); });
        return count;
    }
    // Tests call this again to find a point on a path already sent, and one compares the text of
    // both, so this path type has to give the same points however the dice stand.
    static std::vector<Vec2> wayTo(Vec2 target) {
        return makeWayPoints(kTown, target, _PATH_TYPE_BEZIER_LEFT2, dice());
    }
    Value explore(int playerHeroId, Vec2 target, double seconds = kJourneySeconds) {
        return send(ann, "Tasks", "createExploreTask",
                    {{"playerHeroIdStr", std::to_string(playerHeroId)},
                     {"pathTypesStr", "6"},
                     {"pathPointsStr", wayPointsText(wayTo(target))},
                     {"tx", target.x},
                     {"ty", target.y},
                     {"totoalTime", seconds}});
    }
    // The task number 1 holds because the journey is the first task of the player in the tests
    // that report or finish.
    Value report(Vec2 point) {
        return send(ann, "Tasks", "updateExplore",
                    {{"playerTaskId", 1}, {"playerHeroId", hero}, {"x", point.x}, {"y", point.y}});
    }
    Value finish() { return send(ann, "Tasks", "finishExplore", {{"playerTaskId", 1}, {"finishPlayerHeroId", hero}}); }
    Value pick(const std::string& ids) {
        return dataOf(ann, "Rewards", "getRewards", {{"playerRewardIds", ids}, {"finishPlayerHeroId", hero}});
    }
    Value attack(const std::string& party) {
        return send(ann, "Tasks", "createAttackTask", {{"playerHeroIdStr", party}, {"toPlayerGateId", nest}});
    }
    Value logIn() { return dataOf(ann, "Account", "playerInfo"); }
    // The reward is taken by value, so kDiamonds stays as it is, and addReward's result is read
    // back for the id that pick needs.
    std::string lay(RewardRecord reward, Vec2 place) {
        reward.x = place.x;
        reward.y = place.y;
        edit(ann, [&](Call& call) { reward = call.player().addReward(reward); });
        return std::to_string(reward.playerRewardId);
    }
    // Loads the dice for the next ring.
    void fate(int ring, EventId kind, bool wins = true) {
        edit(ann, [&](Call& call) { loadDiceFor(call.player(), call.player().hero(hero), ring, kind, wins); });
    }

    // Run once per test as the member is set up, after ann, because it needs a player to whom the
    // gate can be added.
    int nest = [this] {
        int id = 0;
        edit(ann, [&](Call& call) { id = call.player().addGate(101).playerGateId; });
        return id;
    }();
};

const RewardRecord kDiamonds{.rewardType = RewardTypeMap, .resourceId = kCoinId, .num = 7};

TEST_F(TasksTest, AnExplorationIsChargedOnceAndRefusedWhenItMayNotBe) {
    // Read before the refusals, so that the single loss of 10 below shows that neither they nor
    // the repeated request cost gold.
    const int gold = held(kGoldId);
    EXPECT_EQ(explore(hero, kTown + Vec2{249, 0})["code"], kBadRequest);
    EXPECT_EQ(explore(hero, kTown + Vec2{1000, 0})["code"], "Err_TooFar");
    // One second is too short for a way of 400, though the place itself is accepted below.
    EXPECT_EQ(explore(hero, kInRing2, 1)["code"], kBadRequest);
    EXPECT_EQ(explore(7, kInRing2)["code"], "Err_NoSuchHero");

    const Value begun = explore(hero, kInRing2)["data"];
    // The same request again is answered with the journey already begun, while another target for
    // the same hero is refused.
    EXPECT_EQ(explore(hero, kInRing2)["data"], begun);
    EXPECT_EQ(held(kGoldId), gold - 10);
    EXPECT_EQ(state().heroes.front().energy, 94);
    EXPECT_EQ(explore(hero, kInRing3)["code"], "Err_HeroAway");
    // This hero is at home, so what stops it is the limit on journeys under way.
    EXPECT_EQ(explore(otherHero, kInRing3)["code"], "Err_ExploreLimit");
    EXPECT_EQ(attack(std::to_string(hero))["code"], "Err_HeroAway");
    // No time has passed since the start, so the hero can be neither at the ring nor at the end.
    EXPECT_EQ(report(kInRing2)["code"], kBadRequest);
    EXPECT_EQ(finish()["code"], kBadRequest);
}

TEST_F(TasksTest, FindsWaitForTheChestWhileSpoilsAreGivenAtOnce) {
    const int diamonds = held(kCoinId);
    // One reward lies on the path itself and the other well away from it, so that picking up both
    // ids at once tells them apart.
    const std::string onTheWay = lay(kDiamonds, wayTo(kInRing3)[20]), farOff = lay(kDiamonds, {2000, 2000});
    explore(hero, kInRing3);
    pass(kJourneySeconds);
    // The far reward and the unknown id 99 do not make the request fail; what was in reach still
    // comes back.
    EXPECT_EQ(pick(onTheWay + "|" + farOff + "|99")["dropResources"][1]["num"], 7);
    EXPECT_EQ(held(kCoinId), diamonds);

    // Read after the journey was paid for, so the sum below holds the spoils alone. The repeated
    // report must not pay them twice.
    const int gold = held(kGoldId);
    fate(2, _EVENT_ID_EXPLORE_BATTLE);
    const Value fight = report(kInRing2)["data"];
    EXPECT_EQ(report(kInRing2)["data"], fight);
    EXPECT_EQ(held(kGoldId), gold + fight[1]["peDB"]["dropReward"]["dropResources"][1]["num"].integer());

    fate(3, _EVENT_ID_GET_RESOUCE);
    const auto find = fromValue<Drop>(report(kInRing3)["data"][1]["peDB"]["dropReward"]).dropResources.at(0);
    const int before = held(find.resourceId);
    const Value end = finish();
    // The task is gone after the first finish, yet a repeat still gets the same drops, and the
    // milestone below counts one exploration.
    EXPECT_EQ(finish()["dropReward"], end["dropReward"]);
    EXPECT_EQ(end["dropX"], kInRing3.x);
    // At least, not exactly, because the journey's end may bring more of the same resource.
    EXPECT_GE(held(find.resourceId), before + find.num);
    EXPECT_EQ(held(kCoinId), diamonds + 7);
    // The one reward left is the far one, which was out of reach.
    EXPECT_EQ(state().rewards.size(), 1);
    EXPECT_TRUE(state().tasks.empty());
    edit(ann, [](Call& call) { EXPECT_EQ(progressToward(call.player(), Milestone::Explorations), 1); });
}

TEST_F(TasksTest, ALostFightEndsTheJourneyAndWhatIsBroughtHomeComesLater) {
    const int diamonds = held(kCoinId);
    // The first lies on the way out and the second between ring 3 and the town, where the beaten
    // hero passes on its way back.
    const std::string going = lay(kDiamonds, wayTo(kInRing3)[10]), coming = lay(kDiamonds, {1100, 1500});
    explore(hero, kInRing3);
    pass(kJourneySeconds);
    pick(going);
    fate(3, _EVENT_ID_EXPLORE_BATTLE, false);
    EXPECT_FALSE(report(kInRing3)["data"][1]["peDB"].has("dropReward"));
    // Losing has already removed the task, so what was picked up cannot be paid out by finish and
    // waits for the login.
    EXPECT_EQ(finish()["code"], "Err_NoSuchTask");
    pick(coming);
    EXPECT_EQ(held(kCoinId), diamonds);
    EXPECT_EQ(logIn()["pcDB"][1]["taskState"], _HERO_TASK_NONE);
    // Both finds of 7 arrive together, 14 in all, and the login has set the hero free.
    EXPECT_EQ(held(kCoinId), diamonds + 14);
}

TEST_F(TasksTest, AHeroWhoIsLongHomePicksUpNothing) {
    explore(hero, kInRing3);
    pass(kJourneySeconds);
    finish();
    // An hour after the finish the walk home is over, so a reward on that very way is out of reach
    // and stays where it lies.
    pass(3600);
    EXPECT_EQ(pick(lay(kDiamonds, {1100, 1500}))["dropResources"].size(), 0);
    EXPECT_EQ(state().rewards.size(), 1);
}

TEST_F(TasksTest, AHeroWhoSetsOutHasLeftItsBattle) {
    const Value battle = attack(std::to_string(hero))["data"]["playerTaskId"];
    // An attack may be given up for a journey, though the reverse is refused. The abandoned battle
    // can then no longer be ended, and trying to must not disturb the exploring hero.
    EXPECT_EQ(explore(hero, kInRing2)["code"], "success");
    EXPECT_EQ(send(ann, "Player", "gateEndBattle", {{"playerTaskId", battle}, {"result", 1}})["code"], "task_invalid");
    EXPECT_EQ(state().heroes.front().taskState, _HERO_TASK_EXPLORING);
}

TEST_F(TasksTest, InformationKeepsItsPromise) {
    // No dice are loaded here: the information lying in the ring has to bring about the find by
    // itself, and is used up by it.
    lay({.rewardType = RewardTypeInformation, .eventId = _EVENT_ID_PRECIOUS_DEPOSITS}, kInRing2);
    const int books = held(1004);
    explore(hero, kInRing2);
    pass(kJourneySeconds);
    finish();
    EXPECT_GT(held(1004), books);
    EXPECT_TRUE(state().rewards.empty());
}

TEST_F(TasksTest, ALoginResumesAJourneyOrSettlesIt) {
    explore(hero, kInRing2);
    // Half of the 100 seconds are over, so the login hands back a running journey, with the event
    // met so far and its drop recorded.
    pass(kJourneySeconds / 2);
    fate(2, _EVENT_ID_GET_RESOUCE);
    const Value task = logIn()["ptDB"][1];
    EXPECT_EQ(task["heroPaths"], fmt::format("{}*6*2*{}", hero, wayPointsText(wayTo(kInRing2))));
    EXPECT_EQ(task["eventRecode"][1], _EVENT_ID_GET_RESOUCE);
    EXPECT_EQ(task["dropsRecode"][1]["dropResources"].size(), 1);

    // Now 150 seconds have passed, more than the journey takes, so the login settles it and
    // reports it in exploreDrop a single time.
    pass(kJourneySeconds);
    const Value record = logIn();
    EXPECT_EQ(record["ptDB"].size(), 0);
    EXPECT_EQ(record["exploreDrop"][1]["isFinish"], true);
    EXPECT_GE(record["exploreDrop"][1]["drops"]["dropResources"].size(), 2);
    EXPECT_EQ(logIn()["exploreDrop"].size(), 0);
}

TEST_F(TasksTest, AFightLostWhileAwayIsReportedAsAJourneyCutShort) {
    explore(hero, kInRing3);
    // Time enough for the whole way, but the loaded defeat in ring 2 ends it there, hence 2
    // reached out of 3.
    pass(2 * kJourneySeconds);
    fate(2, _EVENT_ID_EXPLORE_BATTLE, false);
    const Value record = logIn();
    EXPECT_EQ(record["ptDB"].size(), 0);
    EXPECT_EQ(record["exploreDrop"][1]["nowDisLv"], 2);
    EXPECT_EQ(record["exploreDrop"][1]["maxDisLv"], 3);
    EXPECT_EQ(record["pcDB"][1]["taskState"], _HERO_TASK_NONE);
}

TEST_F(TasksTest, AJourneyWhoseEndWasNeverReportedDoesNotHoldItsHero) {
    explore(hero, kInRing2);
    // The time is up though finish was not sent, which is enough to free the hero for a new
    // journey.
    pass(kJourneySeconds);
    EXPECT_EQ(explore(hero, kInRing3)["code"], "success");
}

TEST_F(TasksTest, AnAttackIsChargedOnceAndForgottenAtLogin) {
    const std::string party = fmt::format("{}|{}", hero, otherHero);
    const int gold = held(kGoldId);
    // The format puts the same hero in the party twice.
    EXPECT_EQ(attack(fmt::format("{0}|{0}", hero))["code"], kBadRequest);
    const Value begun = attack(party)["data"];
    EXPECT_EQ(attack(party)["data"], begun);
    EXPECT_EQ(held(kGoldId), gold - begun["costGold"].integer());
    EXPECT_EQ(state().heroes.back().energy, 92);

    // The login drops the attack and frees the heroes but gives nothing back: the energy is still
    // 92 at the end.
    const Value record = logIn();
    EXPECT_EQ(record["ptDB"].size(), 0);
    EXPECT_EQ(record["pcDB"][1]["taskState"], _HERO_TASK_NONE);
    // One tired member stops the whole party, and the other hero's unchanged energy shows that
    // nobody is charged before everybody is checked.
    edit(ann, [&](Call& call) { call.player().hero(otherHero).energy = 1; });
    EXPECT_EQ(attack(party)["code"], "Err_NotEnoughEnergy");
    EXPECT_EQ(state().heroes.front().energy, 92);
}

}  // namespace
}  // namespace tess::server
