// Waves, the player's items and the end of a battle, in the running game.
#include <gmock/gmock.h>

#include "app/in_process_network.h"
#include "data/constants/screen.h"
#include "data/literal.h"
#include "drive/steps.h"
#include "engine/draw/sprite.h"
#include "engine/ui/widget.h"
#include "model/combat/bullet.h"
#include "model/combat/skill.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/battle_outcome.h"
#include "screens/battle/loot.h"
#include "screens/map/gate_popup.h"
#include "screens/map/markers.h"
#include "screens/map/world_map_scene.h"
#include "server/player/player.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

// Resource numbers, given to addPickItem and found again as a slot's resourceId.
constexpr int kFrostFlask = 303, kThunderJar = 304, kBlinkFeather = 313, kRallyWhistle = 314, kSmellingSalts = 315;

// Starts a game on the "newcomer" save for each test. The accessors look the battle up afresh on
// each call, so they may be used only while a battle is on, that is after fight or a battle step
// and before the layer has gone.
struct StageBattleTest : testing::Test {
    drive::Playthrough play{{.save = "newcomer"}};

    void steps(const std::string& lines) { drive::runSteps(play, lines); }
    BattleLayer& battle() { return *worldMap()->battleLayer; }
    BattleControls& controls() { return *battle().controls; }
    // Picked items go into slots 4 and 5; slot 2 holds an item brought into the battle.
    ItemSlot& slot(int tag) { return *battle().hud->slot(tag); }

    // The goblin camp with these units in place of its own; by default it is empty and never won.
    void fight(std::string_view units = "{{id=20}}") {
        steps("battle 101");
        battle().gate.monsters = fromValue<std::vector<StageUnit>>(StrToTable(units));
        battle().setSceneMoveFlag(false);
        // The gate's id comes from the battle, so it can be looked up only once the battle has
        // begun.
        stage = User->getGateById(battle().playerGateId);
        play.wait(0.5);
    }
    void winAtOnce() {
        // Sets the result and the state by hand. The battle acts on them only when time runs on,
        // so callers follow with a wait.
        battle().isWin = true;
        battle().battle_state = BATTLE_END_DEAL;
    }
    void use(int tag, Vec2 point) {
        // Using an item takes two moves: the slot is selected, then the point is given. If the
        // selection is refused or the point does not fit, nothing is spent.
        controls().selectSkill(tag);
        controls().useMasterSkill(point);
    }
    static Vec2 chestOf(const _character& figure) { return figure.getPosition() + Vec2{0, 30}; }

    // Held by reference count, so the stage can still be asked about after the battle, and even
    // after User has dropped the gate.
    Ref<_gate> stage;
};

TEST_F(StageBattleTest, UnitsEnterByTheirThresholdsPlacesAndRoles) {
    // Of the units due at 0, the slime and the special runner join team2, the neutral goes to
    // team4 and the one with id 0 adds nobody. The fifth waits for its threshold.
    fight(
        R"({{t=0, mid=1, id=20, x=99999, y=1}, {t=0, mid=2, id=70, isNeutral=true}, {t=0, mid=3, id=74, isSpecial=true},
              {t=0, mid=4, id=0}, {t=50, mid=5, id=29, isBack=true}})");
    ASSERT_EQ(battle().team2.size(), 3u) << "the stage's own figure, the slime and the runner";
    // An x of 99999 is pulled in to about one screen of 1920 beyond getFar.
    EXPECT_NEAR(battle().team2[1]->getPositionX(), battle().getFar() + 1920, 200);
    EXPECT_TRUE(battle().team2[2]->isPasserUnit());
    EXPECT_EQ(battle().team4.size(), 1u);
    EXPECT_TRUE(battle().hasUnComingMonster());

    // A unit's t is a percentage of the battle's time, so half of BATTLE_TIME brings in the one
    // with t=50. As it has isBack, it enters from behind, left of x = 0.
    battle().time.dt = BATTLE_TIME / 2.0;
    play.wait(0.2);
    EXPECT_FALSE(battle().hasUnComingMonster());
    EXPECT_LT(battle().team2.back()->getPositionX(), 0);
    EXPECT_EQ(battle().hud->Panel_Wave.at("Text_Wave").shownText(), "Wave 2");
}

// What enters ahead enters beyond the right edge of a screen 1920 wide, however wide this one is.
TEST(StageBattleEntries, UnitsAndTrapsComeInOneScreenOfTheDesignAhead) {
    for (const double width : {1440.0, 2500.0}) {
        drive::Playthrough play{{.frame = {width, 1080}, .save = "newcomer"}};
        drive::runSteps(play, "battle 101");
        BattleLayer& battle = *worldMap()->battleLayer;
        battle.setSceneMoveFlag(false);
        battle.gate.monsters = {{.t = 0, .mid = 7, .id = 20}};
        battle.gate.gateBullets = {{.t = 0, .b = 804}};
        // Called directly for a single pass, so the figures are measured where they enter, before
        // they have moved.
        battle.monsterProcess();

        const _character& slime = *battle.team2.back();
        // The slime enters 0.4 of its width beyond the design's edge, plus at most 300. On the
        // 2500 wide screen that place may well be in view, and it is still the right one.
        EXPECT_GT(slime.getPositionX(), DesignWidth + 0.4 * slime.getWidth()) << width;
        EXPECT_LE(slime.getPositionX(), DesignWidth + 0.4 * slime.getWidth() + 300) << width;
        ASSERT_EQ(battle.gateMonster->arts.shootbullets.size(), 1u) << width;
        EXPECT_EQ(battle.gateMonster->arts.shootbullets[0]->getPosition().x, DesignWidth) << width;
    }
}

TEST_F(StageBattleTest, ATrapFiresOnceAndHurts) {
    fight();
    play.wait(3);
    const auto rowan = User->getHeroByHeroId(1);
    // The first trap fires three bullets along the hero's own line, so that they can hit. The
    // second, with t = -1, must not fire: the count stays 3, though half a second gives many
    // passes in which either could fire again.
    battle().gate.gateBullets = {{.t = 0, .b = 804, .n = 3, .y = rowan->getPositionY()}, {.t = -1, .b = 804}};
    play.wait(0.5);
    EXPECT_EQ(battle().gateMonster->arts.shootbullets.size(), 3u);
    EXPECT_TRUE(play.waitFor(5, [&] { return !rowan->isFullHp(); }));
}

TEST_F(StageBattleTest, PickedItemsStackByWhatIsLeftAndAThirdKindIsLost) {
    fight();
    // The two flasks share slot 4, the jar takes slot 5, and the feather, a third kind, finds no
    // slot.
    for (const int item : {kFrostFlask, kFrostFlask, kThunderJar, kBlinkFeather}) controls().addPickItem(item);
    use(4, {900, 200});
    play.wait(1.5);
    // Two flasks less one used plus one picked up makes 2 again: the stack counts what is left.
    // Items found in the battle are spent without a request to the server.
    controls().addPickItem(kFrostFlask);
    EXPECT_EQ(slot(4).num, 2);
    EXPECT_EQ(slot(5).resourceId, kThunderJar);
    EXPECT_EQ(play.http().timesSent("Player/useItem"), 0);

    controls().selectSkill(4);
    EXPECT_FALSE(controls().hasSelectSkill()) << "it is cooling";
}

TEST_F(StageBattleTest, OverlappingUsesSpendTheLastItemOnce) {
    fight();
    controls().addPickItem(kRallyWhistle);
    // The second use starts before the first has taken effect, when the slot still shows one item.
    // The party must go to 900 and not to 1200, and the count must stop at 0.
    use(4, {900, 200});
    use(4, {1200, 200});
    play.wait(3);
    EXPECT_EQ(slot(4).num, 0);
    EXPECT_EQ(slot(4).skillTag, 0);
    EXPECT_NEAR(User->getHeroByHeroId(1)->getPositionX(), 900, 150);
}

TEST_F(StageBattleTest, ASlotWhoseLastItemIsSpentLeavesTheBarUntilAnotherIsPickedUp) {
    fight();
    EXPECT_TRUE(slot(5).button.showing()) << "an empty slot waits to be filled";
    controls().addPickItem(kRallyWhistle);
    use(4, {900, 200});
    play.wait(3);
    EXPECT_FALSE(slot(4).button.showing());
    EXPECT_FALSE(slot(4).button.at("Image_Icon_Bg").visible());

    // The new item goes into the emptied slot 4, before slot 5 which was never filled, and brings
    // the button back with its icon's background.
    controls().addPickItem(kThunderJar);
    EXPECT_TRUE(slot(4).button.showing());
    EXPECT_TRUE(slot(4).button.at("Image_Icon_Bg").visible());
}

TEST_F(StageBattleTest, AnEmptySlotStaysDarkAndAFilledOneIsDarkOnlyWhileItCools) {
    fight();
    // A hidden mask counts as no darkness, whatever percentage it still holds.
    const auto dark = [&](int tag) { return slot(tag).mask().showing() ? slot(tag).mask().percent() : 0.0; };
    EXPECT_EQ(dark(4), 100);
    EXPECT_EQ(dark(5), 100);
    battle().pauseGame();
    for (const int item : {kFrostFlask, kFrostFlask}) controls().addPickItem(item);
    play.wait(0.5);
    EXPECT_EQ(dark(4), 100) << "picked up while the battle is held";
    battle().continueGame();
    play.wait(0.1);
    EXPECT_EQ(dark(4), 0) << "the clock finds it ready";
    // One of the two flasks remains, so the slot is partly dark from cooling and not fully dark
    // from being empty.
    use(4, {900, 200});
    play.wait(1.5);
    EXPECT_GT(dark(4), 0);
    EXPECT_LT(dark(4), 100);
    EXPECT_EQ(dark(5), 100);
}

TEST_F(StageBattleTest, ItemsForOneHeroNeedAFittingOne) {
    fight();
    play.wait(3);
    controls().addPickItem(kSmellingSalts);
    controls().addPickItem(kBlinkFeather);
    const auto rowan = User->getHeroByHeroId(1);

    // The salts need a figure at the point. Missing one keeps the item selected, so the next line
    // has only to give another point.
    use(4, {1500, 400});
    EXPECT_TRUE(controls().hasSelectSkill()) << "nobody stands there";
    controls().useMasterSkill(chestOf(*rowan));
    play.wait(1);
    steps("expect Text_Msg fallen");
    EXPECT_EQ(slot(4).num, 1);

    // Damage of 1e9 fells the hero, and only now do the salts, refused on a living hero, have a
    // use.
    rowan->beHurt(*battle().gateMonster, 1e9);
    use(4, chestOf(*rowan));
    play.wait(1.5);
    EXPECT_TRUE(rowan->isAlive());
    EXPECT_EQ(slot(4).num, 0);

    // Clears the selected figure, which an item could otherwise take as its target.
    controls().selectCharacter(nullptr);
    use(5, chestOf(*rowan));
    // The feather takes two points: the first picks the hero, the second says where he goes.
    controls().useMasterSkill({1400, 300});
    EXPECT_TRUE(play.waitFor(4, [&] { return rowan->getPositionX() > 1200; }));
}

TEST_F(StageBattleTest, AnItemForAFriendIsNotSpentOnASelectedEnemy) {
    // A hundredfold health keeps the slime alive until the item is tried on it.
    fight("{{t=0, mid=1, id=20, x=1700, y=300, hpScale=100}}");
    controls().addPickItem(kSmellingSalts);
    // Tapping the slot's button applies the item to the selected figure at once. An enemy is
    // refused with a message, the selection ends and the item stays.
    controls().selectCharacter(battle().getLiveMonster());
    steps("tap Button_Skill4\nwait 1\nexpect Text_Msg friend");
    EXPECT_FALSE(controls().hasSelectSkill());
    EXPECT_EQ(slot(4).num, 1);
}

TEST_F(StageBattleTest, AnItemStillInTheAirWhenTheFightEndsIsNotSpent) {
    fight();
    controls().addPickItem(kRallyWhistle);
    use(4, {900, 200});
    // The battle ends before the whistle lands. An item is taken from its slot when it takes
    // effect and not when it is thrown, so one is left.
    winAtOnce();
    play.wait(2);
    EXPECT_EQ(slot(4).num, 1);
}

TEST_F(StageBattleTest, ThePopupKeepsNoItemChooserOfAnEarlierFill) {
    steps("setitem 301 5");
    worldMap()->closeTown();
    steps("gate 1\ntap ListView_Item/Panel[1]\ncount BattleItemChooser 1");
    // Fills the popup again for the same gate. The chooser from the first fill must go with it, or
    // the next tap would find two.
    worldMap()->gatePopup->showGate(worldMap()->gate->getPlayerGateId());
    steps("count BattleItemChooser 0\ntap ListView_Item/Panel[1]\ncount BattleItemChooser 1");
}

TEST_F(StageBattleTest, ARefusedItemIsNotGivenBackToItsSlot) {
    fight();
    const int uses = slot(2).num, held = User->getResourceNum(slot(2).resourceId);
    // The use has happened in the battle, so the slot stays one lower even though the server says
    // no. The sending mark must be cleared, and the player's stock, which follows the server, is
    // not reduced.
    play.http().refuseNext("Player/useItem", "Err_NotEnoughItems");
    use(2, {900, 200});
    play.wait(1.5);
    EXPECT_EQ(slot(2).num, uses - 1);
    EXPECT_FALSE(slot(2).isSendingServer);
    EXPECT_EQ(User->getResourceNum(slot(2).resourceId), held);
}

TEST_F(StageBattleTest, ABattleLostByTimeIsReportedAndTheStageStays) {
    fight();
    // Leaves 2 seconds on the clock, so the loss comes from time running out.
    battle().time.dt = BATTLE_TIME - 2;
    steps("until Panel_Lose 10\nsent Player/gateEndBattle 1\ntap Panel_Lose/Button_Ok\ngone BattleLayer\nholdings");
    EXPECT_TRUE(stage->canBeAttacked());
    EXPECT_FALSE(User->getHeroByHeroId(1)->isAtBattleLayer());
}

TEST_F(StageBattleTest, StrangersJoinLeaveOrTurnByTheAnswer) {
    fight(
        R"({{id=20}, {t=0, mid=1, id=70, isNeutral=true, x=1200, y=300}, {t=0, mid=2, id=70, isNeutral=true, x=1400, y=300},
              {t=0, mid=3, id=70, isNeutral=true, x=1000, y=300}})");
    play.wait(1);
    // A copy, because answering moves strangers out of team4 and would shift the positions used
    // below.
    const Figures strangers = battle().team4;
    for (const int number : {1, 2, 3}) {
        play.tap(chestOf(*strangers[number - 1]));
        // Tapping a stranger holds the battle until an answer is given. The first answer makes him
        // join the party, the second sends him off and the third turns him into an enemy.
        EXPECT_EQ(battle().battle_state, BATTLE_PAUSE);
        steps(fmt::format("tap Button_Anwer{}", number));
    }
    EXPECT_THAT(battle().team1, testing::Contains(strangers[0]));
    EXPECT_TRUE(strangers[1]->isPasserUnit());
    EXPECT_THAT(battle().team2, testing::Contains(strangers[2]));
    EXPECT_TRUE(battle().isBattling());
}

TEST_F(StageBattleTest, TheFlagCallsThePartyOnce) {
    fight();
    // The first tap takes the flag up and the second plants it. The flag must then be let go, so
    // that a later tap on the field does not call the party again.
    steps("wait 3\ntap Button_Flag\ntap 1500 400");
    EXPECT_FALSE(battle().hud->flagSelected());
    EXPECT_TRUE(play.waitFor(10, [&] { return User->getHeroByHeroId(1)->getPositionX() > 1400; }));
}

TEST_F(StageBattleTest, ARefusedWinLeavesTheStageStandingAndDropsItsTask) {
    fight();
    // The marker is put up first, so that its survival after the refused win can be seen.
    worldMap()->markers->showGateIcon(*stage);
    play.http().refuseNext("Player/gateEndBattle", "Err_Sys");
    winAtOnce();
    steps("gone BattleLayer");
    EXPECT_TRUE(stage->canBeAttacked());
    EXPECT_NE(worldMap()->markers->gateIcon(stage->getPlayerGateId()), nullptr);
    EXPECT_TRUE(User->getTasks().empty());
}

TEST_F(StageBattleTest, LeavingReportsOnceWhateverHappensMeanwhile) {
    fight();
    // Replies are held for 5 seconds, so the report of leaving is still unanswered when the win is
    // set. The win must not send a second report.
    steps("delay 5\ntap Button_Pause\ntap Button_leave");
    winAtOnce();
    steps("gone BattleLayer\nsent Player/gateEndBattle 1\nholdings");
    EXPECT_TRUE(stage->canBeAttacked());
}

TEST_F(StageBattleTest, LeavingWithoutATaskIsAtOnce) {
    fight();
    // With no task for this gate there is nothing to report, so the layer goes within the same
    // steps, with no wait for a reply.
    User->deleteTaskByGateId(stage->getPlayerGateId());
    steps("tap Button_Pause\ntap Button_leave\ncount BattleLayer 0");
    EXPECT_EQ(play.http().timesSent("Player/gateEndBattle"), 0);
}

TEST_F(StageBattleTest, RepliesThatOutliveTheBattleStillCredit) {
    fight();
    const int gold = User->getGold();
    // Replies come after 6 seconds, and the battle is left before that. The wait of 7 outlasts
    // them, so the credit must land without a battle layer.
    steps("delay 6");
    controls().touchField({battle().loot->mineDropX, battle().loot->mineDropY});
    winAtOnce();
    steps("until Panel_BgWin");
    battle().exitBattle();
    steps("wait 7\nholdings");
    EXPECT_GT(User->getGold(), gold);
    EXPECT_EQ(User->getGateById(stage->getPlayerGateId()), nullptr);
}

TEST_F(StageBattleTest, TheServersVerdictOnAWorldBossOverrulesTheClients) {
    steps("battle 301");
    play.http().answerNext("Player/BossEndBattle",
                           {.status = 200, .body = R"({"code":"success","data":{"isDead":0}})"});
    // The client believes it has won, but the server's answer says isDead 0, so the losing panel
    // has to come up and isWin must be taken back.
    winAtOnce();
    steps("until Panel_Lose\ncount Panel_BgWin 0");
    EXPECT_FALSE(battle().isWin);
}

TEST_F(StageBattleTest, ARandomHeroLearnsItsGrowthFromTheServer) {
    HeroRecord record{.sex = _Sex_Female, .jobId = 1, .headImg = 7, .strProp = 20, .agiProp = 10, .intProp = 10};
    play.onServer([&](server::Call& call) {
        HeroRecord& stored = call.player().addHero(record);
        // Copied before the server's strength is raised, so the client keeps 20 while the server
        // holds 23. The other two values agree on both sides.
        record = stored;
        stored.strProp = 23;
    });
    std::optional<Primaries> gains;
    learnLevelGains(User->addHero(record), 1, [&](Primaries known) { gains = known; });
    play.wait(0.2);
    // The gains are the server's values less the client's: 23 - 20 = 3, and 0 for the rest. If no
    // reply had come, gains would still be empty and unequal.
    EXPECT_EQ(gains, (Primaries{3, 0, 0}));
}

}  // namespace
}  // namespace tess
