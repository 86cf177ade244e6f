/*
 * Shows drops as a chest, as a list and as a new hero's popup, and checks the layout, what the
 * player is credited and how often the callback runs. The tests move time on by hand and tap
 * beside the panel, because a chest takes taps differently while it opens and once it is open. The
 * fixture's done counter records the callbacks.
 */
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "model/player/equipment.h"
#include "panels/new_hero_popup.h"
#include "panels/reward_chest.h"
#include "tests/support/tables.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

struct Rewards : UserTest {
    static constexpr Vec2 kBeside{100, 100};

    // The hook is global and a test may point it at its own locals, so it is cleared before the
    // next test.
    ~Rewards() override { takeHeroIntoTown = {}; }

    // Two of each of the first materials.
    static Drop materials(int kinds) {
        Drop drop;
        for (int i = 0; i < kinds; ++i) drop.dropResources.push_back({101 + i, 2});
        return drop;
    }
    // From the middle of the screen.
    static std::vector<Vec2> shownCells() {
        std::vector<Vec2> places;
        // ChestShow also holds the chest itself, so children are picked by name and only while
        // they show.
        for (const auto& cell : node("ChestShow").children())
            if (cell->name() == "Panel" && cell->showing()) places.push_back(cell->position());
        return places;
    }
    // The first tap must not finish the chest; three seconds later the second one does. Tests that
    // leave out the first tap wait longer.
    static void sitThrough() {
        tap(kBeside);
        run(3);
        tap(kBeside);
    }

    int done = 0;
    const std::function<void()> count = [this] { ++done; };
};

TEST_F(Rewards, AChestCreditsOnceAndIgnoresTapsWhileItOpens) {
    Drop drop = materials(7);
    drop.dropEquipments = {{.playerEquipmentId = 9, .equipmentId = 104}};
    ShowRewards(drop, count);
    run(2.9);
    EXPECT_TRUE(shownCells().empty());
    shot("chest_shut");
    run(0.3);
    // This tap comes 3.2 seconds in, while the chest opens, and must not count as the closing one:
    // done is still 0 below.
    tap(kBeside);
    run(2.5);
    shot("chest_open");
    EXPECT_EQ(done, 0);
    const auto places = shownCells();
    // Seven materials and one piece make eight cells, 210 apart and five to a row. The second row
    // is centred by itself, so its three stand at -210, 0 and 210.
    ASSERT_EQ(places.size(), 8u);
    EXPECT_NEAR(places[0].x, -420, 0.01);
    EXPECT_NEAR(places[0].y, 310, 0.01);
    EXPECT_NEAR(places[7].x, 210, 0.01);
    EXPECT_NEAR(places[7].y, 100, 0.01);

    tap(kBeside);
    // The second tap finds the chest closed. A repeated credit would make 107 stand at 4.
    tap(kBeside);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(showing("Panel_Get"));
    EXPECT_EQ(User->getResourceNum(107), 2);
    EXPECT_EQ(User->getEquipments().size(), 1u);
}

TEST_F(Rewards, TheCellsComeOutFromBehindTheChest) {
    ShowRewards(materials(3), count);
    const auto& drawn = node("ChestShow").children();
    ASSERT_EQ(drawn.size(), 4u);
    // Later children are drawn over earlier ones, so the chest has to come after its three cells.
    EXPECT_EQ(drawn.back()->name(), "openChest");
}

TEST_F(Rewards, ASingleRowStandsBetweenTheTwoRowsOfAFullChest) {
    const struct {
        int kinds;
        Vec2 first, last;
    } cases[] = {{1, {0, 205}, {0, 205}}, {5, {-420, 205}, {420, 205}}, {10, {-420, 310}, {420, 100}}};
    // One row stands at 205, halfway between 310 and 100. Five cells still fit in it, from -420 to
    // 420, and ten fill both rows.
    for (const auto& [kinds, first, last] : cases) {
        ShowRewards(materials(kinds), count);
        run(6);
        const auto places = shownCells();
        ASSERT_EQ(places.size(), static_cast<size_t>(kinds));
        for (const auto& [place, expected] : {std::pair(places.front(), first), {places.back(), last}}) {
            EXPECT_NEAR(place.x, expected.x, 0.01) << kinds;
            EXPECT_NEAR(place.y, expected.y, 0.01) << kinds;
        }
        // Closes the chest, so that the next round doesn't replace one still open.
        tap(kBeside);
    }
    EXPECT_EQ(done, 3);
}

TEST_F(Rewards, AllAreCreditedThoughOnlyTenShow) {
    ShowRewards(materials(12), count, true);
    run(0.1);
    shot("reward_list");
    EXPECT_EQ(node<ListView>("ListView_Rewards2").itemCount(), 5);
    // The twelfth material, 112, has no cell but is credited all the same, and before the closing
    // tap.
    EXPECT_EQ(User->getResourceNum(112), 2);
    tap(kBeside);
    EXPECT_EQ(done, 1);
}

TEST_F(Rewards, AnEmptyOneOnlyCallsBackAndAPresentedOneCreditsNothing) {
    // A drop with nothing but a hero counts as empty here: the callback runs at once and no panel
    // opens.
    ShowRewards({.heros = {{.id = 5, .heroId = 3}}}, count);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(showing("Panel_Get"));
    presentRewards(materials(1), count);
    sitThrough();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(User->getResourceNum(101), 0);
}

TEST_F(Rewards, AReplacedChestStillCallsBackOnceEvenIfThatBringsAnother) {
    int replaced = 0;
    ShowRewards(materials(1), [&] {
        ++replaced;
        ShowRewards(materials(3), count);
    });
    ShowRewards(materials(2), count);
    // The second call replaces the first chest, whose callback asks for a third. By now both
    // earlier chests have called back once, and the one with three cells is left on the screen.
    EXPECT_EQ(std::pair(replaced, done), std::pair(1, 1));
    run(6);
    EXPECT_EQ(shownCells().size(), 3u);
    tap(kBeside);
    EXPECT_EQ(std::pair(replaced, done), std::pair(1, 2));
}

// A content update may bring an Animations table without the chest.
TEST_F(Rewards, AChestWithoutItsAnimationStillOpens) {
    TestTables tables({{"Animations", ""}});
    ShowRewards(materials(2), count);
    sitThrough();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(User->getResourceNum(102), 2);
}

TEST_F(Rewards, AHeroFollowsTheChestAndADuplicateBecomesItems) {
    std::vector<int> arrived;
    takeHeroIntoTown = [&](const HeroRecord& hero) { arrived.push_back(hero.id); };
    Drop drop = materials(1);
    drop.heros = {{.id = 5, .heroId = 16}};
    ShowRewards(drop, count);
    sitThrough();
    run(1);
    shot("new_hero");
    // The chest is closed, but the callback waits for the hero's popup. A failed share leaves that
    // popup open, so OK can still be tapped.
    EXPECT_EQ(done, 0);
    tap("Button_QQShare");
    EXPECT_THAT(shownTexts(), testing::Contains("Could not share to QQ."));
    tap("newHeroShow/Button_OK");
    EXPECT_EQ(done, 1);

    // Shown twice, the duplicate must bring 30 of item 711 and not 60. It never reaches the town
    // hook, so only hero 5 arrives.
    const HeroRecord duplicate{.heroId = 3, .resAry = ItemCounts{{711, 30}}};
    ShowNewGainHero(duplicate, {}, true);
    ShowNewGainHero(duplicate);
    run(4);
    shot("new_hero_common");
    EXPECT_EQ(User->getResourceNum(711), 30);
    EXPECT_EQ(arrived, std::vector{5});
}

}  // namespace
}  // namespace tess
