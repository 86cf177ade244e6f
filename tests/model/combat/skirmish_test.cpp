/*
 * Stages small fights in one arena and asks it who may be struck, healed, helped, revived or
 * pushed aside. The fixture's constructor writes the soldier, skill and state rows first, because
 * the figures and skills made later name them by id. A case then places figures with left and
 * right, teaches a skill where the question needs one, and compares the answer by address with the
 * figures it placed.
 */
#include "model/combat/bullet.h"
#include "model/combat/field.h"
#include "model/combat/skill.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointer;

struct SkirmishTest : FightTest {
    // These are ids in the rows below. Skill 1 has a range of 300, while skill 2 serves where
    // distance must not matter.
    static constexpr int kNear = 1, kEverywhere = 2, kDizzy = 1;

    SkirmishTest() {
        soldiers({"soldierId=1", "soldierId=2, attackType=_ATTACKTYPE_MULTI_ATTACK"});
        tables.put("Skills", R"({id=1, skillRange=300, bulletStartType=_BULLET_STARTPOINT_AT_TARGET},
                                {id=2, effect_area_type_id=11})");
        tables.put("States", "{id=1, sType=6, effectTimes=500, canBeAttacked=true, canBeSeen=true}");
    }
    static skill& teach(_character& caster, int skillId) { return *caster.addSkill(skillId, 3); }
};

TEST_F(SkirmishTest, ConfusionSwapsWhomAFigureStrikesAndHeals) {
    _character &hero = left(1), &caster = right(1), &mate = right(1);
    // One figure on each side is at half life, so a heal has somebody to find before and after the
    // sides are swapped. The unhurt caster is not in the heal list.
    hero.setCurHpPercent(50);
    mate.setCurHpPercent(50);
    skill& cast = teach(caster, kEverywhere);
    EXPECT_THAT(arena->hasAttackTargetInSkillRange(caster, cast), ElementsAre(Pointer(&hero)));
    EXPECT_THAT(arena->hasHealTargetInSkillRange(caster, cast), ElementsAre(Pointer(&mate)));

    caster.addState(kDizzy, hero);
    EXPECT_THAT(arena->hasAttackTargetInSkillRange(caster, cast), ElementsAre(Pointer(&caster), Pointer(&mate)));
    EXPECT_THAT(arena->hasHealTargetInSkillRange(caster, cast), ElementsAre(Pointer(&hero)));
}

TEST_F(SkirmishTest, TheNearestTargetIsTheFirstOfEqualsAndNeverAScreenAway) {
    _character& caster = left(1, {800, 300});
    skill& cast = teach(caster, kNear);
    // This enemy stands exactly BATTLE_MOVE_MAXX away, which is already too far.
    right(1, {800 + BATTLE_MOVE_MAXX, 300});
    EXPECT_EQ(arena->getNearestAttackTarget(caster, cast), nullptr);

    // Both newcomers are 500 away, one on each side, so the one placed first wins. 500 is also
    // beyond the skill's 300, which is why the random pick finds nobody.
    _character& first = right(1, {1300, 300});
    right(1, {300, 300});
    EXPECT_EQ(arena->getNearestAttackTarget(caster, cast).get(), &first);
    EXPECT_EQ(arena->getRandomAttackTarget(caster, cast), nullptr) << "only this one heeds the range";
}

TEST_F(SkirmishTest, TheNeediestIsTheWorstHurtOrElseTheFrailest) {
    _character& healer = left(1);
    // The healer is nearly dead and still not picked, as this search leaves out the one who asks.
    healer.setCurHpPercent(1);
    EXPECT_EQ(arena->getTeamNeedestAddHpCharacter(healer, nullptr), nullptr);

    _character &sturdy = left(1, {100, 300}), &frail = left(1, {700, 300}), &far = left(1, {1500, 300});
    // With everybody unhurt, ten times the life rules sturdy out, and frail comes before its equal
    // far. Once sturdy is at 90 percent, being hurt outweighs its larger life.
    sturdy.setHpScale(10);
    EXPECT_EQ(arena->getTeamNeedestAddHpCharacter(healer, nullptr).get(), &frail);
    sturdy.setCurHpPercent(90);
    EXPECT_EQ(arena->getTeamNeedestAddHpCharacter(healer, nullptr).get(), &sturdy);
    // Here the healer counts too. The hurt come first, at 1 and 90 percent, then the unhurt by
    // distance from the given point: far at 0, frail at 800.
    EXPECT_THAT(arena->getTeamNeedBuffCharacter(arena->team1, far.getPosition(), teach(healer, kEverywhere)),
                ElementsAre(Pointer(&healer), Pointer(&sturdy), Pointer(&far), Pointer(&frail)));
}

TEST_F(SkirmishTest, HeroesAlwaysComeToHelpAndMonstersOnlyFromWithinSight) {
    _character &hero = left(1, {1000, 300}), &distantHero = left(1, {-500, 300});
    _character &monster = right(1, {1100, 300}), &near = right(1, {1500, 300}), &distant = right(1, {2500, 300});
    arena->callHelp(hero, monster);
    arena->callHelp(monster, hero);
    EXPECT_TRUE(distantHero.inHate(monster));
    EXPECT_TRUE(near.inHate(hero));
    EXPECT_FALSE(distant.inHate(hero));
}

TEST_F(SkirmishTest, ASummonStandsAheadOfItsCallerAndIsNoHero) {
    _character& caller = left(1, {800, 300});
    // Facing right puts the summon about 300 ahead, at 1100 give or take 100.
    caller.setDirect(true);
    const auto summon = arena->callHelper(1, caller, teach(caller, kNear));
    EXPECT_EQ(arena->team1.back(), summon);
    EXPECT_EQ(summon->getLevel(), 3);
    EXPECT_NEAR(summon->getPositionX(), 1100, 100);
    EXPECT_EQ(arena->getLiveCharacterNumber(), 1);
}

TEST_F(SkirmishTest, OnlyTheFallenCanBeRevived) {
    _character &healer = left(1), &mate = left(1), &monster = right(1);
    skill& cast = teach(healer, kEverywhere);
    EXPECT_THAT(arena->hasRelifeTargetInSkillRange(healer, cast), IsEmpty());
    mate.beHurt(monster, 1e6);
    EXPECT_THAT(arena->hasRelifeTargetInSkillRange(healer, cast), ElementsAre(Pointer(&mate)));
    arena->relife(mate);
    EXPECT_TRUE(mate.isAlive() && mate.isFullHp());
}

TEST_F(SkirmishTest, AFallStopsTheBlowsAimedAtItButNotASweep) {
    _character &striker = left(1, {400, 300}), &sweeper = left(2, {400, 360}), &monster = right(1, {1200, 300});
    const auto aimsAt = [&](const _character& figure) {
        const auto& act = figure.brain->cur_act;
        return act && act->id == ACT_ATTACK && act->target == &monster;
    };
    striker.commandToAttack(monster, PRIORITY_LITTLE, true);
    sweeper.commandToAttack(monster, PRIORITY_LITTLE, true);
    // Both must be aiming before the death, or the check on the striker would pass without proving
    // anything.
    ASSERT_TRUE(aimsAt(striker) && aimsAt(sweeper));
    arena->characterDeath(monster);
    EXPECT_FALSE(aimsAt(striker));
    EXPECT_TRUE(aimsAt(sweeper));
}

TEST_F(SkirmishTest, ClearingEffectsEndsEveryBulletOfBothSides) {
    tables.put("Bullets", "{id=1, life=9, width=40, speed=0}");
    _character &hero = left(1), &monster = right(1);
    for (_character* from : {&hero, &hero, &hero, &monster}) {
        launch(*from, createBullet(1, *from, {.target = from == &hero ? &monster : &hero}), from->getPosition());
    }
    ASSERT_EQ(hero.arts.shootbullets.size(), 3u);
    arena->cleanAllEffects();
    EXPECT_THAT(hero.arts.shootbullets, IsEmpty());
    EXPECT_THAT(monster.arts.shootbullets, IsEmpty());
}

TEST_F(SkirmishTest, ACrowdPartsButAPasserKeepsItsWay) {
    // Two figures on the same spot are pushed to opposite sides. The passer shares its place with
    // another and does not move, and 200 is far enough from the pair to be left alone.
    _character &first = left(1, {800, 300}), &second = left(1, {800, 300});
    _character &passer = right(1, {1400, 300}), &apart = right(1, {1000, 300});
    right(1, {1400, 300});
    passer.setUnitPasserFlag();
    arena->checkAndCrash();
    EXPECT_GT(first.getPositionX(), 800);
    EXPECT_LT(second.getPositionX(), 800);
    EXPECT_EQ(passer.getPositionX(), 1400);
    EXPECT_EQ(apart.getPositionX(), 1000);
}

}  // namespace
}  // namespace tess
