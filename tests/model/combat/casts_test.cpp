/*
 * Follows casts and ranged blows from the order to the effect: the bar fills, the animation plays,
 * a bullet or summoned figure appears and the cooldown starts. The constructor fills the tables
 * for the whole set, knowing() teaches a figure one skill, and the cast is then ordered with
 * useSkillIfCan or left to the figure itself. Time is moved in measured steps so that a test can
 * look in between two phases. Tests that cast twice call setCDOver first, because a cooldown of 60
 * outlasts them.
 */
#include "data/strings.h"
#include "model/combat/skill.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

class Casts : public FightTest {
protected:
    Casts() {
        // Stands in for every @ in the rows below, so a change here reaches all seven skills.
        // Starting with no cooldown and usable whenever the figure can act, they may also be cast
        // without an order.
        const std::string common =
            "initCDTime=0, cdTime=60, skillRange=600, useOccasions={_OCCASION_WHENCANACT}, canBeAttacked=true, "
            "skill_name=\"Zap\", skill_title=1, damageFormula=\"200\", canRepeatTargets=true";
        tables.put("Skills", replaceAll(R"(
            {id=1, @, skillType=_SKILL_TYPE_SINGLE_DAMAGE, shootType=_SEND_SHOOT, bulletId={1}, intonateTime=1,
             last_time=3, bulletStartType=_BULLET_STARTPOINT_AT_AREAPOINT, canBeStoped=true, canStoped=true,
             willShowAlert=true},
            {id=2, @, skillType=_SKILL_TYPE_SUMMON, shootType=_QUICK_SUMMON_SHOOT, summonId={100}, intonateTime=0,
             last_time=2},
            {id=3, @, skillType=_SKILL_TYPE_SINGLE_RELIFE, shootType=_SEND_SHOOT, bulletId={3}, intonateTime=0.5,
             last_time=2, bulletStartType=_BULLET_STARTPOINT_AT_TARGET},
            {id=4, @, skillType=_SKILL_TYPE_SINGLE_TELESPORT, isMaster=true},
            {id=5, @, skillType=_SKILL_TYPE_SELF_BUFF, star=3, addStateIds={1}, intonateTime=0},
            {id=6, @, skillType=_SKILL_TYPE_SELF_BUFF, addStateIds={3}, intonateTime=0},
            {id=7, @, skillType=_SKILL_TYPE_SELF_BUFF, intonateTime=0, last_time=2, canBeStoped=true})",
                                        "@", common));
        tables.put("Bullets", R"(
            {id=1, move_type=_BULLET_MOVE_MISSILE, damage_type=_DAMAGE_TYPE_SINGLE_DAMAGE, speed=30, life=3, width=40},
            {id=2, move_type=_BULLET_MOVE_SPACE, type=_BULLET_TYPE_HEAL, damage_type=_DAMAGE_TYPE_SINGLE_HEAL, life=0.2},
            {id=3, move_type=_BULLET_MOVE_SPACE, damage_type=_DAMAGE_TYPE_NO_DAMAGE, life=0.2})");
        tables.put("Text",
                   R"({id=1, code="txt_skill_title1", en=" "}, {id=2, code="Text_Err_MustChooseTarget", en="Whom?"},
                      {id=3, code="Txt_Trainer", en="Training Dummy"})");
        // State 1 leaves out canMove, which the teleport test uses to root a figure; state 3
        // allows it, so its haste can count.
        tables.put("States", R"({id=1, effectTimes=500, canBeSeen=true, canAct=true},
            {id=3, effectTimes=500, canBeSeen=true, canAct=true, canMove=true, addSpeed=2})");
        soldiers({"soldierId=1, attackType=_ATTACKTYPE_NO_ATTACK, attackCanBeStoped=true", "soldierId=2",
                  "soldierId=3, attackType=_ATTACKTYPE_LONG_RANGE_ATTACK, attackRange=500, bulletId=1",
                  "soldierId=4, attackType=_ATTACKTYPE_CURE, attackRange=500, bulletId=2",
                  "soldierId=5, attackType=_ATTACKTYPE_NO_ATTACK, deadSkillId=2",
                  "soldierId=100, attackType=_ATTACKTYPE_NO_ATTACK"});
    }

    // Tests address the skill afterwards as 1 whatever its table id: a figure knowing skill 7
    // casts it with useSkillIfCan(1). The same figure is returned so that the call fits inside a
    // declaration.
    static _character& knowing(int skillId, _character& figure) {
        figure.addSkill(skillId, 1, 1);
        return figure;
    }
};

TEST_F(Casts, AnArcherShootsFromAfarAndAHealerHeals) {
    _character &archer = left(3, {200, 300}), &healer = right(4, {1300, 300}), &dummy = right(1);
    archer.commandToAttack(dummy);
    ASSERT_TRUE(runUntil([&] { return !archer.arts.shootbullets.empty(); }));
    // The archer walks up from 200 and stops at 400, as soon as its range of 500 allows.
    EXPECT_NEAR(archer.getPositionX(), 950 - 50 - 500, 4);
    // The arrow is in the air but the target is still whole: the damage comes with the bullet and
    // not with the shot.
    EXPECT_TRUE(dummy.isFullHp());
    ASSERT_TRUE(runUntil([&] { return !dummy.isFullHp(); }, 1));

    // The archer has to stop first, or its next arrow could hide the heal.
    archer.clearActAndMind();
    const double wounded = dummy.getCurHp();
    healer.commandToHeal(dummy);
    EXPECT_TRUE(runUntil([&] { return dummy.getCurHp() > wounded; }, 2));
}

TEST_F(Casts, TheBarFillsThenTheAnimationPlaysThenTheShotFlies) {
    _character &caster = knowing(1, right(1, {1200, 300})), &victim = left(1);
    // No order is given; the caster starts by itself. Half a second later the bar of one second
    // must stand near 50 percent, and after another 0.6 it is full and the animation runs, with no
    // bullet out yet.
    ASSERT_TRUE(runUntil([&] { return caster.isInSkill(); }, 0.4));
    run(0.5);
    EXPECT_TRUE(caster.root->skillbarbg->visible());
    EXPECT_NEAR(caster.root->skillbar_move->percent(), 50, 2);
    shot("cast");
    run(0.6);
    EXPECT_EQ(animationOf(caster), "Skill_1");
    EXPECT_TRUE(caster.arts.shootbullets.empty());

    ASSERT_TRUE(runUntil([&] { return !victim.isFullHp(); }, 2));
    EXPECT_EQ(victim.getLoseHp(), 200);
    // When the missile lands the cast is already over, but its cooldown is not.
    EXPECT_FALSE(caster.isInSkill() || caster.getSkill(1)->isCDOver());
}

TEST_F(Casts, WaitingForItsTurnOrFillingItsBarAFigureKeepsItsAnimation) {
    _character &caster = knowing(1, right(1, {1200, 300})), &victim = left(1);
    caster.showRun();
    const std::string stride = animationOf(caster);
    // Waiting changes the figure's state and not its picture, and so does the filling of the bar.
    // The skill's own animation has to wait until the second of intonateTime is over.
    caster.showWaitingAttack();
    EXPECT_TRUE(caster.isWaitingAttack());
    EXPECT_EQ(animationOf(caster), stride);

    ASSERT_TRUE(caster.useSkillIfCan(1, {}, &victim));
    run(0.5);
    EXPECT_TRUE(caster.root->skillbarbg->visible());
    EXPECT_EQ(animationOf(caster), stride);
    run(0.6);
    EXPECT_EQ(animationOf(caster), "Skill_1");
}

TEST_F(Casts, NeighboursBannersKeepClearOfEachOtherAndOfTheEdge) {
    // At x = 10 a centred banner would run off the left edge, and a neighbour 10 further on would
    // cover it. The first must be moved inwards and the second set above the top of the first; the
    // 0.01 allows for rounding.
    _character &first = knowing(1, left(1, {10, 300})), &second = knowing(1, left(1, {20, 300}));
    _character& victim = right(1, {400, 300});
    ASSERT_TRUE(first.useSkillIfCan(1, {}, &victim) && second.useSkillIfCan(1, {}, &victim));
    run(0.2);
    const auto lettering = [](const _character& caster) {
        return caster.root->at("Node_SkillShow").children().at(0)->children().at(0)->worldBounds();
    };
    EXPECT_GE(lettering(first).x, 0);
    EXPECT_GE(lettering(second).y, lettering(first).top() - 0.01);
}

TEST_F(Casts, TheBannerStandsOverTheCasterAtOnePointThreeTimesItsHeight) {
    _character &caster = knowing(1, left(1, {900, 300})), &victim = right(1, {1300, 300});
    ASSERT_TRUE(caster.useSkillIfCan(1, {}, &victim));
    run(0.2);
    const Node& banner = caster.root->battleShowLayer->at("Node_SkillShow");
    EXPECT_EQ(banner.x(), 0);
    EXPECT_DOUBLE_EQ(banner.y(), 1.3 * caster.body.height);
}

TEST_F(Casts, NothingIsFiredAfterAStaggerOrFromACorpse) {
    // A blow of 10 makes the caster stagger, one of 1000 kills it. Both fall after 0.2 seconds,
    // while the bar is still filling, and the 5 seconds that follow are longer than the whole cast
    // would have been.
    for (const double damage : {10, 1000}) {
        _character &caster = knowing(1, right(1)), &victim = left(1);
        ASSERT_TRUE(caster.useSkillIfCan(1, {}, &victim));
        run(0.2);
        caster.beHurt(victim, damage);
        run(5);
        EXPECT_TRUE(victim.isFullHp()) << damage;
        EXPECT_EQ(caster.isDeathEnd(), damage == 1000);
    }
}

TEST_F(Casts, TheEndTimerOfAnEarlierCastLeavesALaterOneAlone) {
    _character &caster = knowing(1, left(1)), &victim = right(1);
    ASSERT_TRUE(caster.useSkillIfCan(1));
    // The first cast has a last_time of 3, so its end comes due while the second one is under way.
    // If that timer ended the second cast, the victim would lose 200 and not 400.
    run(2.5);
    caster.getSkill(1)->setCDOver();
    ASSERT_TRUE(caster.useSkillIfCan(1));
    run(3);
    EXPECT_EQ(victim.getLoseHp(), 400);
}

TEST_F(Casts, AHeroNeedsTheStarAndAMonsterDoesNot) {
    _character &hero = join({.playerHeroId = 9, .heroId = 1}, {200, 300}), &monster = knowing(5, right(1));
    // Skill 5 asks for star 3. The hero at star 2 must hold back while the monster, which was
    // given no star, casts at once; raising the hero to 3 is all it takes.
    knowing(5, hero).setLevelStar(1, 2);
    run(0.5);
    EXPECT_TRUE(hero.states.empty());
    EXPECT_FALSE(monster.states.empty());
    hero.setLevelStar(1, 3);
    run(0.5);
    EXPECT_FALSE(hero.states.empty());
}

TEST_F(Casts, AHasteCastStandingStillCountsOnceTheCastIsOver) {
    _character& caster = knowing(6, left(1));
    ASSERT_TRUE(caster.useSkillIfCan(1));
    ASSERT_TRUE(runUntil([&] { return !caster.isInSkill(); }));
    // The haste arrives while the caster stands in its cast, so it must not be lost: 4 of its own
    // plus 2.
    EXPECT_EQ(caster.getCurSpeed(), 4 + 2);
}

TEST_F(Casts, HitsDuringACastThatCannotBeStoppedLeaveOneStaggerForAfterwards) {
    _character &caster = knowing(7, left(1)), &foe = right(1);
    ASSERT_TRUE(caster.useSkillIfCan(1));
    // Skill 7 has no canStoped, so the cast goes on. The blows may not pile up either: of three,
    // one stagger is the current act and a single one waits behind it.
    for (int hit = 0; hit < 3; ++hit) caster.beHurt(foe, 10);
    EXPECT_EQ(caster.action.state, STATE_SKILL);
    ASSERT_TRUE(caster.brain->cur_act);
    EXPECT_EQ(caster.brain->cur_act->id, ACT_INJURED);
    // Checked with an assertion because front() on an empty list is undefined.
    ASSERT_EQ(caster.brain->acts.size(), 1u);
    EXPECT_EQ(caster.brain->acts.front()->id, ACT_INJURED);
    EXPECT_TRUE(runUntil([&] { return caster.isBeingAttack(); }));
}

TEST_F(Casts, ASummonTauntsAndAtTheLimitIsRefreshed) {
    _character &caller = knowing(2, left(1, {200, 300})), &foe = right(2);
    ASSERT_TRUE(caller.useSkillIfCan(1));
    // With no bar to fill, the summoned figure is there as soon as the cast is ordered, second in
    // the team after its caller.
    _character& guardian = *arena->team1.at(1);
    EXPECT_EQ(foe.brain->findMind(_MIND_ATTACK, guardian)->priority, PRIORITY_SUPER_BIG);
    ASSERT_TRUE(runUntil([&] { return !guardian.isFullHp(); }));

    caller.getSkill(1)->setCDOver();
    ASSERT_TRUE(caller.useSkillIfCan(1));
    // The second cast adds nobody; the guardian that already stands there is brought back to full
    // health.
    EXPECT_EQ(arena->team1.size(), 2u);
    EXPECT_TRUE(guardian.isFullHp());
}

TEST_F(Casts, ADeathSkillIsCastWhenTheDeathEnds) {
    right(5).beHurt(left(1), 1000);
    // Right after the killing blow the team still counts one; the summoned figure joins when the
    // death has run its course.
    EXPECT_EQ(arena->team2.size(), 1u);
    run(2);
    EXPECT_EQ(arena->team2.size(), 2u);
}

TEST_F(Casts, ARevivalActsOnlyOnOneWhoStillLies) {
    _character &priest = knowing(3, left(1)), &fallen = left(1, {700, 300}), &foe = right(1);
    // With nobody fallen the cast is refused. Once there is a corpse the priest revives it without
    // an order.
    EXPECT_FALSE(priest.useSkillIfCan(1));
    fallen.beHurt(foe, 1000);
    EXPECT_TRUE(runUntil([&] { return fallen.isAlive() && !priest.isInSkill(); }, 2.5));

    priest.getSkill(1)->setCDOver();
    fallen.beHurt(foe, 1000);
    ASSERT_TRUE(priest.useSkillIfCan(1));
    // The fallen rises by other means while the bar of half a second still fills. The cast then
    // finds a living target and must leave its 10 points as they are.
    fallen.relife();
    fallen.setCurHp(10);
    run(2.5);
    EXPECT_EQ(fallen.getCurHp(), 10);
}

TEST_F(Casts, ATeleportItemReportsWhetherItMovedAnybody) {
    _character &side = knowing(4, left(1)), &hero = left(1), &rooted = left(1);
    side.setTeamIndex(0);
    rooted.addState(1, rooted);
    const Vec2 point{300, 200};
    // The result acts as a yes or no and also carries a message from the Text table. The refusals
    // come first: no target, a target that cannot move, and no point to go to.
    EXPECT_EQ(side.useSkillIfCan(1, point).message, "Whom?");
    EXPECT_FALSE(side.useSkillIfCan(1, point, &rooted));
    EXPECT_FALSE(side.useSkillIfCan(1, {}, &hero));
    EXPECT_TRUE(side.useSkillIfCan(1, point, &hero));
    EXPECT_TRUE(hero.isMoving());
    // This skill's row has a cdTime of 60 like the others, yet the cast leaves no cooldown
    // running.
    EXPECT_TRUE(side.getSkill(1)->isCDOver());
}

}  // namespace
}  // namespace tess
