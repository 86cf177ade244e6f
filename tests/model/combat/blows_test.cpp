/*
 * Follows a blow from the run-up to its consequences: damage, shields, passives, knock-back, loot,
 * stun, death, revival and boss stages. The fixture replaces the game's tables with tiny ones
 * whose soldiers differ in one or two traits, so a result can be traced to a table row. Some tests
 * let the arena run until something happens; others call beHurt() or checkStage() directly to
 * leave out timing and chance. The closing brawl sets real figures against each other and demands
 * that equal seeds give equal fights.
 */
#include "model/combat/skill.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Narrow enough to tell one blow from two, which would cost at least 182.
const auto kOneBlow = AllOf(Ge(91), Le(110));

class Blows : public FightTest {
protected:
    Blows() {
        // Rows name just what a test needs. Soldiers without a maxHp of their own have 1000 hit
        // points, on which the sums below rest.
        tables.put("Skills", "{id=1}");
        tables.put("Pickitems", "{id=1, info={{rid=301, hp=50}, {rid=302, hp=0}}}");
        tables.put("States", R"(
            {id=1, effectTimes=25, canBeAttacked=true, canBeSeen=true},
            {id=2, effectTimes=999, sType=_REBOUND_STATE, canBeAttacked=true, canBeSeen=true, canAct=true})");
        tables.put("PassiveSkills", R"(
            {id=1, effectType={_PSKILL_COUNTERATTACK}, beAttackAddStateRate=101},
            {id=2, effectType={_PSKILL_GREATATTACK}, damageFormula="1.5"},
            {id=3, effectType={_PSKILL_RESIST_LONGRANGE_ATTACK}, damageFormula="-0.5"},
            {id=4, attackAddState=1},
            {id=5, effectType={_PSKILL_ATTACKSTATET}, condition="1|1|0", damageFormula="7"})");
        soldiers({"soldierId=1", "soldierId=2, attackType=_ATTACKTYPE_NO_ATTACK",
                  "soldierId=3, attackType=_ATTACKTYPE_MULTI_ATTACK", "soldierId=4, passiveSkills={1}",
                  "soldierId=5, passiveSkills={2}, attackType=_ATTACKTYPE_LONG_RANGE_ATTACK",
                  "soldierId=6, passiveSkills={3}", "soldierId=7, hit=0, passiveSkills={4}",
                  "soldierId=8, pickItems=1, beatbackValue3=0, weight=100", "soldierId=9, passiveSkills={5}",
                  "soldierId=10, stage={{t=50, addSkill=1}, {hp=30, changeSoldier=11}}",
                  R"(soldierId=11, name="Enraged", armatureId=64, maxHp=5, stage={{hp=10, addStateId=2}})"});
    }
};

TEST_F(Blows, ItRunsUpAndTheBlowLandsOnTheKeyFrameAndNotBefore) {
    _character &hero = left(1, {400, 300}), &dummy = right(2);
    hero.commandToAttack(dummy);
    ASSERT_TRUE(runUntil([&] { return hero.isAttacking(); }));
    // The hero stops short of the dummy, which stands at 950, instead of running into it.
    EXPECT_NEAR(hero.getPositionX(), 950 - 50 - 80, 4);
    run(0.1);
    EXPECT_TRUE(dummy.isFullHp());

    ASSERT_TRUE(runUntil([&] { return !dummy.isFullHp(); }, 0.6));
    EXPECT_TRUE(hero.isAttacking());
    EXPECT_THAT(dummy.getLoseHp(), kOneBlow);
    EXPECT_THAT(shownTexts(*dummy.root), Contains(fmt::format("-{}", dummy.getLoseHp())));

    // The cool-down is 50 steps, of a thirtieth of a second each.
    run(1.6);
    EXPECT_THAT(dummy.getLoseHp(), kOneBlow);
    // More than 110 cannot come from a single blow, so a second one has landed.
    EXPECT_TRUE(runUntil([&] { return dummy.getLoseHp() > 110; }, 1.5));
}

TEST_F(Blows, ASweepHitsAllInFront) {
    _character &hero = left(3), &first = right(2, {900, 300}), &second = right(2, {880, 320});
    // One stands too far back and one too far ahead, so the sweep is bounded on both sides.
    _character &behind = right(2, {720, 300}), &far = right(2, {1200, 300});
    hero.commandToAttack(first);
    run(0.8);
    EXPECT_THAT(first.getLoseHp(), kOneBlow);
    EXPECT_THAT(second.getLoseHp(), kOneBlow);
    EXPECT_TRUE(behind.isFullHp() && far.isFullHp());
}

TEST_F(Blows, AMissStillHandsOutThePassiveState) {
    _character &hero = left(7), &dummy = right(2);
    hero.commandToAttack(dummy);
    // With a hit value of 0 the blow costs nothing, so the stun must come from the passive alone.
    ASSERT_TRUE(runUntil([&] { return dummy.hasStunState(); }, 1));
    EXPECT_TRUE(dummy.isFullHp());
}

TEST_F(Blows, WhatArrivesDependsOnThePassivesOfBoth) {
    const struct {
        int attacker, victim;
        double amount, lost;
        // A state to give the victim first; 0 for none. Incoming damage is cut to a whole number
        // but is at least 1 unless it is 0. Passives work on the result, so their fractions stay:
        // 11 becomes 16.5 with the factor 1.5, and 8.25 against a victim that halves long-range
        // damage. Soldier 9 adds 7 if the victim holds state 1.
        int state = 0;
    } cases[] = {{1, 1, 0, 0},     {1, 1, 0.4, 1}, {1, 1, 40.9, 40}, {5, 1, 11, 16.5},
                 {5, 6, 11, 8.25}, {1, 6, 11, 11}, {9, 1, 10, 10},   {9, 1, 10, 17, 1}};
    for (const auto& one : cases) {
        _character& victim = right(one.victim);
        if (one.state) victim.addState(one.state, victim);
        victim.beHurt(left(one.attacker), one.amount);
        EXPECT_DOUBLE_EQ(victim.getLoseHp(), one.lost) << one.attacker << " on " << one.victim << ", " << one.amount;
    }
}

TEST_F(Blows, AShieldTakesItsShareAndNegativeDamageDoesNotRaiseIt) {
    _character &hero = left(1), &foe = right(1);
    foe.stats.cur_shield = 50;
    foe.beHurt(hero, 40);
    EXPECT_EQ(std::pair(foe.getShield(), foe.getLoseHp()), std::pair(10.0, 0.0));
    // The last 10 of the shield go first and the other 20 reach the hit points.
    foe.beHurt(hero, 30);
    EXPECT_EQ(std::pair(foe.getShield(), foe.getLoseHp()), std::pair(0.0, 20.0));

    hero.setTeamIndex(0);
    // A negative resistance on a hit from team 0 must neither refill the shield nor heal.
    foe.stats.trapResist = -1;
    foe.beHurt(hero, 30);
    EXPECT_EQ(std::pair(foe.getShield(), foe.getLoseHp()), std::pair(0.0, 20.0));
}

TEST_F(Blows, DamageIsSentBackButNotForEver) {
    _character &hero = left(1), &thorny = right(1);
    thorny.addState(2, thorny);
    thorny.beHurt(hero, 30);
    EXPECT_EQ(std::pair(hero.getLoseHp(), thorny.getLoseHp()), std::pair(30.0, 30.0));

    _character &one = left(4), &other = right(4);
    other.beHurt(one, 10);
    // Both strike back when struck, which could go on without end. It stops after 50 in all, five
    // times the first 10.
    EXPECT_EQ(std::pair(one.getLoseHp(), other.getLoseHp()), std::pair(20.0, 30.0));
}

TEST_F(Blows, AWoundKnocksBackAndShakesLootLooseButTrainingDoesNeither) {
    _character &hero = left(1), &foe = right(8);
    // Far more than the figure has, yet a training hit costs nothing, moves nobody and makes no
    // enemy.
    foe.beHurt(hero, 5000, {.training = true});
    EXPECT_TRUE(foe.isFullHp() && foe.motion.forces.empty() && !foe.hasMind());

    foe.beHurt(hero, 499);
    EXPECT_DOUBLE_EQ(foe.motion.forces.at(0).ax, BeatbackMax / 2);
    // 501 of 1000 are left, just above the 50 percent at which item 301 falls. The next two hits
    // cross that mark and must drop it once; item 302 waits for 0.
    EXPECT_TRUE(foe.inHate(hero) && arena->dropped.empty());
    foe.beHurt(hero, 1);
    foe.beHurt(hero, 1);
    EXPECT_THAT(arena->dropped, ElementsAre(301));
}

TEST_F(Blows, AHealStopsAtFullHitPoints) {
    _character& hero = left(1);
    hero.setCurHp(990);
    hero.beHealed(hero, 30);
    EXPECT_TRUE(hero.isFullHp());
    // The text shows what was really gained, not the 30 offered.
    EXPECT_THAT(shownTexts(*hero.root), Contains("+10"));
}

TEST_F(Blows, AStunThatEndsAfterDeathDoesNotRaiseTheDead) {
    _character& foe = right(1);
    int drops = 0;
    foe.addDeathCall([&](_character&) { ++drops; }, 101);
    // The stun is still on when the figure dies. Its end must not put the figure back into a
    // living state, or the death would never finish.
    foe.addState(1, foe);
    foe.beHurt(left(1), 1000);
    ASSERT_TRUE(runUntil([&] { return !foe.isDeathing(); }));
    EXPECT_TRUE(foe.isDeathEnd());
    EXPECT_EQ(drops, 1);
    // A fallen enemy leaves the layer for good, unlike the player's own figures in the next test.
    EXPECT_FALSE(foe.root || foe.atLayer);
}

TEST_F(Blows, TheFallenOfThePlayerLieLongerAndCanBeRevivedUntilTheyAreOut) {
    _character &saved = left(1), &lost = left(1), &foe = right(2);
    saved.beHurt(foe, 1000);
    lost.beHurt(foe, 1000);
    // Revival still works after 11 seconds but no longer after 15. By then the figure is hidden,
    // though it keeps its place on the layer.
    run(11);
    saved.relife();
    run(4);
    lost.relife();
    EXPECT_TRUE(saved.isWaiting() && saved.isFullHp());
    EXPECT_TRUE(lost.isDeathEnd() && lost.isHiding() && lost.atLayer);
}

TEST_F(Blows, ABossPassesEachStageOnceAndItsNewFormBringsNewOnes) {
    _character& boss = right(10);
    // The argument is the share of time gone: 0.5 meets t=50. Calling again with 0.6 must not add
    // the skill twice.
    boss.checkStage(0.49);
    EXPECT_TRUE(boss.arts.skills.empty());
    boss.checkStage(0.5);
    boss.checkStage(0.6);
    EXPECT_EQ(boss.arts.skills.size(), 1u);

    // 5 percent is below both the 30 of this form and the 10 of the next. One check passes one
    // form's stage, so the new form gets its state on the following call.
    boss.setCurHp(50);
    boss.checkStage(0.6);
    EXPECT_EQ(boss.getName(), "Enraged");
    EXPECT_TRUE(boss.arts.skills.empty() && boss.states.empty() && !boss.isFaceToRight());
    // The new form keeps the old hit points; the 5 in its own row is not used.
    EXPECT_EQ(boss.getMaxHp(), 1000);
    boss.checkStage(0.6);
    EXPECT_TRUE(boss.hasState(_REBOUND_STATE));
    EXPECT_EQ(std::pair(boss.getCurHp(), boss.getMaxHp()), std::pair(50.0, 1000.0));
}

// The shipped cast, left to itself.
class Brawl : public FightTest {
protected:
    std::vector<double> fight(uint64_t seed) {
        arena = make<Arena>(root());
        // Seeded before anyone joins, so whatever chance decides about the figures repeats as
        // well.
        dice().seed(seed);
        arena->alerts = true;
        for (const int id : {1, 2, 4}) join({.heroId = id}, {700.0 - 100 * id, 150.0 + 70 * id});
        for (const int id : {20, 23, 29}) right(id, {1200, 30.0 * id - 450});
        const auto fallen = [](const Figures& team) {
            // An empty team also counts as fallen, so both sides must have joined before the first
            // check.
            return std::none_of(team.begin(), team.end(), std::mem_fn(&_character::isAlive));
        };

        // The whole course of it, since a healer makes many fights end alike.
        std::vector<double> outcome;
        const auto recordUntilOver = [&] {
            for (const Figures& team : {arena->team1, arena->team2}) {
                for (const auto& figure : team) outcome.insert(outcome.end(), {figure->getCurHp(), figure->motion.x});
            }
            return fallen(arena->team1) || fallen(arena->team2);
        };
        // The condition is also the recorder: it runs again and again as the fight goes on and
        // notes hit points and position before it answers. The limit of 120 seconds catches a
        // fight that never ends.
        EXPECT_TRUE(runUntil(recordUntilOver, 120));
        shot("brawl");
        return outcome;
    }
};

TEST_F(Brawl, ComesToAnEndAndRepeatsExactly) {
    const auto first = fight(3);
    // Exact equality of doubles is intended: the slightest drift between two runs counts as a
    // failure.
    EXPECT_EQ(fight(3), first);
    EXPECT_NE(fight(4), first);
}

}  // namespace
}  // namespace tess
