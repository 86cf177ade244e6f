/*
 * Checks how figures move: pushes and throws, the bounds of the battlefield and of the other
 * layers, turning, and teleports. The exact tests drive a figure tick by tick through doBattleAI,
 * or call one move method and compare the position. The longer ones let the arena run until a
 * callback or a state shows the end. The left figure starts at (800, 300), y grows toward heading
 * 90, and flyHeight is kept apart from x and y.
 */
#include "data/constants/town.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

using testing::ElementsAre;

class Movement : public FightTest {
protected:
    Movement() {
        soldiers({"soldierId=1"});
        tables.put("Animations", R"(
            {animationId=13, fileName="level_up", animationType=_ArmatureType_frame, frameNum=5, frameTime=0.1},
            {animationId=14, fileName="level_up", animationType=_ArmatureType_frame, frameNum=5, frameTime=0.1})");
    }

    // Steps the figure at the times 1, 2, 3 and so on, noting one of its values after each. The
    // value comes in by reference to the figure's own field; a copy would give the starting number
    // again and again.
    static std::vector<double> trace(_character& figure, int steps, const double& watched) {
        std::vector<double> values;
        for (int step = 1; step <= steps; ++step) {
            figure.doBattleAI(step);
            values.push_back(watched);
        }
        return values;
    }
};

TEST_F(Movement, PushesMeetFrictionAndThrowsMeetGravity) {
    _character &pushed = left(1), &thrown = left(1);
    pushed.addForce(3, 20);
    // The push adds 20 for three steps and friction takes 15 from what is left of the speed: 20,
    // 20 - 15 + 20 = 25, 30, then 15 and 0. That makes 800 + 20 + 25 + 30 + 15 = 890.
    EXPECT_THAT(trace(pushed, 6, pushed.motion.x), ElementsAre(820, 845, 875, 890, 890, 890));
    thrown.addForce(3, 0, 0, 30);
    // Three lifts of 30 against a pull of 14 give rises of 16, 32 and 48, then 34 and 20. The
    // figure hangs for one step at 150, falls by 8, 22, 36 and 50, and is stopped at the ground
    // instead of going below 0.
    EXPECT_THAT(trace(thrown, 11, thrown.motion.flyHeight),
                ElementsAre(16, 48, 96, 130, 150, 150, 142, 120, 84, 34, 0));
}

TEST_F(Movement, OneWhoCannotMoveKeepsItsPushesForLaterButStillFalls) {
    _character& rooted = left(1);
    rooted.body.canMove = false;
    rooted.motion.flyHeight = 50;
    rooted.addForce(3, 20);
    // The fall goes on for a rooted figure, by 14 and then 28, and ends at 0 where the third step
    // would have gone lower.
    EXPECT_THAT(trace(rooted, 4, rooted.motion.flyHeight), ElementsAre(36, 8, 0, 0));
    EXPECT_EQ(rooted.motion.x, 800);
    rooted.body.canMove = true;
    // The first trace ended at time 4 and the next begins at 1 again, so the figure's own clock
    // has to go back too. The positions then match those of a figure that was never rooted, which
    // shows that no part of the push was spent.
    rooted.action.dt = 0;
    EXPECT_THAT(trace(rooted, 6, rooted.motion.x), ElementsAre(820, 845, 875, 890, 890, 890));
}

TEST_F(Movement, ABossIsHeldOnTheScreenAndOthersAreNot) {
    _character &boss = right(1, {2, 300}), &monster = right(1, {2, 300});
    boss.setUnitBossFlag();
    EXPECT_TRUE(boss.movePosition(-5, 5));
    // Already at the edge, the boss is refused the whole step: y ends at 305, so just one of the
    // two calls moved it down.
    EXPECT_FALSE(boss.movePosition(-5, 5));
    EXPECT_EQ(boss.getPosition(), (Vec2{0, 305}));
    monster.movePosition(-5, 1000);
    // Without the flag a figure may leave sideways, 2 - 5 = -3, but y is still held at its limit.
    EXPECT_EQ(monster.getPosition(), (Vec2{-3, BATTLE_MOVE_MAXY}));
}

// Every step is 5 long. In the story, heading 270 from y 40 is put on the bound at 50, while
// heading 90 passes freely to 45, so the bound holds a figure by the way it is going. In town the
// lower edge depends on x: it holds at 1000 and gives way at 1200.
TEST_F(Movement, EachLayerHasItsOwnBounds) {
    const struct {
        void (_character::*step)(double);
        Vec2 from;
        double heading;
        Vec2 to;
    } cases[] = {
        {&_character::moveInStory, {0, 40}, 270, {0, 50}},
        {&_character::moveInStory, {0, 40}, 90, {0, 45}},
        {&_character::moveInTown, {1000, TOWN_MOVE_MAXY}, 90, {1000, TOWN_MOVE_MAXY}},
        {&_character::moveInTown, {1200, TOWN_MOVE_MAXY}, 90, {1200, TOWN_MOVE_MAXY + 5}},
        {&_character::moveInTown, {302, 100}, 180, {300, 100}},
        {&_character::moveInPotHouse, {122, 100}, 180, {120, 100}},
        {&_character::moveInHangupLayer, {500, 158}, 90, {500, 160}},
    };
    _character& hero = left(1);
    for (const auto& one : cases) {
        hero.setPosition(one.from);
        hero.motion.setHeading(one.heading);
        (hero.*one.step)(5);
        // The heading goes through sine and cosine, so a tiny rounding error is allowed for.
        EXPECT_NEAR(hero.getPosition().distanceTo(one.to), 0, 1e-9) << one.from.x << ", " << one.from.y;
    }
}

TEST_F(Movement, ItTurnsAndCheersOnceWhenToldTo) {
    _character& hero = join({.heroId = 1}, {800, 300});
    hero.addFaceToMind({100, 300}, PRIORITY_BIG);
    for (int twice = 0; twice < 2; ++twice) hero.addWinMind(PRIORITY_MIDDLE);
    ASSERT_TRUE(runUntil([&] { return !hero.isBusy(); }, 0.2));
    EXPECT_FALSE(hero.isFaceToRight());
    EXPECT_EQ(animationOf(hero), "WIN");
}

TEST_F(Movement, ATeleportEndsOnItsPoint) {
    _character& hero = left(1);
    bool arrived = false;
    hero.telesport(Vec2{1400, 200}, [&] { arrived = true; });
    EXPECT_FALSE(hero.root->visible());
    // The callback marks the arrival; until then the figure is hidden and the arena has to keep
    // ticking.
    ASSERT_TRUE(runUntil([&] { return arrived; }));
    EXPECT_EQ(hero.getPosition(), (Vec2{1400, 200}));
    EXPECT_TRUE(hero.root->visible() && !hero.isBusy() && !hero.isMoving());
}

TEST_F(Movement, OneWhoDiesWhileTeleportingStaysDead) {
    _character& monster = right(1);
    bool arrived = false;
    monster.telesport({}, [&] { arrived = true; });
    // The blow lands between leaving and arriving. The callback still comes, but the arrival must
    // not bring the dead figure back, and its death must run to the end.
    monster.beHurt(left(1), 1000);
    ASSERT_TRUE(runUntil([&] { return arrived; }));
    EXPECT_FALSE(monster.isAlive());
    EXPECT_TRUE(runUntil([&] { return monster.isDeathEnd(); }));
}

TEST_F(Movement, TheCornerOfTheFieldIsNoPlaceAndAnOffScreenAimComesAStepInside) {
    // With both lower bounds at 0, the point (0, 0) lies within the limits, so its refusal comes
    // from a rule of its own; (0, 100) on the same edge is walkable.
    BATTLE_MOVE_MINY = BATTLE_CANATTACK_MINY = 0;
    const _character& hero = left(1);
    const struct {
        Vec2 point;
        bool walkable, attackable;
    } places[] = {
        {{0, 0}, false, true},
        {{0, 100}, true, true},
        {{BATTLE_MOVE_MAXX, BATTLE_MOVE_MAXY}, true, true},
        {{BATTLE_MOVE_MAXX + 1, 100}, false, true},
        {{BATTLE_CANATTACK_MINX - 1, 100}, false, false},
    };
    for (const auto& one : places) {
        EXPECT_EQ(hero.isPointInBattleArea(one.point), one.walkable) << one.point.x << ", " << one.point.y;
        EXPECT_EQ(hero.isPointInBattleAttackArea(one.point), one.attackable) << one.point.x << ", " << one.point.y;
    }
    // A point beyond a side comes back LONG_NEAR_DISTANCE inside it, whereas y is brought to the
    // bound itself. A point already inside is left alone.
    EXPECT_EQ(hero.getBattlePositionInScreen({-100, 300}), (Vec2{BATTLE_MOVE_MINX + LONG_NEAR_DISTANCE, 300}));
    EXPECT_EQ(hero.getBattlePositionInScreen({BATTLE_MOVE_MAXX + 100, 900}),
              (Vec2{BATTLE_MOVE_MAXX - LONG_NEAR_DISTANCE, BATTLE_MOVE_MAXY}));
    EXPECT_EQ(hero.getBattlePositionInScreen({500, 300}), (Vec2{500, 300}));
}

TEST_F(Movement, ARunnerThatMeetsTheEdgeStopsThereAndOnlyARunnerStops) {
    _character &runner = right(1), &waiter = right(1);
    runner.setUnitBossFlag();
    waiter.setUnitBossFlag();
    runner.commandToMoveTo({BATTLE_MOVE_MAXX + 500, 300}, {.force = true, .runType = ACT_RUNTYPE_CROSS});
    ASSERT_TRUE(runner.isRunning());
    const auto leg = runner.brain->cur_act;
    for (_character* figure : {&runner, &waiter}) {
        figure->setPosition({BATTLE_MOVE_MAXX - 2, 300});
        // Two units from the edge, a step of 5 is cut short and still counts as a move. For the
        // runner, whose goal lies 500 beyond, this also ends its act, as it could never get there.
        EXPECT_TRUE(figure->movePosition(5, 0));
        EXPECT_EQ(figure->getPositionX(), BATTLE_MOVE_MAXX);
    }
    EXPECT_NE(runner.brain->cur_act, leg) << "the leg ends there, and what it does next is taken up";
    EXPECT_TRUE(waiter.isWaiting());
}

// The figure begins facing left. A point straight below gives heading 90 and leaves the face as
// the row before set it, to the right. The rooted row aims at the point that gave 180 and left in
// the first row, and changes neither.
TEST_F(Movement, ItTurnsTowardAPointButOnlyAsideTurnsItsFaceAndTheRootedDoNotTurn) {
    const struct {
        Vec2 point;
        bool rooted;
        double heading;
        bool facesRight;
    } cases[] = {
        {{500, 300}, false, 180, false},
        {{1100, 300}, false, 0, true},
        {{800, 400}, false, 90, true},
        {{500, 300}, true, 90, true},
    };
    _character& hero = left(1);
    hero.turnFaceTo(false);
    for (const auto& one : cases) {  // in turn, each from where the last left it
        hero.body.canMove = !one.rooted;
        hero.redirectAngle(one.point);
        EXPECT_DOUBLE_EQ(hero.motion.directAngle, one.heading) << one.point.x << ", " << one.point.y;
        EXPECT_EQ(hero.isFaceToRight(), one.facesRight) << one.point.x << ", " << one.point.y;
    }
}

}  // namespace
}  // namespace tess
