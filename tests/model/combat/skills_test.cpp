/*
 * Covers one skill at a time, outside a running fight: its cool-down and memory of targets, how a
 * volley is shared out and placed, its reach, its damage formula, the numbers in its text, and the
 * conditions of passive skills. Each test writes the columns it needs into the tables and then
 * creates the skill from them. Most go through learn, which uses the same id each time. Damage and
 * text are compared with the same kind of formula, since players should read the number that the
 * fight deals.
 */
#include "model/combat/bullet.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

class Skills : public FightTest {
protected:
    Skills() {
        soldiers({"soldierId=1, str=40"});
        tables.put("Bullets", R"({id=1, move_type=_BULLET_MOVE_NORMAL, life=1, height=40, intervalTime=0},
                                 {id=2, move_type=_BULLET_MOVE_SPACE, life=1, height=40, addStateId={5}})");
    }
    // The row must be in the table before createSkill looks it up. It takes id 1 on each call, so
    // a later call puts its columns in the place of the earlier ones.
    Ref<skill> learn(_character& figure, std::string_view columns, int level = 1) {
        tables.put("Skills", fmt::format("{{id=1, {}}}", columns));
        return createSkill(1, level, figure);
    }
};

TEST_F(Skills, ForgetWhomTheyShotHoweverTheCoolDownEnds) {
    _character &caster = left(1), &foe = right(1);
    // The steps reach the end of the cool-down in different ways: the small ones creep up to it,
    // while 0.7 goes from 0.7 to 1.4 and jumps over it. The target must be forgotten in each case.
    for (const double step : {0.02, 0.07, 0.7}) {
        const auto cast = learn(caster, "cdTime=1, initCDTime=0, bulletId={2}");
        EXPECT_TRUE(cast->isCDOver());
        cast->reCD();
        cast->setTargets({pin(foe)});
        cast->shootBullet(1, true);

        double now = 0;
        // The first count is at time 0 and starts the clock. For as long as the skill cools down,
        // the foe stays marked as shot.
        for (cast->countCD(now); !cast->isCDOver(); cast->countCD(now += step)) EXPECT_TRUE(cast->hasShot(foe));
        EXPECT_FALSE(cast->hasShot(foe)) << step;
        EXPECT_GE(now, 0.9);
    }
    // The figure is the share still to wait: a skill starts with its full wait unless initCDTime
    // says otherwise, and one with no cool-down gives 0 instead of dividing by it.
    EXPECT_EQ(learn(caster, "cdTime=4")->getCDPercentage(), 100);
    EXPECT_EQ(learn(caster, "cdTime=4, initCDTime=-1")->getCDPercentage(), 100);
    EXPECT_EQ(learn(caster, "cdTime=0")->getCDPercentage(), 0);
}

TEST_F(Skills, ShareAVolleyOutUnlessTheyMayRepeat) {
    _character& caster = left(1);
    const Figures foes{pin(right(1)), pin(right(1)), pin(right(1))};

    auto cast = learn(caster, "bulletId={2, 0, 2}");
    cast->setTargets(foes);
    // Slots count from 1, so 2 means the empty middle entry and yields no bullet. Starting at 1
    // with true fires the whole list and skips the 0, which makes two.
    EXPECT_TRUE(cast->shootBullet(2, false).empty());
    auto volley = cast->shootBullet(1, true);
    ASSERT_EQ(volley.size(), 2u);
    EXPECT_NE(volley[0]->getTarget(), volley[1]->getTarget());
    EXPECT_EQ(volley[1]->getState(), BULLET_STATE_START);
    // Two of the three foes have been shot at; the current target is the third, kept for the next
    // bullet.
    EXPECT_FALSE(cast->hasShot(*cast->getCurrentTarget()));

    cast = learn(caster, "bulletId={2, 2}, canRepeatTargets=true");
    cast->setTargets(foes);
    for (const auto& bullet : cast->shootBullet(1, true)) EXPECT_EQ(bullet->getTarget(), foes.back().get());
}

TEST_F(Skills, StackBulletsAtTheChosenPointAndAimEachFromThere) {
    const auto cast =
        learn(left(1), "bulletId={1, 1}, canRepeatTargets=true, bulletStartType=_BULLET_STARTPOINT_AT_TO_POINT");
    const Ref<_character> foe = pin(right(1, {1000, 200}));
    cast->setFromPoint({1040, 200});
    cast->setTargets({foe}, foe->getPosition());

    const auto volley = cast->shootBullet(1, true);
    // The second bullet starts one bullet height further on, 200 + 40 = 240. From there the foe
    // lies 40 to the left and 40 up, which is 225 degrees; from the first it lies straight left,
    // at 180.
    EXPECT_EQ(volley[1]->getPosition(), (Vec2{1040, 240}));
    EXPECT_NEAR(volley[0]->getAngle(), 180, 1e-6);
    EXPECT_NEAR(volley[1]->getAngle(), 225, 1e-6);
}

// The foe is exactly 200 away. A skill starting at its target goes by skillRange, where 200 just
// reaches and 199 does not, unless it has an area. The areas of 250 and 150 lie on either side of
// that distance. Area 3 gets no row here and reaches nothing, while 11 and 18 get none either and
// still reach.
TEST_F(Skills, ReachByDistanceOrByArea) {
    tables.put("Skill_effect_area_types", "{id=1, rect=250}, {id=2, rect=150}");
    _character &caster = left(1, {800, 300}), &foe = right(1, {1000, 300});
    const std::pair<const char*, bool> cases[] = {
        {"bulletStartType=_BULLET_STARTPOINT_AT_TARGET, skillRange=200", true},
        {"bulletStartType=_BULLET_STARTPOINT_AT_TARGET, skillRange=199", false},
        {"bulletStartType=_BULLET_STARTPOINT_AT_TARGET", false},
        {"bulletStartType=_BULLET_STARTPOINT_AT_TARGET, effect_area_type_id=11", true},
        {"effect_area_type_id=1", true},
        {"effect_area_type_id=2", false},
        {"effect_area_type_id=3", false},
        {"effect_area_type_id=18", true}};
    for (const auto& [columns, reached] : cases)
        EXPECT_EQ(learn(caster, columns)->inSkillRange(foe), reached) << columns;
}

TEST_F(Skills, OnlyTheCasterOfItemsKnowsThePartysBest) {
    _character& caster = left(1);
    const auto cast = learn(caster, R"(damageFormula="#a_slv#*10+#valueA#+#maxStr#", valueA=5)", 3);
    // Without the party's best strength the whole formula gives 0, not the 35 that its other terms
    // add up to. Once it is known, 3 * 10 + 5 + 100 = 135.
    EXPECT_EQ(cast->getDamage({}), 0);
    caster.setMaxStr(100);
    EXPECT_EQ(cast->getDamage({}), 135);
}

TEST_F(Skills, TextsShowTheirNumbersOrStayAsTheyAre) {
    // The skill's second bullet adds state 5, so "st" formulas read this row: they show 7 where
    // "sk" would use the skill's 150.
    tables.put("States", "{id=5, valueA=7}");
    _character& caster = left(1);
    const auto cast = learn(caster, "valueA=150, rateA=1, bulletId={0, 2}", 2);
    // A null stands for text that comes back unchanged. One bad formula is enough to leave all of
    // it so, as with rateA, which the skill has but the state lacks. Results are rounded, 154 /
    // 100 showing as 1.5, and large ones are written out without an exponent.
    const std::pair<const char*, const char*> cases[] = {
        {"Hits (twice) for (sk=(#valueA#*#a_str#/100))!", "Hits (twice) for 60!"},
        {"(sk=((#valueA#+4)/100)) and (x=(#valueA#*#a_slv#))", "1.5 and 300"},
        {"(st=(#valueA#))", "7"},
        {"(x=(#valueA#)) (sk=(1))", nullptr},
        {"(sk=(1)) (st=(#rateA#))", nullptr},
        {"(sk=(1+))", nullptr},
        {"(x=(1/0)) (x=(-1/0)) (x=(0/0))", "inf -inf nan"},
        {"(x=(10^15)) (x=(#a_str#*10^14))", "1000000000000000 4000000000000000"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(translateFormula(caster, text, *cast), shown ? shown : text);
    // A passive skill has no state to read from here, so the text stays as it is.
    EXPECT_EQ(translateFormula(caster, "(st=(1))", *createPassiveSkill(1)), "(st=(1))");
    // A value goes into its formula with all its digits.
    EXPECT_EQ(translateFormula(caster, "(sk=(#valueA#+1))", *learn(caster, "valueA=1000000000000001")),
              "1000000000000002");
}

TEST_F(Skills, TextsShowTheNumberThatTheFightDeals) {
    _character& caster = left(1);
    const auto cast = learn(caster, R"(damageFormula="#valueA#^2-#valueB#", valueA=-5, valueB=-1)");
    // A negative value must go in as a unit: (-5)^2 - (-1) = 26. Pasted in as bare text, the minus
    // would fall outside the square.
    EXPECT_EQ(cast->getDamage({}), 26);
    EXPECT_EQ(translateFormula(caster, "(sk=(#valueA#^2-#valueB#))", *cast), "26");
}

TEST_F(Skills, PassiveOnesAskForAStarAndAParty) {
    // Job 4 appears twice, and "1|2|4" holds while "1|1|4" does not, so the count must match
    // exactly; "1|0|0" holds because nobody has job 0. Elements and sexes multiply instead: two
    // members with element 5 give 2.
    const PartyLists party{.jobs = {4, 4, 1}, .sexes = {_Sex_Female, _Sex_Female, _Sex_Male}, .elements = {5, 5, 3}};
    const std::pair<const char*, int> cases[] = {{"", 1},      {"0", 1},    {"1|1|4", 0}, {"1|2|4", 1},
                                                 {"1|0|0", 1}, {"3|5", 2},  {"3|7", 0},   {"4|1", 1},
                                                 {"4|2", 2},   {"9|30", 1}, {"9|50", 0},  {"7|1", 0}};
    for (const auto& [condition, multiplier] : cases) {
        tables.put("PassiveSkills", fmt::format(R"({{id=1, star=3, condition="{}"}})", condition));
        // The last argument is measured against conditions of kind 9: 50 passes a limit of 30 but
        // not one of 50, so being equal is not enough.
        const auto use = createPassiveSkill(1)->canUse(3, party, 50);
        EXPECT_EQ(use.multiplier, multiplier) << condition;
        EXPECT_EQ(use.usable, multiplier > 0) << condition;
        // The row asks for star 3, so star 2 is refused whatever the party looks like.
        EXPECT_FALSE(createPassiveSkill(1)->canUse(2, party, 50));
    }
}

}  // namespace
}  // namespace tess
