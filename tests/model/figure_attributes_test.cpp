/*
 * Checks how a figure's numbers are built from level, stars, table rows, equipment, passive skills
 * and the party it faces. Strength, agility and intelligence come first, and the ratings such as
 * attack and life are derived from them. The results are kept twice in stats, as base and as
 * current, and buildAttrLv1and2 works them out again at any time without adding anything twice.
 * The fixtures write small tables so that the sums stay short, while the last case uses the rows
 * that FigureTest provides.
 */
#include "base/random.h"
#include "model/figure/templates.h"
#include "rules/records/hero_record.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

// Round numbers, so that every case can be worked out by hand. A fresh hero is at affection level 1.
class Attributes : public FigureTest {
protected:
    Attributes() {
        tables.put("SystemPar", R"({id="Main_Attr_PAttack1", par=2}, {id="Main_Attr_PAttack2", par=3},
            {id="Main_Attr_MAttack", par=4}, {id="Main_Attr_PArmor", par=0.5}, {id="Main_Attr_PViolent", par=0.25},
            {id="Main_Attr_Hit", par=2}, {id="Main_Attr_Miss", par=1}, {id="Main_Attr_Life", par=10},
            {id="RheroStarMultiple", par=3}, {id="RheroFeelMultiple", par=0.25}, {id="HeroPriceLevelAddRate", par=5},
            {id="HeroPriceStarAddRate", par=25})");
        tables.put("Heros", R"({heroId=1, quality="R", jobId=1, str=10, agi=8, int=4, strGrow=2, agiGrow=1, intGrow=0.5,
                                fr=95, speed=12, attackRange=90, exploreAbility=2, hirePrice=1000})");
        tables.put("Soldiers", R"({soldierId=20, attrCreateType=1, str=5, strGrow=1, attack=20, grow_attack=4, def=3,
                                   grow_def=1, hit=50, jink=2, maxHp=100, grow_maxHp=30, speed=0.2, fr=10,
                                   summonPercentage={0.3}, summonMaxNumber=2},
                                  {soldierId=21, canMove=false, speed=5, attrCreateType=9})");
        tables.put("Monster_attributes", R"(
            {Monster_CreateType=1, str="LV", agi="LV+1", int="2", at="S2*MonsterAttack_Constant1", vd="S3", ht="S4/2",
             jk="S5^2", mhp="S1*MonsterLife_Constant1+LV", MonsterAttack_Constant1=0.1, MonsterLife_Constant1=6},
            {Monster_CreateType=5, str="1", agi="1", int="1", at="S1", vd="1", ht="1", jk="1", mhp="S2"})");
    }

    // The level and stars must be set before the build, since growth is reckoned from them.
    static Ref<_character> built(const FigureRecipe& recipe, int level, int star = 1) {
        const auto figure = createCharacter(recipe);
        figure->setLevelStar(level, star);
        figure->buildAttributes();
        return figure;
    }
    // Strength 100, agility 40 and intelligence 10, with nothing from affection.
    static Ref<_character> plain(FigureRecipe recipe = {}) {
        const auto figure = createCharacter(recipe);
        figure->initAttributesData(100, 40, 10);
        return figure;
    }
    // Builds once to settle the figure, then three times more, and expects the same numbers. A
    // bonus added on top of an earlier result would show up here as a growing value. jinkRate lies
    // beside base and current, so it needs its own comparison.
    static void expectSteady(_character& figure) {
        figure.buildAttrLv1and2();
        const FigureStats before = figure.stats;
        for (int again = 0; again < 3; ++again) figure.buildAttrLv1and2();
        EXPECT_EQ(toValue(figure.stats.base), toValue(before.base));
        EXPECT_EQ(toValue(figure.stats.current), toValue(before.current));
        EXPECT_EQ(figure.stats.jinkRate, before.jinkRate);
    }
    static constexpr PartyStrength kParty{.LV = 10, .S1 = 100, .S2 = 2000, .S3 = 8, .S4 = 60, .S5 = 3, .attrUp = 2};
};

TEST_F(Attributes, AHeroGrowsWithLevelStarsAndAffection) {
    // 2 stars x 3 + 10 levels + 0.25 for affection = 16.25 growths, then rounded up.
    const auto hero = built({.heroId = 1}, 10, 2);
    // Strength is 10 + 2 x 16.25 = 42.5, so 43, which gives 430 life and 86 attack. Agility is 8 +
    // 16.25, so 25, and gives armour 12.5, vd 6.25, hit 50 and jink 25. Healing is half the
    // attack. The row's speed of 12 comes out as 9.
    const AttributeSet expected{.str = 43,
                                .agi = 25,
                                .int_ = 13,
                                .mhp = 430,
                                .at = 86,
                                .df = 12.5,
                                .vd = 6.25,
                                .ht = 50,
                                .jk = 25,
                                .ar = 90,
                                .sp = 9,
                                .fr = 95,
                                .ex = 2,
                                .healPoint = 43};
    EXPECT_EQ(toValue(hero->stats.base), toValue(expected));
    EXPECT_EQ(toValue(hero->stats.current), toValue(expected));
    EXPECT_TRUE(hero->isFullHp());
    EXPECT_EQ(hero->getPower(), 210);
    // Nine levels above the first add 5 percent each and one star above the first adds 25, so 1000
    // grows by 70 percent.
    EXPECT_EQ(hero->getHirePrice(), 1700);
}

TEST_F(Attributes, TheJobTypePicksWhatAttackComesFrom) {
    // Attack is strength x 2 for the first two jobs, agility x 3 for job 4 and intelligence x 4
    // for job 7: 200, 120 and 40.
    for (const auto& [jobId, attack] : {std::pair{0, 200}, {2, 200}, {4, 120}, {7, 40}}) {
        const auto hero = plain();
        hero->setRandomHero({.jobId = jobId});
        hero->buildAttributes();
        EXPECT_EQ(hero->getAttack(), attack) << jobId;
    }
}

TEST_F(Attributes, ASoldierGrowsByItsRowAndASummonAddsItsMastersShare) {
    const auto soldier = built({.soldierId = 20}, 5);
    // Each growth column counts five times at level 5: life 100 + 5 x 30 = 250, attack 20 + 5 x 4
    // = 40. Hit and jink have no growth here, and the speed of 0.2 is raised to 0.5.
    const AttributeSet expected{
        .str = 10, .mhp = 250, .at = 40, .df = 8, .ht = 50, .jk = 2, .sp = 0.5, .fr = 10, .healPoint = 20};
    EXPECT_EQ(toValue(soldier->stats.current), toValue(expected));
    EXPECT_EQ(built({.soldierId = 21}, 5)->getSpeed(), 0);

    const auto master = plain();
    master->buildAttributes();
    // The master has 200 attack and 1000 life. The row's 0.3 gives the pet 60 attack, and the
    // share of life, which the row leaves out, is a half.
    soldier->setUnitSummonFlag(*master);
    soldier->buildAttributes();
    EXPECT_EQ(soldier->getAttack(), 40 + 60);
    EXPECT_EQ(soldier->getMaxHp(), 250 + 500);
}

TEST_F(Attributes, AMonsterIsMeasuredAgainstThePartyUntilItIsBuiltWithoutOne) {
    const auto monster = built({.soldierId = 20}, 5);
    monster->setAtScale(0.5);
    monster->buildAttributes(kParty);
    monster->setHpScale(3);
    // The formulas give attack 2000 x 0.1 = 200 and life 100 x 6 + 10 = 610. attrUp doubles both,
    // then the attack scale halves the first to 200 and the life scale triples the second to 3660.
    // Armour has no formula, so it stays at the row's 3 + 5.
    const AttributeSet expected{.str = 20,
                                .agi = 22,
                                .int_ = 4,
                                .mhp = 3660,
                                .at = 200,
                                .df = 8,
                                .vd = 16,
                                .ht = 60,
                                .jk = 18,
                                .sp = 0.5,
                                .fr = 10,
                                .healPoint = 100};
    EXPECT_EQ(toValue(monster->stats.current), toValue(expected));
    monster->buildAttrLv1and2();
    EXPECT_EQ(toValue(monster->stats.current), toValue(expected));

    // Without a party the row's own 250 life returns, still tripled by the scale. The team flag
    // then switches to the formulas of create type 5, whose attack is S1: 100 x 2 x 0.5 = 100.
    monster->buildAttributes();
    EXPECT_EQ(monster->getMaxHp(), 750);
    monster->setUnitTeamFlag();
    monster->buildAttributes(kParty);
    EXPECT_EQ(monster->getAttack(), 100);
}

TEST_F(Attributes, AMonsterWithoutFormulasKeepsItsRow) {
    const auto monster = built({.soldierId = 21}, 1);
    monster->buildAttributes(kParty);
    // No row has create type 9, so a fault is reported and the figure keeps the numbers it was
    // built with.
    expectFault("create type 9");
    EXPECT_EQ(monster->getAttack(), 1);
}

TEST_F(Attributes, AnEnemyHeroKeepsItsHitPointScaleThroughRebuilds) {
    const auto enemy = built({.heroId = 1, .teamType = _TEAM_RIGHT}, 10, 2);
    enemy->setHpScale(2);
    enemy->buildAttrLv1and2();
    EXPECT_EQ(enemy->getMaxHp(), 860);
    EXPECT_TRUE(enemy->isFullHp());
}

TEST_F(Attributes, EquipmentCountsOnceAndOnlyForThePlayersOwnHeroes) {
    logIn(R"({pemDB={{playerEquipmentId=1, equipmentId=201, playerHeroId=7, location=1,
                      baseAttr="{at=10, df=4, cur_df=4, cur_ht=3, str=5, ar=20, lu=1, star=4, cur_mhp=9}"}}})");
    const auto hero = plain({.playerHeroId = 7, .ownHero = true});
    hero->buildAttributes();
    const FigureStats& stats = hero->stats;
    // A cur_ column does not add to its plain namesake: armour is 20 + 4 in both sets. Alone,
    // cur_ht raises only the current hit, from 80 to 83. The 5 strength arrives after the ratings
    // are derived, so attack gains just the item's own 10 and life stays at 1000.
    EXPECT_EQ(std::pair(stats.base.at, stats.current.at), std::pair(210.0, 210.0));
    EXPECT_EQ(std::pair(stats.base.df, stats.current.df), std::pair(24.0, 24.0));
    EXPECT_EQ(std::pair(stats.base.ht, stats.current.ht), std::pair(80.0, 83.0));
    EXPECT_EQ(hero->getStr(), 105);
    EXPECT_EQ(hero->getMaxHp(), 1000);
    EXPECT_EQ(hero->getStar(), 1);
    expectSteady(*hero);
    EXPECT_EQ(hero->getAttackRange(), 20);

    // The same playerHeroId without ownHero gets no equipment.
    const auto namesake = plain({.playerHeroId = 7});
    namesake->buildAttributes();
    EXPECT_EQ(namesake->getAttack(), 200);
    EXPECT_THAT(namesake->getEquipments(), testing::IsEmpty());
}

TEST_F(Attributes, ARebuildForgetsWhatBuffsAdded) {
    const auto soldier = built({.soldierId = 20}, 5);
    soldier->stats.current.fr += 30;
    soldier->buildAttrLv1and2();
    EXPECT_EQ(soldier->getFR(), 10);
}

TEST_F(Attributes, SummonsCountWhileTheyLive) {
    const auto master = built({.heroId = 1}, 1);
    // The row allows two summons of soldier 20. The pet of soldier 21 does not count towards them.
    Figures pets{built({.soldierId = 20}, 1), built({.soldierId = 20}, 1), built({.soldierId = 21}, 1)};
    for (const auto& pet : pets) master->addSummon(*pet);
    EXPECT_FALSE(master->canSummon(20));
    pets[0]->setCurHp(0);
    EXPECT_TRUE(master->canSummon(20));
    // Dropping the last reference destroys the pet, so a master must not keep its summons alive.
    pets[1].reset();
    EXPECT_EQ(master->getSummonNumber(20), 0);
}

TEST_F(Attributes, BlowsLandByTheRatings) {
    struct Case {
        double hit, jink, jinkRate;
        int fewest, most;  // of 10,000
    };
    // Hit 150 against jink 50 makes 75 percent, and jinkRate takes about a tenth of all blows off
    // that. A rating of 1 against 99 lands nothing, nor do two zeros.
    const Case cases[] = {{50, 0, 0, 10000, 10000}, {150, 50, 0.1, 6250, 6550}, {1, 99, 0, 0, 0}, {0, 0, 0, 0, 0}};
    const auto attacker = plain(), target = plain();
    dice().seed(1);
    for (const Case& c : cases) {
        attacker->setHit(c.hit);
        target->setJink(c.jink);
        target->stats.jinkRate = c.jinkRate;
        int landed = 0;
        for (int blow = 0; blow < 10000; ++blow) landed += attacker->checkHit(*target);
        EXPECT_THAT(landed, testing::AllOf(testing::Ge(c.fewest), testing::Le(c.most))) << c.hit;
    }
    // Hit and jink are still zero from the last case, so only the flag can make this blow land.
    attacker->setUnitTeamFlag();
    EXPECT_TRUE(attacker->checkHit(*target));
}

class Passives : public Attributes {
protected:
    // Gives the figure a passive skill with these columns.
    void teach(_character& figure, std::initializer_list<PassiveEffect> kinds, std::string_view formula,
               std::string_view more = "") {
        const std::vector<int> numbers(kinds.begin(), kinds.end());
        // Earlier rows are put in again along with the new one, so that the skills taught before
        // keep theirs.
        rows_ += fmt::format(R"({{id={}, effectType={}, damageFormula="{}", {}}},)", ++lastId_, Value(numbers), formula,
                             more);
        tables.put("PassiveSkills", rows_);
        figure.addPassiveSkill(lastId_, 1);
    }

private:
    std::string rows_;
    int lastId_ = 0;
};

TEST_F(Passives, RaisePrimariesFirstAndRatingsAfter) {
    const auto hero = plain();
    // This skill is taught first but still sees strength after the next one has raised it: 120 /
    // 10 = 12.
    teach(*hero, {_PSKILL_DEF, _PSKILL_AD}, "#a_str#/10");
    teach(*hero, {_PSKILL_STR}, "20");
    teach(*hero, {_PSKILL_FR}, "130");
    teach(*hero, {_PSKILL_JINK_CHANCE}, "0.1");
    // The hero has one star and the skill asks for three, so life stays at 120 x 10.
    teach(*hero, {_PSKILL_MAXHP}, "500", "star=3");
    hero->buildAttributes();
    EXPECT_EQ(hero->getMaxHp(), 1200);
    EXPECT_EQ(hero->getAttack(), 240 + 12);
    EXPECT_EQ(hero->getDef(), 20 + 12);
    EXPECT_EQ(hero->stats.base.fr, 100);
    expectSteady(*hero);
    EXPECT_EQ(hero->getJinkRate(), 0.1);
}

TEST_F(Passives, ThePartyMultipliesPrimariesAndAMastersGiftsButNotRatings) {
    const auto hero = plain(), pet = built({.soldierId = 20}, 5);
    hero->atLayer = pet->atLayer = &host;
    // Both wanted elements are present, and the second 5 adds nothing, so a gift of 10 counts
    // twice. Agility becomes 40 + 20 and hit 60 x 2, plus a single 10, because ratings are not
    // multiplied.
    host.party.elements = {5, 5, 3};
    teach(*hero, {_PSKILL_AGI, _PSKILL_HIT, _PSKILL_PAT_AD}, "10", R"(condition="3|5")");
    hero->buildAttributes();
    EXPECT_EQ(hero->getAgi(), 60);
    EXPECT_EQ(hero->getHit(), 120 + 10);

    pet->setUnitSummonFlag(*hero);
    pet->buildAttributes();
    EXPECT_EQ(pet->getAttack(), 40 + 60 + 20);
}

TEST_F(Passives, ThoseThatFeedOnWoundsDoNotFeedOnThemselves) {
    const auto hero = plain(), nobody = createCharacter({});
    // With 400 of 1000 life lost the skill gives 4 strength. That strength raises the life total
    // in turn, which must not enlarge the wound that the next build reads.
    teach(*hero, {_PSKILL_STR}, "#a_losehp#/100");
    hero->buildAttributes();
    EXPECT_EQ(hero->getStr(), 100);
    hero->setCurHp(600);
    expectSteady(*hero);
    EXPECT_EQ(hero->getStr(), 104);

    teach(*nobody, {_PSKILL_INT}, "5");
    expectSteady(*nobody);
    EXPECT_EQ(nobody->getInt(), 6);
}

using ShippedCast = FigureTest;

TEST_F(ShippedCast, ABeginnerBeatsASmallMonsterInAboutSixBlows) {
    const auto hero = createCharacter({.heroId = 1}), goblin = createCharacter({.soldierId = 29});
    hero->buildAttributes();
    // The order is level, attack, life, 5, hit, jink and the multiplier. The goblin is measured
    // first without a party and then against this one, and both must take five to seven blows.
    const PartyStrength party{1, hero->getAttack(), hero->getMaxHp(), 5, hero->getHit(), hero->getJink(), 1};
    for (const auto& measure : {std::optional<PartyStrength>(), std::optional(party)}) {
        goblin->buildAttributes(measure);
        const double blow = hero->getAttack() * 100 / (100 + goblin->getDef());
        EXPECT_NEAR(goblin->getMaxHp() / blow, 6, 1);
    }
}

}  // namespace
}  // namespace tess
