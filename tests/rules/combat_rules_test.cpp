/*
 * Checks the rules for experience, damage and effect areas by calling them directly, with small
 * tables in place of the shipped ones where exact numbers matter. Damage is random, so its tests
 * repeat the roll and look at the extremes or the count. One test reads the shipped level tables
 * and checks only that costs rise.
 */
#include <gmock/gmock.h>

#include "rules/damage.h"
#include "rules/effect_areas.h"
#include "rules/levels.h"
#include "tests/support/tables.h"

namespace tess {
namespace {

TEST(Levels, FollowTheirStretchesInFileOrder) {
    // Within a stretch a level costs kn * (level - startLevel) + bn, so hero level 10 takes 100 *
    // 9 + 50 = 950. Outside it, level 11 gives 7, the last value of the other row, and -1 gives
    // 950.
    TestTables tables({{"Levelup_config",
                        "{id=2,levelType=1,startLevel=1,endLevel=10,kn=100,bn=50},"
                        "{id=1,levelType=0,startLevel=1,endLevel=3,kn=1,bn=5}"}});
    for (const auto& [level, exp] : {std::pair{0, 0}, {1, 50}, {10, 950}, {11, 7}, {-1, 950}}) {
        EXPECT_EQ(GetLevelExp(LEVELTYPE_HERO, level), exp) << level;
    }
    // The level is the first whose running total covers the experience. The totals are 50 and 200,
    // so 50 is still level 1, while 51 and 200 are level 2. A huge value stops at 1000 and NAN
    // gives 1.
    for (const auto& [exp, level] : {std::pair{50.0, 1}, {51, 2}, {200, 2}, {1e30, 1000}, {NAN, 1}}) {
        EXPECT_EQ(GetExpLevel(LEVELTYPE_HERO, exp), level) << exp;
    }
    EXPECT_EQ(GetAllLevelExp(LEVELTYPE_HERO, 2), 200);
    EXPECT_EQ(GetMaxLevel(LEVELTYPE_TEAM), 3);
    EXPECT_EQ(GetMaxLevel(LEVELTYPE_LOYALALUES), 0);
    tables.put("Levelup_config", "");
    EXPECT_EQ(GetLevelExp(LEVELTYPE_HERO, 1), 9999999);
}

TEST(Levels, EachShippedLevelTakesMoreThanTheLast) {
    TestTables shipped;
    for (const LevelType type : {LEVELTYPE_TEAM, LEVELTYPE_HERO, LEVELTYPE_LOYALALUES}) {
        ASSERT_GT(GetMaxLevel(type), 1);
        for (int level = 1; level <= GetMaxLevel(type); ++level) {
            // The first round compares level 1 with level 0.
            EXPECT_GT(GetLevelExp(type, level), GetLevelExp(type, level - 1)) << type << " " << level;
        }
    }
}

class Damage : public testing::Test {
    // A point of critical factor is worth 1 % at level 10.
    TestTables tables_{{"SystemPar",
                        "{id='CriticalChance_Value1',par=0.1},{id='CriticalChance_Value2',par=1.8},"
                        "{id='CriticalChance_Value3',par=10},{id='CriticalChance_Value4',par=2},"
                        "{id='etypeRestraintPVE',par=0.3},{id='etypeBeRestrainedPVE',par=-0.2},"
                        "{id='etypeRestraintPVP',par=0.1}"}};
};

TEST_F(Damage, SpreadsRoundWhatDefenceLeaves) {
    // Defence 100 halves an attack of 100, and a negative one raises it. An inactive attacker
    // deals half as much again, and a critical hit doubles. Factor 101 at level 10 makes the hit
    // critical every time. A negative or NAN attack deals 0.
    const struct {
        Striker attacker;
        double defence;
        int least, most;
    } cases[] = {{{.attack = 100}, 0, 91, 110},
                 {{.attack = 100}, 100, 46, 55},
                 {{.attack = 100}, -10, 133, 161},
                 {{.attack = 100, .active = false}, 0, 137, 165},
                 {{.attack = 100, .criticalFactor = 101, .level = 10}, 0, 182, 220},
                 {{.attack = -5}, 0, 0, 0},
                 {{.attack = NAN}, 0, 0, 0}};
    for (const auto& [attacker, defence, least, most] : cases) {
        std::set<int> seen;
        // Only twenty values lie between 91 and 110, so 500 rolls are plenty to meet both ends.
        for (int i = 0; i < 500; ++i) seen.insert(GetDamage(attacker, defence, 50).damage);
        EXPECT_EQ(*seen.begin(), least);
        EXPECT_EQ(*seen.rbegin(), most);
    }
}

TEST_F(Damage, TheCriticalChanceMustBeatTheRoll) {
    const auto criticals = [](double factor) {
        int count = 0;
        for (int i = 0; i < 2000; ++i) count += GetDamage({1, factor, 10}, 0).isCritical;
        return count;
    };
    // This fits a whole roll from 1 to 100 that the chance must exceed: 1 % never does, and 100 %
    // fails only on a roll of 100, which leaves about 1980 of 2000.
    EXPECT_EQ(criticals(1), 0);
    EXPECT_THAT(criticals(100), testing::AllOf(testing::Gt(1950), testing::Lt(2000)));
}

TEST_F(Damage, ElementsAreResistedAndRestrained) {
    // Only the matching resistance counts: 50 less 25 % is 37.5, whatever the fire value. Force
    // goes through in full.
    EXPECT_EQ(GetRDamage(50, _BULLET_ETYPE_WATER, {.fire = 100, .water = 25}), 37.5);
    EXPECT_EQ(GetRDamage(50, _BULLET_ETYPE_FORCE, {100, 100, 100, 100, 100, 100}), 50);
    // Fire gains against water and loses against wind, while holy and dark each gain against the
    // other. Unrelated elements give 0.
    const std::tuple<Element, Element, double> cases[] = {
        {_BULLET_ETYPE_FIRE, _BULLET_ETYPE_WATER, 0.3},  {_BULLET_ETYPE_FIRE, _BULLET_ETYPE_WIND, -0.2},
        {_BULLET_ETYPE_HOLY, _BULLET_ETYPE_DARK, 0.3},   {_BULLET_ETYPE_DARK, _BULLET_ETYPE_HOLY, 0.3},
        {_BULLET_ETYPE_FIRE, _BULLET_ETYPE_ELECTRIC, 0}, {_BULLET_ETYPE_NONE, _BULLET_ETYPE_NONE, 0}};
    for (const auto& [attacker, target, share] : cases) EXPECT_EQ(GetEtypeRestraint(attacker, target), share);
    EXPECT_EQ(GetEtypeRestraint(_BULLET_ETYPE_WATER, _BULLET_ETYPE_ELECTRIC, BATTLE_TYPE_PVP), 0.1);
}

TEST(EffectAreas, FacingLeftMirrorsFacingRight) {
    const EffectAreaRow circle{.rect = 100}, cone{.rect = 100, .down_angle = 300, .up_angle = 60};
    const EffectAreaRow box{.rect = 0, .front_minx = 10, .front_maxx = 50, .front_miny = -5, .front_maxy = 20};
    // The circle reaches 100 sideways but only a little over 57 up. The cone opens 60 degrees to
    // either side of the facing, so (5, 30), at about 80 degrees, is outside, yet its own centre
    // is inside. The box leaves out its edges: x 10 and y -5 both miss. An area with nothing set
    // holds no point.
    const std::tuple<EffectAreaRow, Vec2, bool> cases[] = {
        {circle, {-100, 0}, true}, {circle, {0, 57}, true}, {circle, {0, 58}, false}, {cone, {50, -20}, true},
        {cone, {0, 0}, true},      {cone, {-50, 0}, false}, {cone, {5, 30}, false},   {box, {11, 19}, true},
        {box, {10, 0}, false},     {box, {30, -5}, false},  {box, {-30, 0}, false},   {{}, {0, 0}, false}};
    const Vec2 centre{500, 200};
    for (const auto& [area, offset, inside] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", offset.x, offset.y));
        EXPECT_EQ(IsInEffectArea(centre, false, centre + offset, area), inside);
        EXPECT_EQ(IsInEffectArea(centre, true, centre + Vec2{-offset.x, offset.y}, area), inside);
    }
}

}  // namespace
}  // namespace tess
