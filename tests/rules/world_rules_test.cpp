/*
 * Checks the rules that the town, the map and the battles share: distances and directions, the
 * cost and pace of travel, walkable areas, names, banned words and idle rewards. Tests of exact
 * numbers put a few rows of their own into the tables, while those about wording or coverage load
 * the shipped ones. The game language and the list of banned words are global, so a test that
 * changes one sets it back before it ends.
 */
#include <gmock/gmock.h>

#include "data/texts.h"
#include "rules/animation_names.h"
#include "rules/banned_words.h"
#include "rules/distances.h"
#include "rules/flavour_texts.h"
#include "rules/levels.h"
#include "rules/rows/town_rows.h"
#include "rules/travel.h"
#include "rules/walking_areas.h"
#include "rules/world_names.h"
#include "tests/support/tables.h"

namespace tess {
namespace {

TEST(Distances, BattlesStretchTheVerticalAndTheMapDoesNot) {
    // One step up counts as the root of 3 in a battle but as 1 on the map, so the two measures
    // must not be mixed.
    EXPECT_DOUBLE_EQ(getDistance({}, {0, 1}), std::sqrt(3));
    EXPECT_EQ(getMapDistance({}, {0, 1}), 1);
    // The last argument counts at right angles to the gap: 3 and 4 reach exactly 5, which is still
    // inside, and 4.1 is too much.
    EXPECT_TRUE(inDistance({}, {3, 0}, 5, 4));
    EXPECT_FALSE(inDistance({}, {3, 0}, 5, 4.1));
    // The point is placed by the stretched measure too, so getDistance finds the same 40 again at
    // a slanting angle.
    EXPECT_DOUBLE_EQ(getDistance({5, 5}, getAngleAndDistancePoint({5, 5}, 130, 40)), 40);
    // The force points from the second place towards the first; where both are the same there is
    // no direction, and the result is zero.
    EXPECT_EQ(getForce({0, 4}, {0, 1}, 10), (Vec2{0, 10}));
    EXPECT_EQ(getForce({1, 1}, {1, 1}, 10), Vec2{});
    EXPECT_EQ(bezier(std::vector<Vec2>{{0, 0}, {1, 2}, {2, 0}}, 0.5), (Vec2{1, 1}));
    // Points outside are pulled to the nearest allowed edge, each coordinate for itself.
    EXPECT_EQ(FixedMapPoint({0, 5000}), (Vec2{10, 4046}));
    EXPECT_EQ(fixTargetPosition({0, 900}, 300), (Vec2{300, 540}));
}

TEST(Distances, DirectionsHaveAnglesAndNames) {
    TestTables shipped;
    // Angles run from east through north. The slant of (1, -1) is exactly 315, so the stretch of
    // battle distances plays no part here.
    const std::tuple<Vec2, double, const char*> cases[] = {{{0, 0}, 0, "东方"},
                                                           {{0, 1}, 90, "北方"},
                                                           {{-1, 0}, 180, "西方"},
                                                           {{0, -1}, 270, "南方"},
                                                           {{1, -1}, 315, "东南方"}};
    for (const auto& [to, angle, name] : cases) {
        EXPECT_DOUBLE_EQ(getAngle({}, to), angle);
        EXPECT_EQ(GetLocationName(angle), name);
    }
    // Each name covers 45 degrees and owns its lower edge: 22.5 is already north-east, and 337.5
    // is east again.
    EXPECT_EQ(GetLocationName(22.5), "东北方");
    EXPECT_EQ(GetLocationName(337.5), "东方");
}

TEST(Travel, RingsSetCostAndPace) {
    TestTables tables({{"Explore",
                        "{id=1,start_distance=0,end_distance=100,cost=0},"
                        "{id=2,start_distance=100,end_distance=200,cost=12.7,topPassLv=8,baseSpeed={{lv=3,s=20}}},"
                        "{id=3,start_distance=200,end_distance=300,cost=20000}"}});
    // A ring includes its start and excludes its end, so 100 is in ring 2 and 300 in none. The
    // cost drops its fraction and stays between 1 and 10000: 0 becomes 1, 12.7 becomes 12 and
    // 20000 becomes 10000.
    for (const auto& [distance, ring, cost] : {std::tuple{0.0, 1, 1}, {100, 2, 12}, {299, 3, 10000}, {300, 0, 1}}) {
        EXPECT_EQ(GetMapDistanceLevel(distance), ring);
        EXPECT_EQ(GetCostGold({}, {0, distance}), cost);
        EXPECT_EQ(GetMapDistanceInEndPoint(distance) != nullptr, ring > 1);
    }
    EXPECT_EQ(GetBaseSpeedAndTopPassLv(2, 3).baseSpeed, 20);
    // A level without an entry falls back to speed 1, yet still gets the ring's topPassLv.
    EXPECT_EQ(GetBaseSpeedAndTopPassLv(2, 4).baseSpeed, 1);
    EXPECT_EQ(GetBaseSpeedAndTopPassLv(2, 4).topPassLv, 8);
    EXPECT_EQ(GetMapSpeed(20, 20, 5, 10), 23);
    EXPECT_EQ(GetMapSpeed(20, 20, 3, 90), 20);
    EXPECT_EQ(GetMapSpeed(20, 200, 1, 1), 10);
    // A mile is 30 units and a part of one counts as a whole.
    EXPECT_EQ(GetDistanceMile(31), 2);
    EXPECT_EQ(GetRandomPathType(5.5), _PATH_TYPE_BEZIER_RIGHT2);
    EXPECT_EQ(GetRandomPathType(-1), _PATH_TYPE_BEZIER_RIGHT3);
}

TEST(Travel, OneMileIsNoMiles) {
    TestTables shipped;
    const std::tuple<const char*, double, const char*> cases[] = {
        {"en", 30, "east, 1 mile"}, {"en", 31, "east, 2 miles"}, {"cn", 30, "东方1里"}, {"cn", 31, "东方2里"}};
    for (const auto& [language, distance, way] : cases) {
        setGameLanguage(language);
        EXPECT_EQ(wayText(0, distance), way);
    }
    // Later tests expect Chinese names, so the language must not stay as the loop left it.
    setGameLanguage("cn");
}

TEST(Travel, TheShippedRingsCoverTheMapForEveryTeamLevel) {
    TestTables shipped;
    for (double distance = 0; distance < getMapDistance({}, {6144, 4096}); distance += 50) {
        for (int level = 1; level <= GetMaxLevel(LEVELTYPE_TEAM); ++level) {
            // Speed 1 is what a missing ring or level gives, so anything above it proves that the
            // tables have a real entry.
            ASSERT_GT(GetBaseSpeedAndTopPassLv(GetMapDistanceLevel(distance), level).baseSpeed, 1) << distance;
        }
    }
}

TEST(WalkingAreas, OnlyTheMiddleOfTheTownIsRaised) {
    // The ground runs from 300 to 3750 across and from 21 to 475 up, edges included. Around x =
    // 2000 it rises to 626, but at 1100 it does not.
    const std::pair<Vec2, Vec2> cases[] = {{{2000, 600}, {2000, 600}}, {{2000, 700}, {2000, 626}},
                                           {{1100, 600}, {1100, 475}}, {{9000, 600}, {3750, 475}},
                                           {{0, 0}, {300, 21}},        {{300, 475}, {300, 475}}};
    for (const auto& [point, nearest] : cases) {
        EXPECT_EQ(getTownPosition(point), nearest);
        // A point is inside exactly when the nearest allowed point is itself, which keeps the two
        // functions in step.
        EXPECT_EQ(isPointInTownArea(point), point == nearest);
    }
    EXPECT_EQ(getPotHousePosition({0, 900}), (Vec2{120, 324}));
    // The places are random, so a single draw would prove little about the edges.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(isPointInTownArea(getRandomTownPosition()));
        EXPECT_TRUE(isPointInPotHouseArea(getRandomPotHousePosition()));
    }
}

TEST(Names, ActionsBecomeAnimations) {
    EXPECT_EQ(GetSpineAnimationName("hurt"), "DAMAGE");
    // An action without a special name keeps its own, with the number added.
    EXPECT_EQ(GetSpineAnimationName("wave", 1), "wave_1");
    EXPECT_EQ(GetNoAvatarHeroAnimationName("VICTORY"), "WIN");
}

TEST(Names, EveryFlavourTextIsShipped) {
    TestTables shipped;
    std::set<std::string> texts;
    // The set drops repeats, so the count below is met only when each text has turned up at least
    // once and no two are alike.
    for (int i = 0; i < 300; ++i) texts.insert({GetHelpTxt(), GetStrongMonsterTitle(), GetRewardInfoTxt(i)});
    EXPECT_EQ(texts.size(), 13 + 4 + 5);
}

TEST(WorldNames, AreReadInTheGamesLanguageAndKeepTheirNumber) {
    TestTables shipped;
    // Only the exact prefix with a known name is translated, and a tail is kept only if it is a
    // space and a number; otherwise the whole name stays as it was.
    const std::pair<const char*, const char*> cases[] = {{"Name_Marigold", "金盏花"},
                                                         {"Name_Lanternkeepers 2", "守灯会 2"},
                                                         {"Marigold", "Marigold"},
                                                         {"Name_Nobody", "Name_Nobody"},
                                                         {"Name_Lanternkeepers x", "Name_Lanternkeepers x"},
                                                         {"Name_Lanternkeepers ", "Name_Lanternkeepers "},
                                                         {"name_Marigold", "name_Marigold"}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(shownName(name), shown) << name;
    // Here the case of the prefix does not matter, unlike in shownName, which leaves name_Marigold
    // alone.
    EXPECT_TRUE(isWorldName("name_anybody"));
    EXPECT_FALSE(isWorldName("Nam"));
    EXPECT_FALSE(isWorldName("Marigold"));
}

TEST(BannedWords, MatchLetterForLetter) {
    const auto before = std::exchange(Shield, {"", "a.c"});
    EXPECT_TRUE(CheckShieldText("xa.cx"));
    // The dot stands for itself: read as a pattern, a.c would match here as well.
    EXPECT_FALSE(CheckShieldText("abc"));
    Shield = before;
}

// It goes by the player's level, and a part of a point is one more.
TEST(IdleTime, ExperienceFollowsThePlayersLevelAndRoundsUp) {
    const struct {
        double exp1, exp2, hours;
        int playerLevel, experience;
    } cases[] = {{1, 90, 2, 10, 375}, {2, 50, 3, 7, 1008}, {1, 90, 0.05, 10, 10}};
    // The last case has a fortieth of the first one's time: 375 / 40 is 9.375, which must give 10.
    // Essence is not rounded, so the same case gives 0.5.
    for (const auto& each : cases) {
        TestTables tables({{"SystemPar", fmt::format("{{id='onHookExp1',par={}}},{{id='onHookExp2',par={}}}", each.exp1,
                                                     each.exp2)}});
        const OnHookRow option{.onHookTime = each.hours};
        EXPECT_EQ(option.experience(each.playerLevel), each.experience) << each.playerLevel;
        EXPECT_DOUBLE_EQ(option.minutes(), each.hours * 60);
        EXPECT_DOUBLE_EQ(option.essence(), each.hours * 10);
    }
}

}  // namespace
}  // namespace tess
