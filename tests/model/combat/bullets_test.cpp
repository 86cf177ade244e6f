/*
 * Launches bullets at standing figures and reads the outcome from lost hit points, states, help
 * calls and the bullet's own state. A test writes its rows with bullets(), places figures, then
 * calls fire(), which makes a skill, a bullet from it and launches the pair; run() lets it fly.
 * Rows must be in the tables before the figure, skill or bullet that uses them is made. Positions
 * matter throughout, since they decide who lies in a bullet's way or area.
 */
#include "model/combat/bullet.h"
#include "model/combat/field.h"
#include "model/combat/skill.h"
#include "model/combat/state.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

// Nobody here moves or strikes by itself, and the skill's bullets have a power of 100.
class Bullets : public FightTest {
protected:
    Bullets() {
        soldiers({"soldierId=1, attackType=_ATTACKTYPE_NO_ATTACK",
                  "soldierId=2, attackType=_ATTACKTYPE_NO_ATTACK, weight=320, fr=25",
                  "soldierId=3, attackType=_ATTACKTYPE_NO_ATTACK, hit=0"});
        // Area 1 is the narrow default and area 2 the wide one. Bullets with area 0 are used here
        // for hits on a single target.
        tables.put("Skill_effect_area_types", "{id=1, rect=60}, {id=2, rect=300}");
        tables.put("Skills", R"({id=1, damageFormula="100", skillType=_SKILL_TYPE_SINGLE_DAMAGE})");
        tables.put("States",
                   R"({id=1, effectTimes=500, canNestification=true, canMove=true, canAct=true, canBeSeen=true,
                                 canBeAttacked=true, canBeAddState=true})");
        // Must come after soldiers(), which supplies the row this figure is made from.
        shooter = &left(1, {400, 300});
    }

    void bullets(std::initializer_list<std::string_view> rows) {
        tables.put(
            "Bullets",
            rowsOver(
                StrToTable("{life=2, width=40, effect_area_type_id=1, damage_type=_DAMAGE_TYPE_MULTIPLAYER_DAMAGE}"),
                rows));
    }
    // Whatever fromSkill the caller passes is overwritten, so a shot can name just its target,
    // angle or index. A test that wants a bullet without a skill has to call createBullet and
    // launch itself.
    Ref<Bullet> fire(int id, _character& from, Vec2 point, Shot shot = {}) {
        const Ref<skill> cast = createSkill(1, 1, from);
        shot.fromSkill = cast.get();
        const Ref<Bullet> bullet = createBullet(id, from, shot);
        launch(from, bullet, point);
        return bullet;
    }

    _character* shooter;
};

TEST_F(Bullets, APiercingOneStrikesEachOnceAndAPlainOneOnlyTheFirst) {
    bullets({"id=1, move_type=_BULLET_MOVE_PUNCTURE, speed=20",
             "id=2, move_type=_BULLET_MOVE_NORMAL, speed=20, hit_animationId=244"});
    // The third foe stands 100 off the line of flight, beyond the reach of a bullet 40 wide with
    // an area of 60.
    _character &first = right(1, {700, 300}), &second = right(1, {900, 300}), &aside = right(1, {800, 400});
    // Weak handles do not keep the bullets alive, so they turn empty once the fight lets go of
    // them.
    const Weak<Bullet> piercing = fire(1, *shooter, {400, 300}), plain = fire(2, *shooter, {400, 300});
    run(2.2);
    // The first foe takes 100 from both bullets; the second is reached by the piercing one alone.
    EXPECT_EQ(first.getLoseHp(), 200);
    EXPECT_EQ(second.getLoseHp(), 100);
    EXPECT_EQ(aside.getLoseHp(), 0);
    EXPECT_FALSE(piercing || plain) << "ended bullets are released";
}

TEST_F(Bullets, AMissileFollowsItsTargetAndFeedsItsSender) {
    bullets(
        {R"(id=1, move_type=_BULLET_MOVE_MISSILE, speed=20, effect_area_type_id=0, etype=_BULLET_ETYPE_FIRE, suckHpRate="20")"});
    // The bystander stands right on the line to the target and must not be hit.
    _character &bystander = right(1, {600, 300}), &target = right(2, {800, 300});
    shooter->setCurHp(500);
    fire(1, *shooter, {400, 300}, {.target = &target});
    run(0.3);
    // Moved while the missile is in flight, so a straight course would miss.
    target.setPosition({900, 150});
    run(1.5);
    // Fire resistance 25 cuts the 100 to 75, and the sender gets 20 percent of what was really
    // lost: 500 + 15.
    EXPECT_EQ(target.getLoseHp(), 75);
    EXPECT_EQ(bystander.getLoseHp(), 0);
    EXPECT_EQ(shooter->getCurHp(), 515);
}

// The target calls for help as the missile arrives and again with the blow; a dodged one leaves nothing behind.
TEST_F(Bullets, AMissileThatLandsProvokesTwiceAndOneDodgedVanishes) {
    bullets(
        {"id=1, move_type=_BULLET_MOVE_MISSILE, speed=20, effect_area_type_id=0, hit_animationId=244, "
         "addStateId={1}, addStateRate={101}"});
    // Soldier 3 has a hit of 0, so its plain missile is dodged: one call for help, no loss, no
    // state, and straight to its end. The missile of a skill lands, which adds the second call and
    // an explosion. A state rate of 101 leaves nothing to the roll.
    const struct {
        const char* missile;
        bool fromSkill;
        int shooterSoldier, helpCalls;
        double lost;
        size_t states;
    } cases[] = {{"of a skill", true, 1, 2, 100, 1}, {"plain, dodged", false, 3, 1, 0, 0}};
    for (const auto& one : cases) {
        _character &from = left(one.shooterSoldier, {400, 300}), &target = right(1, {800, 300});
        const Ref<skill> cast = createSkill(1, 1, from);
        const Ref<Bullet> missile =
            createBullet(1, from, {.target = &target, .fromSkill = one.fromSkill ? cast.get() : nullptr});
        launch(from, missile, {400, 300});
        // Stops at the first call for help and reads the rest at once: arrival and blow belong to
        // the same step, so no more time may be needed between them.
        ASSERT_TRUE(runUntil([&] { return arena->helpCalls[&target] > 0; }, 1)) << one.missile;
        EXPECT_EQ(arena->helpCalls[&target], one.helpCalls) << one.missile;
        EXPECT_EQ(target.getLoseHp(), one.lost) << one.missile;
        EXPECT_EQ(target.states.size(), one.states) << one.missile;
        EXPECT_EQ(missile->getState(), one.fromSkill ? BULLET_STATE_EXPLODING : BULLET_STATE_END) << one.missile;
    }
}

TEST_F(Bullets, AMissileOfASkillForManyMarksAllItsFoesAndHurtsWhatItCovers) {
    tables.put("Skills", R"({id=1, damageFormula="100", skillType=_SKILL_TYPE_MULTIPLAYER_DAMAGE})");
    bullets(
        {"id=1, move_type=_BULLET_MOVE_MISSILE, speed=20, effect_area_type_id=2, addStateId={1}, addStateRate={101}"});
    // From the target at 800, the wide area takes in the foe at 900 but not the one at 1300. The
    // state goes to all three because the skill is one for many, so the far foe is marked and
    // calls for help once without being hurt.
    _character &target = right(1, {800, 300}), &beside = right(1, {900, 300}), &far = right(1, {1300, 300});
    const Weak<Bullet> missile = fire(1, *shooter, {400, 300}, {.target = &target});
    run(1);
    EXPECT_FALSE(missile);
    for (const _character* covered : {&target, &beside}) EXPECT_EQ(covered->getLoseHp(), 100);
    EXPECT_EQ(far.getLoseHp(), 0);
    for (const _character* foe : {&target, &beside, &far}) EXPECT_EQ(foe->getNestificationBuffLV(), 1);
    EXPECT_EQ(arena->helpCalls[&target], 2);
    EXPECT_EQ(arena->helpCalls[&far], 1);
}

TEST_F(Bullets, AnAreaHurtsEveryPeriodAndLaysItsStatesOnce) {
    // Blows fall at about 0, 1 and 2 seconds, three times 100, and then stop at 2.5 although the
    // area lives for 5. State 1 can stack, so a level of 1 shows that the later blows did not lay
    // it again.
    bullets({R"(id=1, move_type=_BULLET_MOVE_SPACE, life=5, per_hurt_time=1, total_hurt_time=2.5, quickEffect=true,
                addStateId={1}, addStateRate={101})"});
    _character& foe = right(1, {900, 300});
    fire(1, *shooter, {900, 300});
    run(0.1);
    EXPECT_EQ(foe.getLoseHp(), 100);
    run(5);
    EXPECT_EQ(foe.getLoseHp(), 300);
    EXPECT_EQ(foe.getNestificationBuffLV(), 1);
}

TEST_F(Bullets, SetOffAStackAndPushByWeight) {
    bullets({"id=1, explodeStateId=1, addForce=-10, addForceTime=3"});
    _character &light = right(1, {900, 300}), &heavy = right(2, {900, 300});
    const Ref<Bullet> bullet = createBullet(1, *shooter, {.fromSkill = createSkill(1, 1, *shooter).get()});
    light.addState(1, light);
    light.addState(1, light);
    // Asking for the damage changes the target: the two levels are worth 200 on top of the 100 and
    // are used up, so the same question then gives 100.
    EXPECT_EQ(bullet->getDamage(light).points, 300);
    EXPECT_EQ(bullet->getDamage(light).points, 100);

    bullet->addForceToTarget(light);
    bullet->addForceToTarget(heavy);
    // A force of -10 in the row pushes towards higher x here, away from the shooter. The weight of
    // 320 halves it for the heavy one.
    EXPECT_EQ(light.motion.forces.at(0).ax, 10);
    EXPECT_EQ(heavy.motion.forces.at(0).ax, 5);
}

TEST_F(Bullets, AVeilSwallowsOnlyItsKindsAndAWhirlPulls) {
    // The veil hangs at 650, between the foe at 900 and the shooter at 400. It takes flyType 1 out
    // of the air and lets 2 pass, so the shooter loses 100 and not 200, while the pull draws the
    // foe about 90 closer.
    bullets({"id=1, move_type=_BULLET_MOVE_SPACE, width=200, absorbFlyType={1}, forceInPower=2, effect_area_type_id=2",
             "id=2, move_type=_BULLET_MOVE_NORMAL, speed=20, flyType=1",
             "id=3, move_type=_BULLET_MOVE_NORMAL, speed=20, flyType=2"});
    _character& foe = right(1, {900, 300});
    fire(1, *shooter, {650, 300});
    for (const int id : {2, 3}) fire(id, foe, {900, 300}, {.angle = 180});
    run(1.5);
    EXPECT_EQ(shooter->getLoseHp(), 100);
    EXPECT_NEAR(foe.getPositionX(), 810, 3);
}

TEST_F(Bullets, ALateOneIsCalledOffWhenItsTargetCannotHaveIt) {
    bullets(
        {R"(id=1, move_type=_BULLET_MOVE_FOLLOW_T, effect_area_type_id=0, life=0.2, intervalTime=0.2, enter_time=0.1,
                type=_BULLET_TYPE_HEAL, damage_type=_DAMAGE_TYPE_SINGLE_HEAL)"});
    _character& patient = left(1);
    // The patient lacks 10 points, which the first bullet fills, so nothing is left for the second
    // to heal.
    patient.setCurHp(990);
    const Ref<Bullet> first = fire(1, *shooter, {800, 300}, {.target = &patient, .index = 1});
    const Ref<Bullet> second = fire(1, *shooter, {800, 300}, {.target = &patient, .index = 3});
    run(0.25);
    // The index holds a bullet back beyond its enter_time of 0.1: after 0.25 seconds the first has
    // not begun.
    EXPECT_EQ(first->getState(), BULLET_STATE_START);
    run(0.5);
    EXPECT_TRUE(patient.isFullHp());
    run(0.2);
    EXPECT_EQ(second->getState(), BULLET_STATE_END);
    // A bullet that is called off must leave its shooter's list just like one that was spent.
    EXPECT_TRUE(shooter->arts.shootbullets.empty());
}

TEST_F(Bullets, OfAConfusedFigureStrikeItsOwnSide) {
    bullets({"id=1, move_type=_BULLET_MOVE_NORMAL"});
    tables.put("States", "{id=1, effectTimes=50, sType=_PUZZLE_STATE, canAct=true, canBeSeen=true}");
    // Both stand on the same spot, so nothing but the side can decide who is hurt. The state is
    // laid before the shot is fired.
    _character &ally = left(1, {900, 300}), &foe = right(1, {900, 300});
    shooter->addState(1, foe);
    fire(1, *shooter, {900, 300});
    run(0.1);
    EXPECT_EQ(ally.getLoseHp(), 100);
    EXPECT_EQ(foe.getLoseHp(), 0);
}

}  // namespace
}  // namespace tess
