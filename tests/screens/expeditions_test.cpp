/*
 * Sends parties out from the town, to attack nests or to explore, and checks what becomes of the
 * hero, the gold, the rewards and the map's icons. Tests prepare the server and User with matching
 * records, play through script lines or direct calls, and then compare User with the markers on
 * the map. Refused and lost replies are ordered in the script before the action they are to hit.
 * The last two tests feed hand-made results straight to the result popup, without any journey.
 */
#include <set>

#include "core/events.h"
#include "core/run_state.h"
#include "data/constants/items.h"
#include "data/constants/screen.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/ui/scroll_view.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/map/explore_popups.h"
#include "screens/map/launch.h"
#include "screens/map/markers.h"
#include "screens/map/world_map_scene.h"
#include "server/player/player.h"
#include "tests/support/faults.h"
#include "tests/support/town_play_test.h"

namespace tess {
namespace {

struct ExpeditionsTest : TownPlayTest {
    ExpeditionsTest() : TownPlayTest({.save = "veteran"}) {}
    static _character& hero() { return *User->getHeroByHeroId(1); }
    // Starts the charge through launch without any taps, so a test can repeat it after changing
    // gold or energy. The player has to hold a nest, since the search result is used directly.
    static void attackNest() {
        const auto nest = std::ranges::find(User->getGates(), _GATETYPE_NEST, &_gate::getGateType);
        worldMap()->launch->goCharge({0, hero().getPlayerHeroId(), 77}, (*nest)->getPlayerGateId());
    }
    // Puts a reward at an offset from the town, so {0, -260} lies 260 below towny. The server
    // takes it first and its answer replaces the record, because the id returned here is set
    // there; User then gets that same record, and the event has the map show it.
    int lay(RewardRecord reward, Vec2 fromTown) {
        reward.x = User->townx + fromTown.x;
        reward.y = User->towny + fromTown.y;
        play.onServer([&](server::Call& call) { reward = call.player().addReward(reward); });
        User->addReward(reward);
        SendEventDispatcher(EVENT_REFRESH_REWARDS);
        return reward.playerRewardId;
    }
};

TEST_F(ExpeditionsTest, AnAttackNeedsGoldAndEnergyAndARefusedPartyComesBack) {
    const int gold = User->getGold();
    steps("setitem 1 0");
    hero().costEnergy(100);
    attackNest();
    // Gold and energy are both short now, and only the gold message may come: gold is checked
    // first. Giving the gold back lets the next try get as far as the energy check.
    steps("until {enough gold} 1\ncount {energy} 0\nsetitem 1 " + std::to_string(gold));
    attackNest();
    steps("until {not enough energy} 1");
    hero().addEnergy(100);

    // The refusal hits one request only, so the attack after it goes through without any
    // resetting. By then the hero must be free again and the gold untouched.
    steps("refuse Tasks/createAttackTask Err_Sys");
    attackNest();
    play.wait(4);
    EXPECT_TRUE(hero().isInTown() && hero().canChooseForBattle());
    EXPECT_EQ(User->getGold(), gold);

    attackNest();
    ASSERT_TRUE(play.waitFor(10, [] { return GameState == GAME_STATE_BATTLE; }));
    EXPECT_TRUE(User->getAttackTasks().at(0)->isAttacking());
    // Counted from the 100 given back above, 92 means that 8 went on this one start; the refused
    // try before it has kept nothing.
    EXPECT_EQ(hero().getEnergy(), 92);
    EXPECT_LT(User->getGold(), gold);
    steps("holdings");
}

TEST_F(ExpeditionsTest, AnOfferLeadsToItsTreasureEvenWhenAReplyIsLost) {
    const int id = lay({.rewardType = RewardTypeInformation, .eventId = _EVENT_ID_PRECIOUS_DEPOSITS}, {0, -260});
    const int books = User->getResourceNum(1004);
    // The reply to finishExplore is marked as lost before the party leaves, as it is asked for on
    // arrival. The second tap on the spot comes after that, and the books must still be credited
    // and the reward gone from both User and map.
    steps(R"(tap Button_Map
             tapmap 0 -260
             expect Text_title "Buried treasure"
             tap Button_explore
             until Node_HeroCharge
             wait 1
             tap Node_HeroCharge[1]
             lose Tasks/finishExplore
             tap HeroChargeNode/Button_Go
             until {has arrived}
             wait 0.5
             tapmap 0 -260
             holdings)");
    EXPECT_GT(User->getResourceNum(1004), books);
    EXPECT_FALSE(User->getRewardById(id) || worldMap()->markers->rewardIcon(id));
}

TEST_F(ExpeditionsTest, AnExplorerPicksUpARewardAndFindsANest) {
    const int id = lay({.rewardType = RewardTypeMap, .resourceId = kCoinId, .num = 7}, {-640, 0});
    const int diamonds = User->getCoin();
    // So that there is room for one more nest.
    play.onServer([](server::Call& call) { call.player().gates.clear(); });
    // Clearing the gates above touched the server's list only, so the count is taken from User,
    // which still has its own.
    const size_t stages = User->getGates().size();
    steps(R"(tap Button_Map
             tapmap -640 0
             expect Panel_Flag/Text_Num 7
             until Image_WillBePick 0
             wait 0.5
             tap Panel_Flag/Button_OK
             until Node_HeroCharge
             wait 1
             tap Node_HeroCharge[1]
             tap HeroChargeNode/Button_Go
             meet find
             meet nest
             until {Picked up}
             until {has arrived}
             wait 0.5
             tapmap -640 0
             holdings)");
    EXPECT_EQ(User->getCoin(), diamonds + 7);
    EXPECT_FALSE(User->getRewardById(id));
    ASSERT_EQ(User->getGates().size(), stages + 1);
    // The new nest is the last gate in User's list, and its icon must be on the map without a
    // reload.
    EXPECT_TRUE(worldMap()->markers->gateIcon(User->getGates().back()->getPlayerGateId()));
}

TEST_F(ExpeditionsTest, NewsThatABossIsGoneRemovesOnlyABossFromTheMap) {
    Markers& markers = *worldMap()->markers;
    // The event names no gate; it acts on the one selected just before. Both kinds get the same
    // treatment, and only the world monster may lose its icon.
    for (const GateType type : {_GATETYPE_NEST, _GATETYPE_WORLDMONSTER}) {
        const int id = (*std::ranges::find(User->getGates(), type, &_gate::getGateType))->getPlayerGateId();
        markers.selectGate(id);
        SendEventDispatcher(EVENT_CLEAR_GATE);
        EXPECT_EQ(markers.gateIcon(id) == nullptr, type == _GATETYPE_WORLDMONSTER);
    }
}

TEST_F(ExpeditionsTest, ATaskAsksWhatLiesAheadOneRingAtATime) {
    const auto task = createTask(_TASK_TYPE_EXPLORE, User->townPoint(), User->townPoint() + Vec2{400, 0});
    const int playerHeroId = hero().getPlayerHeroId();
    steps("forget\nrefuse Tasks/updateExplore busy");
    // The first request leaves the task paused, so the second call sends nothing and the count
    // stays at 1. Half a second later the pause is over, although the answer was a refusal, and
    // the third call brings the count to 2.
    task->updateExplore(playerHeroId);
    EXPECT_TRUE(task->isPause());
    task->updateExplore(playerHeroId);
    steps("sent Tasks/updateExplore 1\nwait 0.5");
    EXPECT_FALSE(task->isPause());
    task->updateExplore(playerHeroId);
    steps("sent Tasks/updateExplore 2\nwait 0.5");
}

TEST_F(ExpeditionsTest, ResultsComeOneAfterAnotherWhoeverTheyName) {
    // The first result names a hero id the test never created and the second names none; both must
    // still be shown, one after the other. The 7.2 of the second appears as 8 in "8/50s", rounded
    // up.
    worldMap()->settingPanel().addChild(createLayerExploreReward(
        {{.pheroId = 77, .tx = User->townx + 301, .ty = User->towny, .maxDisLv = 3, .nowDisLv = 2},
         {.maxDisLv = 4, .nowDisLv = 2, .nowDis = {7.2, User->townx, User->towny + 60}, .totoalTime = 50}}));
    steps(R"(expect Text_max_dislv_v 2/3
             expect Text_dis_v "11 miles"
             expect Text_cost_time_v 100s
             tap Button_close
             expect Text_dis_v "2 miles"
             expect Text_cost_time_v 8/50s
             tap Button_close
             gone Text_dis_v 0)");
    // Whole hours and fractions are dropped: 3725.9 is one hour, 2 minutes and 5.9 seconds.
    EXPECT_EQ(minutesAndSeconds(3725.9), "02:05");
}

// Seven finds in a view that holds four, three or two of the usual cells side by side, at the width it stands.
TEST(ExploreResults, FindsLieInAsManyColumnsOfTheUsualCellAsTheViewHolds) {
    const struct {
        double wide;
        int columns;
    } cases[] = {{1440, 4}, {1920, 3}, {2500, 2}};
    for (const auto& [wide, columns] : cases) {
        drive::Playthrough play{{.frame = {wide, 1080}, .save = "newcomer"}};
        play.wait(1.2);
        const ItemCounts finds(7, {.resourceId = 1, .num = 5});
        Node& popup = worldMap()->settingPanel().addChild(createLayerExploreReward(
            {{.tx = User->townx + 300, .ty = User->towny, .maxDisLv = 1, .drops = {.dropResources = finds}}}));
        auto& view = popup.at<ScrollView>("ScrollView_1");
        const double cell = UI.BagItemBgRect + UI.BagItemBgSpace;
        // Sets of rounded positions: cells in one column share a left and cells in one row share a
        // top, so the sizes give the columns and rows.
        std::set<long> lefts, tops;
        for (const auto& item : view.content().children()) {
            lefts.insert(std::lround(item->x()));
            tops.insert(std::lround(item->y()));
        }
        // Rounds up, so a last row that is not full counts: 7 finds make 2 rows of four, 3 rows of
        // three or 4 rows of two.
        const int rows = (7 + columns - 1) / columns;
        EXPECT_EQ(std::ssize(lefts), columns) << wide;
        EXPECT_EQ(std::ssize(tops), rows) << wide;
        EXPECT_NEAR(*lefts.begin(), cell / 2, 1) << wide;
        // The content is never lower than the view, even when the rows would need less.
        EXPECT_DOUBLE_EQ(view.innerSize().height, std::max(view.height(), rows * cell)) << wide;
    }
}

}  // namespace
}  // namespace tess
