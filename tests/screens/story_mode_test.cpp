/*
 * Plays stories in town and in battle, and checks what they leave behind: the figures, the
 * player's heroes and gold, GameState and the reports sent to Events/finishStory. Scripts given to
 * steps drive the screens, and between them the tests reach into the running game through
 * worldMap() and User. A battle is fetched from worldMap()->battleLayer only after a script has
 * started one. The test of server replies builds a playthrough for each case instead of sharing
 * the fixture's.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/in_process_network.h"
#include "core/run_state.h"
#include "data/constants/battle.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "engine/ui/text.h"
#include "model/combat/brain.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "model/story/story_hero_node.h"
#include "screens/battle/battle_layer.h"
#include "screens/map/world_map_scene.h"
#include "screens/story/battle_stories.h"
#include "screens/story/story_mode.h"
#include "screens/story/town_stories.h"
#include "screens/town/town_layer.h"

namespace tess {
namespace {

struct StoryModeTest : testing::Test {
    drive::Playthrough play{{.save = "newcomer"}};

    void steps(const std::string& lines) { drive::runSteps(play, lines); }
    // Picks the story reports out of the log of requests, in the order they were sent, so index 0
    // belongs to the story that ended first.
    std::vector<Value> reports() {
        std::vector<Value> sent;
        for (const auto& request : play.http().sent()) {
            if (request.route == "Events/finishStory") sent.push_back(request.params);
        }
        return sent;
    }
};

TEST_F(StoryModeTest, ATownStoryLeavesTheTownAsItWasAndItsChoiceIsSentOnce) {
    play.wait(1.2);
    const Figures townsfolk = worldMap()->town->npcs;
    const double affection = User->getHeroByHeroId(1)->progress.loyalvalues;
    steps("story 101\nwait 1");
    // Nobody strolls across the street while the cast plays on it.
    const auto strollers = allThat(townsfolk, &_character::isResidentMoveNpc);
    // With no strollers the loop below would check nothing and still pass.
    ASSERT_FALSE(strollers.empty());
    for (const auto& npc : strollers) EXPECT_FALSE(npc->isShowing()) << npc->getName();
    steps("readstory 2\nwait 1");
    EXPECT_EQ(worldMap()->town->npcs, townsfolk);
    for (const auto& npc : townsfolk) EXPECT_TRUE(npc->isShowing()) << npc->getName();
    EXPECT_EQ(User->getHeroByHeroId(1)->progress.loyalvalues, affection + 5);

    steps("story 102\nwait 1");
    // Set while story 102 is playing, so that skipping the story has something to clear.
    NowStoryHeroNode.emplace();
    steps("tap Button_Jump\nwait 1");
    EXPECT_FALSE(NowStoryHeroNode);
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_EQ(reports()[0]["addLoyalvalues"], Value(5));
    // A story without a choice leaves the field out instead of sending 0. The skipped story is
    // reported all the same.
    EXPECT_FALSE(reports()[1].has("addLoyalvalues"));
}

TEST_F(StoryModeTest, AStoryInTownCreditsItsDropAndClearsAwayOnlyTheIconsItLeft) {
    play.wait(1.2);
    const int gold = User->getGold();
    steps("story 101\nwait 1");
    EXPECT_EQ(store().getInt("PlayingStoryId"), 101);
    Node& road = *worldMap()->town->getCharacterLayer();
    // Names made of res, eqp or ani followed by digits alone count as a story's icons and are
    // removed. A bare "res", or one with letters behind the prefix such as "resab" or "ani4x",
    // belongs to the town and stays.
    const std::set<std::string> planted{"res12", "eqp3", "ani45", "res", "resab", "ani4x"};
    for (const std::string& name : planted) road.addChild(make<Node>()).setName(name);
    steps("readstory 2\nwait 1");
    EXPECT_EQ(User->getGold(), gold + 200);
    EXPECT_EQ(store().getInt("PlayingStoryId"), 0);
    std::vector<std::string> left;
    for (const auto& child : road.children()) {
        // Looks only at the planted names, as the road has other children of its own.
        if (planted.contains(child->name())) left.push_back(child->name());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("res", "resab", "ani4x"));
    steps("holdings");
}

// The town stands so that the figure of the story's latest main act is in the middle of the screen while it speaks,
// from the very next frame, however far it has gone.
TEST_F(StoryModeTest, TheTownKeepsItsSpeakerInTheMiddle) {
    play.wait(1.2);
    steps("story 101\nwait 1");
    TownLayer& town = *worldMap()->town;
    const auto speaker = firstThat(town.npcs, &_character::isStoryUit);
    ASSERT_TRUE(speaker);
    for (const double x : {700.0, 2300.0, 1500.0}) {
        speaker->setPosition({x, speaker->getPosition().y});
        speaker->showSayContent("Over here!");
        // Names the speaker by hand, as no act of the script does it here.
        town.stories->storyActer = speaker;
        play.tick();
        ASSERT_TRUE(speaker->getSayingWords());
        // The town shifts by half the screen's width less the speaker's x: on a screen 1136 wide,
        // x = 700 asks for 568 - 700 = -132. The clamp holds the shift within the town's ends,
        // where the speaker may stand off the middle.
        const double middle = VisibleSize.width / 2 - x;
        EXPECT_NEAR(town.moveX(), std::clamp(middle, HOUSES_MOVE_MINX, HOUSES_MOVE_MAXX), 0.5) << x;
    }
}

// Gate 900 is one that nobody holds.
TEST(StoryModeReplies, OnlyTheServersSuccessRecordsAStoryAndOnlyAGateWithAnIdIsAdded) {
    // The last two replies differ only in playerGateId. Without it the story is still recorded but
    // no gate is added; with it the gate can be found under 900, not under its gateId of 101.
    const struct {
        const char* reply;
        bool finished, gateAdded;
    } cases[] = {
        {.reply = R"({"code":"Empty_db"})", .finished = false, .gateAdded = false},
        {.reply = R"({"code":"success"})", .finished = true, .gateAdded = false},
        {.reply = R"({"code":"success","data":{"pgDB":{"gateId":101,"x":900,"y":900}}})",
         .finished = true,
         .gateAdded = false},
        {.reply = R"({"code":"success","data":{"pgDB":{"playerGateId":900,"gateId":101,"x":900,"y":900}}})",
         .finished = true,
         .gateAdded = true},
    };
    for (const auto& one : cases) {
        // A fresh playthrough for each reply, since a story recorded or a gate added by one case
        // would still be there in the next.
        drive::Playthrough play{{.save = "newcomer"}};
        play.wait(1.2);
        // Queued before the story is read, because the report goes out as the story ends.
        play.http().answerNext("Events/finishStory", {.status = 200, .body = one.reply});
        drive::runSteps(play, "story 102\nreadstory\nwait 0.5");
        EXPECT_EQ(User->hasFinishedThisStory(102), one.finished) << one.reply;
        EXPECT_EQ(User->getGateById(900) != nullptr, one.gateAdded) << one.reply;
        EXPECT_EQ(GameState, GAME_STATE_MAIN) << one.reply;
    }
}

TEST_F(StoryModeTest, AHerosStoryEndsStoryModeUnreported) {
    play.wait(1.2);
    worldMap()->storyMode->playInTown(5121, {}, 5);
    steps("until storyChatLayer");
    worldMap()->storyMode->goOutStoryMode();
    play.wait(0.5);
    EXPECT_EQ(GameState, GAME_STATE_MAIN);
    EXPECT_TRUE(reports().empty());
    // The mask has moved up to or beyond the panel's upper edge, out of view.
    EXPECT_GE(Panel_System->at("Panel_MaskTop").y(), Panel_System->height());
}

TEST_F(StoryModeTest, AStartStoryBringsThePlayersHeroAndGivesItBackUnchanged) {
    steps("storybattle 1\nwait 60");
    const auto battle = worldMap()->battleLayer.lock();
    const auto rowan = User->getHeroByHeroId(1);
    const std::string name = rowan->getName();
    // Renamed in the middle of the story, so that the check of his name at the end proves it was
    // put back.
    rowan->reName("Mysterious Squire");
    steps("readstory\nwait 1");
    // The player's own hero joins the team, the very same object, and only once.
    EXPECT_EQ(std::ranges::count(battle->team1, rowan), 1);
    EXPECT_EQ(battle->getLiveCharacterNumber(), 3);
    // The progress is a fraction of BATTLE_TIME: if that were 120, sixty seconds of reading would
    // make at least 0.5.
    EXPECT_GE(battle->getTimeProcess(), 60.0 / BATTLE_TIME) << "the reading counts towards the waves";
    EXPECT_GE(battle->time.curLeftTime, BATTLE_TIME - 2) << "but not against the time left";

    // Takes him out of the team before the battle is left, so giving him back can't depend on his
    // still standing in it.
    ASSERT_TRUE(battle->stories->removeNpc(_TEAM_LEFT, rowan->getTeamIndex()));
    steps("tap Button_Pause\ntap Button_leave\nuntil Button_Map\nwait 2");
    EXPECT_EQ(rowan->getName(), name);
    EXPECT_TRUE(rowan->isInTown());
}

TEST_F(StoryModeTest, AStoryCutOffByTheEndOfTheFightIsNotReported) {
    // Story 1030 is skipped with Button_Jump and counts as finished. The left side falls while the
    // line "Halt!" of story 1031 is up, so that one never reaches its end.
    steps("storybattle 3\nwait 1.5\ntap Button_Jump\nuntil {Halt!}\nfell left\nwait 15");
    EXPECT_TRUE(User->hasFinishedThisStory(1030));
    EXPECT_FALSE(User->hasFinishedThisStory(1031));
    EXPECT_EQ(GameState, GAME_STATE_BATTLE);
}

TEST_F(StoryModeTest, AnEscortWhoFallsInTheStartStoryEndsStoryModeToo) {
    steps("storybattle 1\nuntil storyChatLayer\nwait 1");
    const auto battle = worldMap()->battleLayer.lock();
    const auto rowan = User->getHeroByHeroId(1);
    // The flag is set before the death is announced; with it, this one hero's fall brings up
    // Panel_Lose although the start story is still being told.
    rowan->setDieFailedFlag(true);
    battle->characterDeath(*rowan);
    steps("until Panel_Lose 5");
    EXPECT_EQ(GameState, GAME_STATE_BATTLE);
    EXPECT_GE(Panel_System->at("Panel_MaskTop").y(), Panel_System->height());
    EXPECT_TRUE(reports().empty());
}

// The talk box stands at the foot of the screen, and rises to its head while it would hide the faces of heroes who
// stand low on the field.
TEST_F(StoryModeTest, TheTalkBoxKeepsClearOfTheHeroesFaces) {
    // Measured afresh at each call, because the box moves during the test.
    const auto box = [] { return Panel_System->at("storyChatLayer/Image_Bg").worldBounds(); };
    steps("storybattle 3\nuntil storyChatLayer{Who dares}");
    EXPECT_LT(box().centre().y, VisibleSize.height / 2);

    steps("readstory\nuntil Button_Pause\nsweep\nuntil storyChatLayer{My shiny}");
    const auto battle = worldMap()->battleLayer.lock();
    double x = 300;
    // x grows before it is used, so the heroes stand at 460, 620, 780 and so on, all at the lowest
    // y of the field, where a box at the foot would cover them.
    for (const auto& hero : battle->team1) hero->setPosition({x += 160, BATTLE_MOVE_MINY});
    // The half second lets the box finish its move before it is measured.
    steps("tapuntil 50% 50% \"storyChatLayer{What voice}\"\nwait 0.5");
    EXPECT_GT(box().centre().y, VisibleSize.height / 2);
    for (const auto& hero : battle->team1) {
        // A hidden label has nothing to be covered, so its hero is left out.
        if (!hero->root->nameLabel->showing()) continue;
        EXPECT_FALSE(box().overlaps(hero->root->nameLabel->worldBounds())) << hero->getName();
    }
}

TEST_F(StoryModeTest, AWorldBossBattleCanOpenWithAStory) {
    steps("battle 301\nwait 1");
    const auto battle = worldMap()->battleLayer.lock();
    // The story is planted by hand. choose() has to come after the id is set, and the state is
    // then put back to the interlude so that the battle opens with the story.
    battle->gate.startStoryId = 1030;
    battle->stories->choose();
    battle->battle_state = BATTLE_START_INTERLUDE;
    // The pause button is absent while the story is told and returns once the fighting starts.
    steps("until storyChatLayer\ncount Button_Pause 0\nreadstory\nuntil Button_Pause 1");
    EXPECT_TRUE(battle->isBattling());
    EXPECT_EQ(GameState, GAME_STATE_BATTLE);
}

TEST_F(StoryModeTest, AHealerInTownMendsHerPatient) {
    steps("story 102\ntapuntil 50% 30% storyChatLayer{Hold}");
    const auto rowan = *std::ranges::find(worldMap()->town->npcs, 1, &_character::getHeroId);
    // Read between the two lines of talk, since the healing falls between "Hold" and "Thanks".
    const double hurt = rowan->getCurHp();
    steps("tapuntil 50% 30% storyChatLayer{Thanks}");
    EXPECT_GT(rowan->getCurHp(), hurt);
}

TEST_F(StoryModeTest, ABlowIsStruckInAMidStoryAndAFoeWhoLeftTheWinStoryStaysAway) {
    steps("storybattle 3\nwait 1.5\ntap Button_Jump\nwait 0.3");
    const auto lookout = worldMap()->battleLayer->team3.back();
    // Polls for up to 2 instead of looking once after a fixed wait, as the blow may be over
    // quickly. One foe must be both attacking and aiming at the lookout; two foes with one
    // property each don't count.
    EXPECT_TRUE(play.waitFor(2, [&] {
        return std::ranges::any_of(worldMap()->battleLayer->team2, [&](const auto& foe) {
            return foe->isAttacking() && foe->brain->currentTarget() == lookout;
        });
    }));

    steps("sweep\nuntil storyChatLayer\nreadstory\nwait 0.1");
    // Checked shortly after the win story has been read: no living foe may have come back to the
    // field.
    EXPECT_FALSE(worldMap()->battleLayer->getLiveMonster());
}

}  // namespace
}  // namespace tess
