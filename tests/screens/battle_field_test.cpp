/*
 * Checks the scrolling scenery of a battle without a battle around it. The fixture hands three
 * strips to the field, which sorts them onto its layers, and the tests then move, drop and add
 * tiles by hand as a running scroll would. Positions are read straight from the layers' children,
 * so both the number and the order of the tiles count.
 */
#include "screens/battle/battle_field.h"

#include "model/figure/scene_object.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

using testing::ElementsAre;

struct BattleFieldTest : UserTest {
    BattleField field{root().add()};

    // One strip of 1000-wide tiles on each of the road, the back and the far back; the last drifts.
    BattleFieldTest() {
        resetBattleBounds();
        std::vector<Value> strips;
        for (const char* strip : {"zOrder=30000, speed=2, repeatTimes=3", "zOrder=20000, speed=1, repeatTimes=99",
                                  "zOrder=10000, speed=5, repeatTimes=1, alwaysMoving=true"}) {
            // The zOrder picks the layer: 30000 is the road, 20000 the back and 10000 the far
            // back.
            strips.push_back(literal(fmt::format(
                R"({{objectType=1, armature="road", width=1000, height=9, repeatWidth=1000, {}}})", strip)));
        }
        field.loadSheets(1);
        field.getBgImgs(strips);
        // Each call adds at most one tile to a strip, so two calls are needed for tiles at 0 and
        // 1000.
        field.addBgImgs();
        field.addBgImgs();
    }
    void step() {
        field.moveBgImgs();
        field.removeBgImgs();
        field.addBgImgs();
    }
    static std::vector<double> tilesOf(const Node& layer) {
        std::vector<double> xs;
        for (const auto& tile : layer.children()) xs.push_back(tile->x());
        return xs;
    }
};

TEST_F(BattleFieldTest, StripsPassAtTheirOwnSpeedsAndJoinWithoutAGap) {
    EXPECT_THAT(tilesOf(field.Map_Road), ElementsAre(0, 1000));
    step();
    step();
    // Two steps at speed 2 give -4. The road stops at three tiles because of its repeatTimes,
    // while the back goes on to a fourth.
    EXPECT_THAT(tilesOf(field.Map_Road), ElementsAre(-4, 996, 1996));
    EXPECT_THAT(tilesOf(field.Map_Back), ElementsAre(-2, 998, 1998, 2998));
    // A strip that is always moving ignores the scroll and has its own call, which shifts it by
    // its speed of 5.
    EXPECT_THAT(tilesOf(field.Map_FarBack), ElementsAre(0));
    field.sceneActiveObjectMove();
    EXPECT_THAT(tilesOf(field.Map_FarBack), ElementsAre(-5));
}

TEST_F(BattleFieldTest, AJumpMovesAllSceneryAlike) {
    // A given distance replaces the strips' own speeds, so road and back both land on 300.
    field.moveBgImgs(-300);
    EXPECT_EQ(field.Map_Characters.x(), 300);
    EXPECT_THAT(tilesOf(field.Map_Road), ElementsAre(300, 1300));
    EXPECT_THAT(tilesOf(field.Map_Back), ElementsAre(300, 1300));
}

TEST_F(BattleFieldTest, TheScrollStopsAtTheEndHavingDroppedWhatIsFarBehind) {
    field.far = 4000;
    // At 2 a step the end is reached after 2000 steps; the other 100 must change nothing.
    for (int i = 0; i < 2100; ++i) step();
    EXPECT_EQ(field.moveX, 4000);
    // The first tile would stand at -4000 and is gone, and the strip's three tiles are used up, so
    // none follows.
    EXPECT_THAT(tilesOf(field.Map_Road), ElementsAre(-3000, -2000));
}

TEST_F(BattleFieldTest, AFieldOfNoLengthIsAtItsEndAndStillHoldsProps) {
    field.far = 0;
    field.getObjects({literal("{num=2}"), literal("{t=50}"), literal("{x=40, y=50}")});
    // No length must not lead to zero divided by zero.
    EXPECT_EQ(field.progress(), 1);
    // The entry with num=2 makes two objects and the others one each, in the order given.
    ASSERT_EQ(field.objects.size(), 4u);
    EXPECT_EQ(field.objects[0]->getPosition().x, 960);
    EXPECT_EQ(field.objects[3]->getPosition(), (Vec2{40, 50}));
}

}  // namespace
}  // namespace tess
