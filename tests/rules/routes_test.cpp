/*
 * Checks the ways that lead from the town across the map: their points are made, written as text,
 * read back and timed. The tests call free functions on fixed points, and only the timing needs a
 * table, whose rings decide the speed of each leg.
 */
#include "rules/routes.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "rules/travel.h"
#include "tests/support/tables.h"

namespace tess {
namespace {

constexpr Vec2 kTown{1400, 1500};

TEST(Routes, EveryKindOfWayEndsBesideItsTarget) {
    Random dice;
    for (const PathType type : {_PATH_TYPE_STRAIGHT_LINE, _PATH_TYPE_BEZIER_LEFT2, _PATH_TYPE_BEZIER_RIGHT2,
                                _PATH_TYPE_BEZIER_LEFT3, _PATH_TYPE_BEZIER_RIGHT3}) {
        EXPECT_TRUE(makeWayPoints(kTown, kTown + Vec2{40, 0}, type, dice).empty());
        for (const Vec2 target : {Vec2{1650, 1500}, {100.987654, 100.123456}, {6044, 3996}}) {
            const auto points = makeWayPoints(kTown, target, type, dice);
            ASSERT_FALSE(points.empty());
            EXPECT_LE(points.back().distanceTo(target), MAP_DISTANCE_TOGETHER) << type;
            // Equality is exact, so the points may be no finer than the text can carry, even for a
            // target with six decimals.
            EXPECT_EQ(readWayPoints(wayPointsText(points)), points);
        }
    }
}

TEST(Routes, ACurveDependsOnItsEndsAlone) {
    // Different seeds must give equal curves, so nothing of the curve may be drawn from the dice.
    Random one(1), other(2);
    const Vec2 east = kTown + Vec2{1000, 0};
    const auto left = makeWayPoints(kTown, east, _PATH_TYPE_BEZIER_LEFT2, one);
    EXPECT_EQ(left, makeWayPoints(kTown, east, _PATH_TYPE_BEZIER_LEFT2, other));
    EXPECT_EQ(left.front(), kTown);
    // Half way along the curve through (50, 118.68) and (650, -118.68).
    EXPECT_EQ(left[33], kTown + (Vec2{387.5, 0}));
    EXPECT_GT(left[10].y, kTown.y);
    EXPECT_LT(makeWayPoints(kTown, east, _PATH_TYPE_BEZIER_RIGHT2, one)[10].y, kTown.y);
    EXPECT_NE(makeWayPoints(kTown, east + Vec2{0, 0.5}, _PATH_TYPE_BEZIER_LEFT2, one)[10].y, left[10].y);
}

TEST(Routes, ReadingSkipsWhatIsNoPoint) {
    // Seven pieces lie between the carets and two come back; the leading 1~2 is left out too,
    // although it is a pair of numbers.
    EXPECT_EQ(readWayPoints("1~2^120.5~340^x~1^5^1~2~3^^7~8"), (std::vector<Vec2>{{120.5, 340}, {7, 8}}));
}

TEST(Routes, ALegTakesTheSpeedOfTheRingThatItStartsIn) {
    TestTables tables(
        {{"Explore", "{id=1,start_distance=0,end_distance=100},{id=2,start_distance=100,end_distance=900}"}});
    const Vec2 points[] = {{0, 0}, {120, 0}, {160, 0}, {200, 0}};
    const JourneyTimes times = timeWayPoints(points, {}, 1, [](int ring) { return 10.0 * ring; });
    // After one second come 120 at speed 10, the leg that crosses into ring 2 included, then twice
    // 40 at speed 20.
    EXPECT_EQ(times.seconds, 1 + 12 + 2 + 2);
    ASSERT_EQ(times.rings.size(), 1);
    // The ring's 15 seconds are 1 + 12 + 2, so they include the first leg begun in it, while its
    // point is where that leg begins.
    EXPECT_EQ(times.rings.at(2).seconds, 15);
    EXPECT_EQ(times.rings.at(2).point, points[1]);
}

}  // namespace
}  // namespace tess
