/*
 * Plays whole battles from a saved game and checks what the player would see as well as the state
 * beneath. Text steps drive the screen, while the tests reach into the layer, its gate and the
 * heroes to set up rare situations quickly. Time passes only through the playthrough's waits and
 * ticks, so anything checked right after a call must have happened inside that call. The stage,
 * the user and the world map are global and outlive a battle, which is why several tests look at
 * what a battle leaves behind on them.
 */
#include <gmock/gmock.h>

#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/player/user.h"
#include "net/request.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/battle_outcome.h"
#include "screens/battle/loot.h"
#include "screens/map/world_map_scene.h"
#include "tests/support/faults.h"
#include "widgets/guides.h"

namespace tess {
namespace {

size_t sizeOf(const Node& tree) {
    size_t nodes = 1;
    for (const auto& child : tree.children()) nodes += sizeOf(*child);
    return nodes;
}

// The playthrough must be built before the battle starts, so it is a member and the constructor's
// body comes after it. The step names gate 101 and heroes 1, 2 and 4.
struct BattleTest : testing::Test {
    drive::Playthrough play{{.save = "veteran"}};

    BattleTest() { steps("battle 101 1 2 4"); }
    void steps(const std::string& lines) { drive::runSteps(play, lines); }
    // Looked up afresh at each call, because a test may leave its battle and enter another one.
    static BattleLayer& battle() { return *worldMap()->battleLayer; }
    static _character& hero(int heroId) { return *User->getHeroByHeroId(heroId); }
    // With no monsters to come, the party has only the road to walk, and the timing of the march
    // can be foreseen.
    static void noWaves() { battle().gate.monsters.clear(); }
};

TEST_F(BattleTest, ThePartyLinesUpInTheFirstTickAndLendsItsStrengthToItemsAndMonsters) {
    ASSERT_EQ(battle().battle_state, BATTLE_DOING);
    EXPECT_EQ(battle().getLiveCharacterNumber(), 3);
    // The party is sorted from the largest getJobMoveX to the smallest.
    EXPECT_TRUE(std::ranges::is_sorted(battle().team1, std::greater{}, &_character::getJobMoveX));
    EXPECT_EQ(hero(4).role.appearancePos, 3);
    EXPECT_EQ(battle().partyStrength->LV, 25);
    // The bound is the larger of 200 a level, 5000 at level 25, and the first hero's full health.
    EXPECT_GE(battle().partyStrength->S2, std::max(200.0 * 25, hero(1).getMaxHp()));
    // The gate's strength must exceed the plain average of the three heroes.
    EXPECT_GT(battle().playerGate->getStr(), (hero(1).getStr() + hero(2).getStr() + hero(4).getStr()) / 3);
    EXPECT_TRUE(battle().playerGate->getSkill(3));
    EXPECT_EQ(battle().hud->slot(3)->skillTag, 3);
    EXPECT_EQ(battle().hud->slot(4)->skillTag, 0);
}

TEST_F(BattleTest, AnEmptyRoadIsWonOnlyAtItsEndAfterAWaitOfFiveSeconds) {
    noWaves();
    play.wait(4.9);
    EXPECT_EQ(battle().getMoveX(), 0);
    play.wait(1.1);
    // Six seconds have passed and the first five were spent waiting, so this is one second of
    // scrolling.
    EXPECT_NEAR(battle().getMoveX(), 120, 8);
    ASSERT_TRUE(play.waitFor(60, [] { return battle().isWin; }));
    EXPECT_EQ(battle().getMoveX(), battle().getFar());
}

TEST_F(BattleTest, AFallenHeroHoldsTheScrollUntilItIsOut) {
    noWaves();
    play.wait(4);
    hero(2).beHurt(*battle().gateMonster, 1e9);
    play.wait(10);
    // The scroll may not carry the fallen hero past the left mark; the 2 leaves room for one step,
    // and the zero for a scroll that has not begun.
    EXPECT_LE(battle().getMoveX(), std::max(0.0, hero(2).getPositionX() - BATTLE_TOMOVE_SCENE_X1 + 2));
    // Once the hero is out, the march has to go on.
    steps("scrolled 1200");
}

TEST_F(BattleTest, AHealerWhosePatientIsWellAgainMarchesOn) {
    noWaves();
    play.wait(4);
    _character &healer = hero(4), &patient = hero(1);
    patient.setCurHpPercent(50);
    healer.clearActAndMind();
    healer.showWait();
    // The cooldown keeps the healer from healing at once, so the patient can recover by other
    // means while still being its target.
    healer.strike.cur_attackCD = 1;
    healer.setPosition(patient.getPosition() - Vec2{100, 0});
    healer.gotoHeal(patient, PRIORITY_NORMAL);
    // Without this target the test would pass without trying anything.
    ASSERT_EQ(healer.getCurrentTarget(), &patient);
    patient.initHP();
    // A healer that clung to its healthy patient would hold up the march, and the win would not
    // come in time.
    EXPECT_TRUE(play.waitFor(60, [] { return battle().isWin; }));
}

TEST_F(BattleTest, AHealerKnockedOffTheScreenComesBack) {
    noWaves();
    play.wait(4);
    // Without skills the healer has only its ordinary healing, and the wounded hero below gives it
    // a reason to act while it is off the screen.
    hero(4).clearSkill();
    hero(4).setPosition({-60, 300});
    hero(1).setCurHpPercent(50);
    EXPECT_TRUE(play.waitFor(120, [] { return battle().isWin; }));
}

TEST_F(BattleTest, AMonsterLeftFarBehindComesAfterTheParty) {
    // The wave is due at once; the short wait lets the monster appear before it is moved.
    battle().gate.monsters = {{.t = 0, .mid = 1, .id = 29}};
    play.wait(0.5);
    battle().getLiveMonster()->setPosition({-900, 300});
    // The battle is not won while the monster lives, so it has to come back within reach.
    EXPECT_TRUE(play.waitFor(90, [] { return battle().isWin; }));
}

// On a narrow screen the last wave may stop beyond the reach of blows when the road ends under it.
TEST_F(BattleTest, AMonsterWaitingOutOfReachAtTheRoadsEndComesToTheParty) {
    battle().field->far = 0;
    // A road of no length is at its end from the start, so no scroll can bring the monster closer.
    battle().gate.monsters = {{.t = 0, .mid = 1, .id = 29}};
    play.wait(0.5);
    _character& monster = *battle().getLiveMonster();
    // It must forget its walk onto the field, or it could come within reach for that reason alone.
    monster.clearActAndMind();
    monster.setPosition({BATTLE_CANATTACK_MAXX + 100, 300});
    EXPECT_TRUE(play.waitFor(90, [] { return battle().isWin; }));
}

TEST_F(BattleTest, TimeRunsOutEvenAfterAFrameThatOvershootsIt) {
    // Moving the start into the past spares almost five minutes of ticks and leaves little more
    // than a second on the clock.
    battle().time.battleStartDt = -297.5;
    play.wait(1);
    steps("expect BattleTime 00:01");
    EXPECT_TRUE(battle().isBattling());
    // The time left jumps from above zero to well below it, so a check for exactly zero would miss
    // the end.
    battle().time.battleStartDt = -305;
    play.wait(0.2);
    EXPECT_TRUE(battle().isLose);
    EXPECT_FALSE(battle().isBattling());
}

TEST_F(BattleTest, TheDeathOfAnEscortLosesAtOnce) {
    hero(2).setDieFailedFlag(true);
    hero(2).beHurt(*battle().gateMonster, 1e9);
    // Nothing has ticked since the blow, so the defeat is settled within beHurt; only the message
    // that names the hero takes time to appear.
    EXPECT_EQ(battle().battle_state, BATTLE_END_DEAL);
    EXPECT_FALSE(battle().isWin);
    play.wait(0.8);
    steps(fmt::format("expect Text_Msg \"{}\"", hero(2).getName()));
}

TEST_F(BattleTest, APauseHoldsEverythingAndRemembersTheFirstState) {
    steps("tap Button_Pause");
    EXPECT_FALSE(battle().hud->Button_Pause.enabled());
    const double pausedAt = battle().time.dt;
    // A second pause must not store the paused state as the one to return to, or the tap on return
    // would leave the battle stopped.
    battle().pauseGame();
    play.wait(2);
    EXPECT_EQ(battle().time.dt, pausedAt);
    steps("tap Button_return");
    EXPECT_TRUE(battle().isBattling());
    EXPECT_FALSE(stage().paused());
    EXPECT_TRUE(battle().hud->Button_Pause.enabled());
}

TEST_F(BattleTest, ASlowMotionSparesItsCasterAndEndsWithTheBattleAtTheLatest) {
    noWaves();
    battle().slowEveryOneButSelf(hero(1), 1, "");
    // This second call with 0 must neither give hero 2 a faster pace nor cut the first slow motion
    // short.
    battle().slowEveryOneButSelf(hero(2), 0, "");
    play.wait(1.7);
    EXPECT_DOUBLE_EQ(stage().timeScale(), 0.2);
    // Five times the pace at a fifth of the time scale leaves the caster at normal speed.
    EXPECT_EQ(hero(1).motion.pace, 5);
    EXPECT_EQ(hero(2).motion.pace, 1);
    play.wait(0.2);
    EXPECT_EQ(stage().timeScale(), 1);
    EXPECT_EQ(hero(1).motion.pace, 1);

    battle().slowEveryOneButSelf(hero(1), 1, "");
    // Leaving ends the slow motion at once, without a tick, for both the stage and the caster.
    battle().exitBattle();
    EXPECT_EQ(stage().timeScale(), 1);
    EXPECT_EQ(hero(1).motion.pace, 1);
}

TEST_F(BattleTest, OnlyAHerosCastShowsAPortrait) {
    noWaves();
    const Node& portrait = battle().root->at("Image_HeroImg");
    battle().slowEveryOneButSelf(hero(1), 1, "");
    play.tick();
    EXPECT_TRUE(portrait.visible());
    // The monster's cast takes away the portrait that the hero's cast has just shown.
    battle().slowEveryOneButSelf(*battle().gateMonster, 1, "");
    EXPECT_FALSE(portrait.visible());
}

TEST_F(BattleTest, ABattleTornDownInSlowMotionOrAPauseLeavesTheGameRunning) {
    battle().slowEveryOneButSelf(hero(1), 5, "");
    battle().pauseGame();
    // The scene is replaced without leaving the battle properly, so the battle's own end must
    // release the pause and the time scale, which belong to the stage.
    stage().replaceScene(make<Node>());
    play.tick();
    EXPECT_FALSE(stage().paused());
    EXPECT_EQ(stage().timeScale(), 1);
}

TEST_F(BattleTest, HitsCloseTogetherMakeACombo) {
    noWaves();
    // The rounds build on each other in one battle: a gap of one second carries the count on, and
    // two seconds start it again at 1.
    for (const auto& [gap, shown] : {std::pair{0, "1"}, {1, "2"}, {1, "3"}, {2, "1"}}) {
        play.wait(gap);
        battle().showCombo();
        EXPECT_EQ(battle().root->at("AtlasLabel_Combo").shownText(), shown);
    }
}

TEST_F(BattleTest, ABlessingGivesTheWholePartyOneAndTheSameBuff) {
    constexpr int kOverture = 74;
    // The blessing has to be in place when a battle begins, so the fixture's battle is left first
    // and a new one entered afterwards.
    steps("tap Button_Pause\ntap Button_leave\ngone Panel_BattleBG");
    hero(4).progress.star = 5;
    hero(4).addPassiveSkill(kOverture, 1);
    steps("battle 101 1 2 4");
    // A state counts only if the whole party has it; had each hero drawn a separate one, there
    // might be none in common.
    const auto sharedByAll = [](int stateId) {
        return std::ranges::all_of(battle().team1, [&](const auto& mate) { return !!mate->getStateById(stateId); });
    };
    EXPECT_EQ(std::ranges::count_if(std::array{6, 7, 10, 11, 12, 20, 26, 33}, sharedByAll), 1);
}

TEST_F(BattleTest, AnItemForAnEnemyIsRefusedToAHeroAndNotSpent) {
    constexpr int kSingleBlow = 21, kFreeSlot = 4;
    noWaves();
    play.wait(4);
    // Slot 4 is empty at the start of this battle, so the item takes nobody's place.
    battle().playerGate->addSkill(kSingleBlow, 1, kFreeSlot, true);
    // The hero is selected first, so choosing the item tries to use it on that hero at once.
    battle().controls->selectCharacter(User->getHeroByHeroId(1));
    battle().controls->selectSkill(kFreeSlot);
    EXPECT_FALSE(battle().controls->hasSelectSkill());
    // The extra second gives a late request time to show up before none is counted.
    steps("wait 0.8\nexpect Text_Msg \"for an enemy\"\nwait 1\nsent Player/useItem 0");
}

TEST_F(BattleTest, NamesInACrowdStackAndStayOnTheScreen) {
    noWaves();
    play.wait(4);
    // Places are along the road, so the scroll is added to put the heroes at known spots on the
    // screen.
    const double left = battle().getMoveX();
    hero(1).setPosition({left + 600, 300});
    hero(2).setPosition({left + 610, 300});
    // So close to the left edge, a name centred over its hero would stick out of the screen.
    hero(4).setPosition({left + 5, 200});
    play.wait(0.5);
    const auto nameOf = [](int heroId) { return hero(heroId).root->nameLabel->worldBounds(); };
    EXPECT_FALSE(nameOf(1).overlaps(nameOf(2)));
    EXPECT_GE(nameOf(4).x, 0);

    hero(2).setPosition({left + 1400, 300});
    play.wait(0.5);
    EXPECT_NEAR(nameOf(1).y, nameOf(2).y, 1) << "apart again, both sit at their usual height";
}

TEST_F(BattleTest, TheChestOfAVictoryOpensOverAQuietParty) {
    steps("sweep\nuntil Panel_BgWin/Button_Ok");
    const auto saying = [] {
        // Counts the heroes who have a speech bubble at the moment.
        return std::ranges::count_if(battle().team1,
                                     [](const auto& figure) { return figure->getSayingWords().has_value(); });
    };
    // Somebody has to be speaking first, or the silence at the end would prove nothing.
    ASSERT_GT(saying(), 0);
    steps("tap Panel_BgWin/Button_Ok\nuntil ChestShow/Panel 8\nready Panel_Get/Panel_Mask");
    EXPECT_EQ(saying(), 0);
}

TEST_F(BattleTest, AWoundFlashesRedForAMoment) {
    hero(1).showHurtRed();
    EXPECT_EQ(hero(1).getArmature()->shaderName(), "Red");
    play.wait(1);
    EXPECT_EQ(hero(1).getArmature()->shaderName(), "Normal");
}

TEST_F(BattleTest, CarriedEquipmentFliesOffWhenItsMonsterFalls) {
    battle().gate.monsters = {{.t = 0, .mid = 1, .id = 29}};
    play.wait(4);
    const auto monster = battle().getLiveMonster();
    // The drop hangs on the monster's death, so the blow below is what sets it off.
    monster->addDeathCall([](_character& fallen) { battle().loot->showNormalDrop(fallen); }, 101);
    monster->setPosition({1200, 300});
    monster->beHurt(hero(1), 1e9);
    // A reference to the live list, so the waits below see items come and go.
    const auto& flying = Panel_System->at("Panel_FlyItems").children();
    // Waiting for an item first matters: the list is empty before the drop as well.
    ASSERT_TRUE(play.waitFor(3, [&] { return !flying.empty(); }));
    EXPECT_TRUE(play.waitFor(3, [&] { return flying.empty(); }));
}

TEST_F(BattleTest, AnAnimationAsTheBackdropOfASlowMotionFillsTheScreenAndGoesAgain) {
    noWaves();
    const auto& backdrops = battle().field->EffectBg.children();
    battle().slowEveryOneButSelf(hero(1), 0.5, "205");
    play.wait(1);
    ASSERT_EQ(backdrops.size(), 1);
    // The backdrop's first child is what is drawn, and its bounds on the stage are compared with
    // the visible size.
    const Rect shown = backdrops[0]->children().at(0)->worldBounds();
    EXPECT_NEAR(shown.width, stage().visibleSize().width, 1);
    EXPECT_NEAR(shown.height, stage().visibleSize().height, 1);
    EXPECT_NEAR(shown.y, 0, 1);
    play.wait(5);
    EXPECT_TRUE(backdrops.empty());
}

TEST_F(BattleTest, AHeroAmongTheDropsJoinsTheTown) {
    constexpr int kNewcomer = 9;
    // The hero must be new, or finding it afterwards would say nothing about the drop.
    ASSERT_FALSE(User->getHeroByHeroId(kNewcomer));
    const Value heros = toValue(std::vector{HeroRecord{.id = 9000, .heroId = kNewcomer}});
    const Value data = Value::record({{"drop", Value::record({{"heros", heros}})}});
    // The reply is handed over directly, as if the battle had been won, so no fight is needed.
    applyBattleEnd({.user = User, .gate = createGate(Value::record({{"gateId", 101}})), .won = true},
                   Reply(Value::record({{"code", Server_Code_Success}, {"data", data}})));
    ASSERT_TRUE(User->getHeroByHeroId(kNewcomer));
    // Owning the hero is not enough; the figure must also stand in a layer.
    EXPECT_TRUE(hero(kNewcomer).atLayer);
}

TEST(BattleOfFive, FourRowsAreCentredForAllFiveWhoAllGain) {
    drive::Playthrough play{{.save = "veteran"}};
    drive::runSteps(play, "battle 101 1 2 4 11 16");
    _character& fifth = *User->getHeroByHeroId(16);
    // Level and experience are compared together, since a rise in level may leave the remaining
    // experience lower or unchanged.
    const std::pair before(fifth.getLevel(), fifth.getLeftExp());
    drive::runSteps(play, "sweep\nuntil Panel_BgWin/Node_Hero4");
    const double width = VisibleSize.width;
    for (int row = 1; row <= 4; ++row) {
        // Row 3 is in the middle and the others stand 0.15 of the width apart: on a width of 1920
        // the rows are at 384, 672, 960 and 1248.
        EXPECT_NEAR(drive::select(fmt::format("Panel_BgWin/Node_Hero{}", row))[0]->x(),
                    width / 2 + 0.15 * width * (row - 3), 0.01)
            << row;
    }
    EXPECT_NE(std::pair(fifth.getLevel(), fifth.getLeftExp()), before);
}

// The guide to throw the item from the road at the weakened boss comes in a step of the march once the road's item is
// in sight, never while the field is held: neither before the item comes in sight nor after. It asks nothing of the
// earlier guides.
TEST(TutorialBattle, TheGuideToFinishTheBossWaitsForTheMarch) {
    // The item comes into sight once it is within 0.8 of a 1920 wide screen: 2000 - 1536 = 464.
    const double inSight = 2000 - 0.8 * 1920;
    struct Case {
        int finished;
        double heldAt;
    };
    // The field is held before that point, then just past it, and then just past it again with
    // fewer guides finished.
    for (const Case& c : {Case{8, 0}, Case{8, inSight + 20}, Case{5, inSight + 20}}) {
        drive::Playthrough play{{.save = "pupil"}};
        drive::runSteps(play, "battle 1");
        BattleLayer& battle = *worldMap()->battleLayer;
        FinishGuide(c.finished);
        // Every wave is put off so that nobody stops the march on its way to the place where it is
        // held.
        for (StageUnit& unit : battle.gate.monsters) unit.t = 100;
        ASSERT_TRUE(play.waitFor(30, [&] { return battle.getMoveX() >= c.heldAt; })) << c.heldAt;
        // The field is held before the boss is called, so the guide cannot come during a step of
        // the march.
        battle.setSceneMoveFlag(false);
        for (StageUnit& unit : battle.gate.monsters) unit.t = unit.isBoss ? 0 : 100;
        ASSERT_TRUE(play.waitFor(1, [&] { return battle.boss != nullptr; })) << c.heldAt;
        battle.boss->setPosition({battle.getMoveX() + 1100, 300});
        // Everything but the march is now ready: the boss is near, weakened and in view.
        battle.boss->setCurHpPercent(50);
        play.wait(2);
        EXPECT_FALSE(shownGuideHole()) << "the field is held at " << c.heldAt;

        battle.setSceneMoveFlag(true);
        ASSERT_TRUE(play.waitFor(15, [] { return shownGuideHole().has_value(); })) << c.heldAt;
        // In the first case the march starts from 0, so the guide must have waited until 464.
        EXPECT_GE(battle.getMoveX(), inSight) << c.heldAt;
        EXPECT_EQ(Panel_System->at<Text>("Panel_Guide/Text_Info").shownText(), L("guide9")) << c.finished;
    }
}

TEST_F(BattleTest, FiftyBattlesLeaveNoMoreBehindThanOne) {
    // Two seconds of fighting let figures and effects appear before the battle is left.
    const auto fightAndLeave = [&] {
        play.wait(2);
        steps("tap Button_Pause\ntap Button_leave\ngone Panel_BattleBG");
    };
    // What comes and goes in the town, on the map and among the notices meanwhile is no leak.
    const auto settled = [&] {
        worldMap()->closeTown();
        play.wait(8);
        // The town, the map and the notices change by themselves, so their nodes are taken out of
        // the total.
        const size_t world =
            sizeOf(worldMap()->Panel_Town) + sizeOf(worldMap()->Panel_Map) + sizeOf(worldMap()->Panel_UI);
        return std::pair(Node::liveCount() - world, stage().scheduler().count());
    };
    fightAndLeave();
    // Measured after one whole battle, so whatever the first one sets up for good is not taken for
    // a leak.
    const auto [nodes, timers] = settled();
    for (int count = 1; count < 50; ++count) {
        steps("battle 101 1 2 4");
        // Weak references do not keep the battle alive; were they strong, the check below could
        // not pass.
        const Weak<BattleLayer> layer = worldMap()->battleLayer;
        const Weak<_character> unseen = layer->gateMonster;
        fightAndLeave();
        // One more tick lets anything released at the end of a frame go.
        play.tick();
        ASSERT_FALSE(layer || unseen);
    }
    const auto [nodesAfter, timersAfter] = settled();
    // With 49 battles in between, even one node lost in each would go far beyond the allowance of
    // 5.
    EXPECT_LE(nodesAfter, nodes + 5) << "townsfolk hold a few that are off the stage";
    EXPECT_LE(timersAfter, timers);
}

}  // namespace
}  // namespace tess
