/*
 * Exercises how a figure decides what to do in a fight. Wishes gather in brain->minds with a
 * priority, checkMind weeds out the spent ones, and the most urgent that can be done becomes
 * brain->cur_act, with further acts waiting in brain->acts. Some tests fill these lists by hand
 * and make a single call, so that one rule is seen alone; others give orders and let the arena's
 * clock run until the figure is idle. A left figure made without a point stands at (800, 300), and
 * many expected numbers rest on that.
 */
#include "tests/support/fight_test.h"

namespace tess {
namespace {

class Minds : public FightTest {
protected:
    Minds() {
        // Soldier 1 is a plain fighter, soldier 2 heals instead of striking, and soldier 3 can be
        // interrupted by a blow.
        soldiers({"soldierId=1", "soldierId=2, attackType=_ATTACKTYPE_CURE", "soldierId=3, attackCanBeStoped=true"});
    }
};

TEST_F(Minds, TheMostUrgentThatCanBeDoneWinsAndTheOlderWinsATie) {
    _character &hero = left(1), &first = right(1), &second = right(1), &ghost = right(1);
    // Team 0 takes the ghost out of the fight, so its mind is passed over although 900 is by far
    // the highest priority here.
    ghost.setTeamIndex(0);
    hero.brain->addMindIfNeed(_MIND_ATTACK, {.target = &ghost, .priority = 900});
    hero.brain->addMindIfNeed(_MIND_ATTACK, {.target = &first, .priority = 50});
    hero.brain->addMindIfNeed(_MIND_ATTACK, {.target = &second, .priority = 50});
    // A second attack mind on the same target is refused, and the 500 it carried does not reach
    // the mind already held: the tie at 50 still stands on the next line.
    EXPECT_FALSE(hero.brain->addMindIfNeed(_MIND_ATTACK, {.target = &second, .priority = 500}));
    EXPECT_EQ(hero.brain->getMostImportantMind()->target, &first);

    // Hate adds to the existing mind, 50 + 1 = 51, which is enough to break the tie against the
    // older one.
    hero.addHate(second, 1);
    EXPECT_EQ(hero.brain->getMostImportantMind()->target, &second);
}

// Each row is one mind on the edge of a rule: 49 tries are tolerated and 50 are not, unless the
// priority is PRIORITY_GREET; a priority of 2 counts as used up; a point 10 away counts as
// reached; a run backwards needs more than 50; and a point off the field is kept for
// ACT_RUNTYPE_CROSS but not for ACT_RUNTYPE_NORMAL.
TEST_F(Minds, TidyingDropsWhatIsSpentOrPointless) {
    const Vec2 ahead{1200, 300};
    const struct {
        const char* why;
        Aim run;
        int tries;
        bool stays;
    } cases[] = {
        {"ordinary", {.toPoint = ahead}, 49, true},
        {"tried too often", {.toPoint = ahead}, 50, false},
        {"an order is never given up", {.toPoint = ahead, .priority = PRIORITY_GREET}, 50, true},
        {"exhausted", {.toPoint = ahead, .priority = 2}, 0, false},
        {"arrived", {.toPoint = Vec2{810, 300}}, 0, false},
        {"an idle retreat", {.toPoint = Vec2{400, 300}, .priority = 50}, 0, false},
        {"an ordered retreat", {.toPoint = Vec2{400, 300}, .priority = 51}, 0, true},
        {"off the field", {.toPoint = Vec2{900, 900}, .actType = ACT_RUNTYPE_NORMAL}, 0, false},
        {"across its bounds", {.toPoint = Vec2{900, 900}, .actType = ACT_RUNTYPE_CROSS}, 0, true},
    };
    _character& hero = left(1);
    for (const auto& one : cases) {
        // Replacing the whole list keeps the rows independent, and setting the try counter by hand
        // spares the test fifty failed attempts.
        hero.brain->minds = {createMind(_MIND_RUN, one.run)};
        hero.brain->minds[0].tryDoTimeNumber = one.tries;
        hero.checkMind();
        EXPECT_EQ(hero.hasMind(), one.stays) << one.why;
    }
}

TEST_F(Minds, OneWhoseTargetIsGoneDoesNotBlockTheOthers) {
    _character& hero = left(1);
    hero.commandToAttack(right(1, {1500, 300}));
    hero.brain->addMindIfNeed(_MIND_RUN, {.toPoint = Vec2{900, 200}});
    // The order to attack is under way when its target vanishes. The weaker run to (900, 200) has
    // to be taken up then, or the figure would never come to rest near x 900.
    arena->team2.clear();
    EXPECT_TRUE(runUntil([&] { return !hero.isBusy(); }));
    EXPECT_NEAR(hero.getPositionX(), 900, NEAR_DISTANCE);
}

TEST_F(Minds, HateInterruptsOnlyWhatMattersLess) {
    _character &hero = left(1), &foe = right(1, {800, 500});
    hero.commandToMoveTo({1800, 300}, {.priority = PRIORITY_BIG});
    run(0.5);
    // The sighting is recorded as hate, but at too low a priority to break off a PRIORITY_BIG run.
    hero.checkAlert(arena->team2);
    ASSERT_TRUE(hero.inHate(foe));
    EXPECT_TRUE(hero.brain->cur_act->isRunAct());

    // The extra 101 lifts the attack above the run, and the target changes within this call,
    // without a tick in between.
    hero.addHate(foe, 101);
    EXPECT_EQ(hero.getCurrentTarget(), &foe);
    EXPECT_EQ(hero.brain->minds.size(), 1u);
}

TEST_F(Minds, HateForABlowGrowsWithForceAndNearnessAndCapsAnOrder) {
    _character &hero = left(1), &foe = right(1);
    hero.addAttackHate(foe);
    EXPECT_DOUBLE_EQ(hero.brain->findMind(_MIND_ATTACK, foe)->priority, 200);
    hero.commandToAttack(foe);
    // The order has already raised this mind, so the hate for another blow would carry it past the
    // ceiling; it stops at MAX_MIND_PRIORITY instead of growing by 200 again.
    hero.addAttackHate(foe);
    EXPECT_DOUBLE_EQ(hero.brain->findMind(_MIND_ATTACK, foe)->priority, MAX_MIND_PRIORITY);
}

TEST_F(Minds, AHealerWeighsNeedAgainstDistanceAndLeavesTheDead) {
    // Both patients have the same health and differ in distance alone: one stands on the healer's
    // own spot, the other 80 away, which costs it 310 - 160 = 150.
    _character &healer = left(2), &near = left(1), &far = left(1, {880, 300});
    near.setCurHp(500);
    far.setCurHp(500);
    healer.checkHeal(arena->team1);
    EXPECT_DOUBLE_EQ(healer.brain->findMind(_MIND_HEAL, near)->priority, 310);
    EXPECT_DOUBLE_EQ(healer.brain->findMind(_MIND_HEAL, far)->priority, 160);

    // The cool-down holds the healing back, so the nearer patient is still at 500 when the blow of
    // 500 kills it and the healer has to turn to the other.
    healer.strike.cur_attackCD = 5;
    run(0.1);
    ASSERT_EQ(healer.getCurrentTarget(), &near);
    near.beHurt(right(1), 500);
    run(0.2);
    EXPECT_EQ(healer.getCurrentTarget(), &far);
}

TEST_F(Minds, OrdersNeedControlAndARunYieldsOnlyToItsEqual) {
    _character& hero = left(1);
    hero.setBattleMode(BATTLE_MODE_SYSTEM);
    // In BATTLE_MODE_SYSTEM an order is dropped unless it sets ignoreControl; force alone does not
    // get it through.
    hero.commandToMoveTo({1000, 300}, {.force = true});
    EXPECT_FALSE(hero.isBusy());

    hero.commandToMoveTo({1000, 300}, {.force = true, .runType = ACT_RUNTYPE_SCENEMOVERUN, .ignoreControl = true});
    hero.commandToMoveTo({1500, 300}, {.priority = PRIORITY_BIG, .ignoreControl = true});
    // A scene move shifts the goals along with the ground, in the current act and in its mind
    // alike: 1000 + 2 = 1002. It also shows that the PRIORITY_BIG order to 1500 was turned away.
    hero.addSceneMove(2);
    EXPECT_EQ(hero.brain->cur_act->toPoint, (Vec2{1002, 300}));
    EXPECT_EQ(hero.brain->minds.at(0).toPoint, (Vec2{1002, 300}));

    // A forced run goes at PRIORITY_MAX, so an order of that same priority is equal to it, and an
    // equal is enough to take over.
    hero.commandToMoveTo({1500, 300}, {.priority = PRIORITY_MAX, .ignoreControl = true});
    EXPECT_EQ(hero.brain->cur_act->toPoint, (Vec2{1500, 300}));
}

// Both stand outside the field, one at each end. The attacker must first get onto the field
// itself, whatever the place of its target.
TEST_F(Minds, OrderedAtAnEnemyOffTheFieldFromOffTheFieldItComesInFirst) {
    _character& hero = left(1, {-200, 300});
    hero.commandToAttack(right(1, {2100, 300}));
    EXPECT_TRUE(runUntil([&] { return hero.isInBattleArea(); }));
}

TEST_F(Minds, AStaggerBreaksOffARunWhichThenGoesOn) {
    _character &hero = left(3), &friendly = left(1, {500, 300});
    hero.commandToMoveTo({1000, 300}, {.force = true});
    run(0.2);
    // The blow comes from x 500, behind a figure running right, and turns it to the left. The run
    // is interrupted but not forgotten, so the figure still ends near x 1000.
    hero.beHurt(friendly, 10);
    EXPECT_TRUE(hero.isBeingAttack());
    EXPECT_FALSE(hero.isFaceToRight());
    EXPECT_TRUE(runUntil([&] { return !hero.isBusy(); }));
    EXPECT_NEAR(hero.getPositionX(), 1000, NEAR_DISTANCE);
}

TEST_F(Minds, AnIdleFigureActsOnASightingAtOnceButSightsNeitherTheHatedNorTheConfused) {
    tables.put("States", "{id=1, effectTimes=500, sType=_PUZZLE_STATE, canAct=true, canBeSeen=true}");
    _character &hero = left(1), &foe = right(1), &dazed = right(1, {1000, 300});
    dazed.addState(1, foe);
    // Half a second passes with a foe present and the hero stays idle, so the target it has
    // afterwards comes from the checkAlert call.
    run(0.5);
    ASSERT_FALSE(hero.isBusy());

    hero.checkAlert(arena->team2);
    EXPECT_EQ(hero.getCurrentTarget(), &foe) << "1 < 40, so the sighting interrupts nothing and is taken up";
    EXPECT_FALSE(hero.inHate(dazed));
    ASSERT_TRUE(hero.brain->findMind(_MIND_ATTACK, foe));
    EXPECT_EQ(hero.brain->findMind(_MIND_ATTACK, foe)->priority, PRIORITY_FIND_ADD_HATE);
    // A foe already hated is not sighted anew; if it were, repeated scans would pile up priority
    // and in time break off orders.
    hero.checkAlert(arena->team2);
    EXPECT_EQ(hero.brain->findMind(_MIND_ATTACK, foe)->priority, PRIORITY_FIND_ADD_HATE);
}

TEST_F(Minds, AHurtHealerCountsItselfAndASecondScanKeepsTheFirstUrgency) {
    _character& healer = left(2);
    healer.setCurHpPercent(50);
    healer.checkHeal(arena->team1);
    ASSERT_TRUE(healer.brain->findMind(_MIND_HEAL, healer));
    // The healer is at distance zero from itself and at half health, which gives the same 310 as a
    // patient on its own spot with 500 left.
    EXPECT_DOUBLE_EQ(healer.brain->findMind(_MIND_HEAL, healer)->priority, 310);
    healer.setCurHpPercent(10);
    // The health has dropped from 50 to 10 percent, yet the mind keeps the urgency it was made
    // with, as a scan does not update a patient already noted.
    healer.checkHeal(arena->team1);
    EXPECT_DOUBLE_EQ(healer.brain->findMind(_MIND_HEAL, healer)->priority, 310);
}

TEST_F(Minds, ForcedRunsAndHealOrdersGoAtTheHighestPriorityWhateverIsAsked) {
    _character &runner = left(1), &healer = left(2, {700, 300}), &patient = left(1, {750, 300});
    // The 10 asked for is overridden by force, so nothing of lower rank can push a forced run
    // aside.
    runner.commandToMoveTo({1200, 300}, {.force = true, .priority = 10});
    ASSERT_TRUE(runner.brain->cur_act);
    EXPECT_EQ(runner.brain->cur_act->priority, PRIORITY_MAX);
    EXPECT_TRUE(runner.isRunning());

    patient.setCurHpPercent(50);
    healer.commandToHeal(patient);
    ASSERT_TRUE(healer.brain->cur_act);
    EXPECT_EQ(healer.brain->cur_act->target, &patient);
    EXPECT_EQ(healer.brain->cur_act->priority, PRIORITY_MAX);
}

TEST_F(Minds, TheListsStopGrowingAndPrioritiesStayWithinTheirBounds) {
    _character& hero = left(1);
    for (int place = 0; place < 200; ++place) {
        ASSERT_TRUE(hero.brain->addMindIfNeed(_MIND_RUN, {.toPoint = Vec2{1000.0 + place, 300}}));
    }
    // The limit is tested before adding and lets a list of 200 grow once more: 201 minds are held
    // and the next one is refused.
    EXPECT_TRUE(hero.brain->addMindIfNeed(_MIND_RUN, {.toPoint = Vec2{1300, 300}})) << "the 201st still comes in";
    EXPECT_FALSE(hero.brain->addMindIfNeed(_MIND_RUN, {.toPoint = Vec2{1301, 300}}));
    EXPECT_EQ(hero.brain->minds.size(), 201u);

    hero.brain->minds.clear();
    // With an act already current, the added ones must queue rather than start. Of the 101, the
    // last is dropped and no older one gives way, so the back of the queue is 1000 + 99 = 1099.
    hero.brain->cur_act = createAct(ACT_WAIT, {}, 3);
    for (int act = 0; act < 101; ++act) hero.brain->addAct(ACT_FACETO, {.toPoint = Vec2{1000.0 + act, 300}}, 3);
    EXPECT_EQ(hero.brain->acts.size(), 100u);
    EXPECT_EQ(hero.brain->acts.back()->toPoint, (Vec2{1099, 300}));

    const struct {
        // Raising is capped at 1000 (998 + 5 gives 1000) and lowering stops at 2 (1 - 5 gives 2).
        // Each checks its own end alone: 10000 - 5 stays 9995, above the cap.
        double priority, increase, decrease, raised, lowered;
    } cases[] = {{10000, 5, 5, 1000, 9995}, {1, 5, 5, 6, 2}, {15, 5, 20, 20, 2}, {998, 5, 995, 1000, 3}};
    for (const auto& one : cases) {
        Mind mind = createMind(_MIND_RUN, {.priority = one.priority});
        Act act;
        act.priority = one.priority;
        mind.increasePriority(one.increase);
        act.decreasePriority(one.decrease);
        EXPECT_EQ(mind.priority, one.raised) << one.priority;
        EXPECT_EQ(act.priority, one.lowered) << one.priority;
    }
}

TEST_F(Minds, ATidyRemovesOnlyTheFirstOfTwoArrivalsAndKeepsTheOtherKinds) {
    _character &hero = left(1), &foe = right(1);
    // Both runs end 5 away and so count as arrived, but one tidy removes just the first of them.
    // The face-to mind points at the figure's own place and is still kept, since arrival is a
    // matter for runs.
    hero.brain->minds = {createMind(_MIND_FACETO, {.toPoint = hero.getPosition()}),
                         createMind(_MIND_RUN, {.toPoint = hero.getPosition() + Vec2{5, 0}}),
                         createMind(_MIND_RUN, {.toPoint = hero.getPosition() + Vec2{0, 5}}),
                         createMind(_MIND_ATTACK, {.target = &foe})};
    hero.checkMind();
    ASSERT_EQ(hero.brain->minds.size(), 3u);
    EXPECT_EQ(hero.brain->minds[1].toPoint, (hero.getPosition() + Vec2{0, 5}));
    hero.checkMind();
    EXPECT_EQ(hero.brain->minds.size(), 2u);
    foe.setCurHp(0);
    hero.checkMind();
    EXPECT_EQ(hero.brain->minds.size(), 1u) << "only the face-to mind is left";
}

TEST_F(Minds, QueuedActsDoNotMakeAFigureBusyAndAreTakenUpOneTickBeforeTheyAreCarriedOut) {
    _character& hero = left(1);
    hero.turnFaceTo(true);
    // The acts are pushed straight into the queue, because addAct would start one at once on an
    // idle figure.
    hero.brain->acts.push_back(createAct(ACT_FACETO, {.toPoint = Vec2{100, 300}}, 3));
    hero.brain->acts.push_back(createAct(ACT_FACETO, {.toPoint = Vec2{1500, 300}}, 3));
    EXPECT_FALSE(hero.isBusy());

    hero.doBattleAI(1);
    ASSERT_TRUE(hero.brain->cur_act);
    EXPECT_EQ(hero.brain->cur_act->toPoint, (Vec2{100, 300}));
    EXPECT_TRUE(hero.isFaceToRight()) << "not yet carried out";
    EXPECT_EQ(hero.brain->acts.size(), 1u);

    hero.doBattleAI(1.01);
    EXPECT_TRUE(hero.isFaceToRight()) << "within the same step of the clock";
    // At 1 the act was taken up and 1.01 is too soon to count as a new step; 1.05 is far enough
    // on. The act then ends and leaves cur_act empty, the second act not yet being taken up in
    // this tick.
    hero.doBattleAI(1.05);
    EXPECT_FALSE(hero.isFaceToRight());
    EXPECT_FALSE(hero.brain->cur_act);
}

// The angle tells where the attacker stands around its target, 40 away. From 60 to 120 and from
// 240 to 300 degrees it is too nearly above or below, and shifts along x to the side it is already
// on: at 120 its x is 20 left of the target, so it goes left. Exactly above or below, it goes
// right.
TEST_F(Minds, OneWhoStandsAboveOrBelowItsTargetEdgesAwayBeforeItStrikes) {
    const struct {
        double angle;
        int step;  // along x: -1 left, 0 none, 1 right
    } cases[] = {{60, 1}, {90, 1}, {30, 0}, {120, -1}, {150, 0}, {240, -1}, {270, 1}, {300, 1}, {330, 0}, {0, 0}};
    for (const auto& [angle, step] : cases) {
        const Vec2 target{900, 400}, away{std::cos(angle * M_PI / 180), std::sin(angle * M_PI / 180)};
        _character &foe = right(1, target), &hero = left(1, target + away * 40);
        const double before = hero.getPositionX();
        hero.brain->addAct(ACT_ATTACK, {.target = &foe, .toPoint = target}, 3);
        EXPECT_TRUE(hero.isAttacking()) << angle;
        const double moved = hero.getPositionX() - before;
        // The two comparisons give the sign of the shift, with moves of up to half a unit counting
        // as none: 3 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
        EXPECT_EQ((moved > 0.5) - (moved < -0.5), step) << angle;
        // The pair leaves both teams, so that the next pair, set around the same point, meets
        // neither of them.
        foe.setTeamIndex(0);
        hero.setTeamIndex(0);
    }
}

TEST_F(Minds, OnCoolDownItWaitsBesideItsTargetAndRunsToOneFarOff) {
    for (const double distance : {60, 400}) {
        _character &foe = right(1, {900 + distance, 300}), &hero = left(1, {900, 300});
        hero.strike.cur_attackCD = 5;
        hero.brain->addAct(ACT_ATTACK, {.target = &foe, .toPoint = foe.getPosition()}, 3);
        ASSERT_TRUE(hero.brain->cur_act) << distance;
        EXPECT_EQ(hero.brain->cur_act->id, ACT_ATTACK);
        // The act stays an attack in both cases and the distance decides how the wait is spent:
        // standing ready at 60, closing in at 400.
        EXPECT_EQ(hero.action.state, distance < 100 ? STATE_WAITING_ATTACK : STATE_RUN) << distance;
        foe.setTeamIndex(0);
        hero.setTeamIndex(0);
    }
}

TEST_F(Minds, AHealerWaitsOnAPatientAtFullHealthUnlessTheOrderIsPressing) {
    for (const double priority : {double(PRIORITY_NORMAL), double(PRIORITY_GREET)}) {
        _character &healer = left(2, {800, 300}), &patient = left(1, {850, 300});
        healer.brain->addAct(ACT_HEAL, {.target = &patient, .toPoint = patient.getPosition(), .priority = priority}, 3);
        ASSERT_TRUE(healer.brain->cur_act) << priority;
        EXPECT_EQ(healer.isAttacking(), priority >= PRIORITY_GREET) << priority;
        // The pressing order heals at full health, so there is no waiting left to look at.
        if (healer.isAttacking()) continue;

        healer.doBattleAI(1);
        EXPECT_TRUE(healer.brain->cur_act && healer.isWaiting()) << "it stands by";
        // The act was kept while there was nothing to heal, so the loss of health is acted on at
        // the next tick without a new order.
        patient.setCurHp(500);
        healer.doBattleAI(1.05);
        EXPECT_TRUE(healer.isAttacking());
        healer.setTeamIndex(0);
        patient.setTeamIndex(0);
    }
}

}  // namespace
}  // namespace tess
