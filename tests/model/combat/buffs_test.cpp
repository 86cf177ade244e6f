/*
 * Puts states on figures and checks what they do to hit points, attack, speed, looks and behaviour
 * while they last and after they go. A test first writes its rows with states(), then makes a
 * figure and calls addState, whose result tells whether the state was taken. Time passes in one of
 * two ways: tick() drives the states by hand for exact counts, while run() and runUntil() move the
 * whole fight. Expected values rest on the soldier row of the fixture, so a change there shifts
 * the numbers in several tests.
 */
#include "model/combat/state.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

class Buffs : public FightTest {
protected:
    Buffs() { soldiers({"soldierId=1, str=40, fr=50, speed=8"}); }

    // What a row does not say is allowed, for 250 ticks.
    void states(std::initializer_list<std::string_view> rows) {
        const Value lenient = StrToTable(R"({effectTimes=250, canMove=true, canAttack=true, canAct=true, canBeSeen=true,
                                             canBeAttacked=true, canBeStoped=true, canBeAddState=true})");
        tables.put("States", rowsOver(lenient, rows));
    }
    // Walks a copy of the list, because a state whose time is up leaves figure.states during
    // goNextRound and would otherwise break the loop over it.
    static void tick(_character& figure, int ticks) {
        while (ticks-- > 0) {
            for (const auto& state : std::vector(figure.states)) state->goNextRound();
        }
    }
};

// A round is worth 40 points: strength 40 times level 2 gives 80 of fire, and a fire resistance of
// 50 halves it. With a round at ticks 1, 51, 101, 151 and 201, five rounds take 200 from 1000 and
// leave 800.
TEST_F(Buffs, TickOnTheirPeriodsAndOutlastTheirSender) {
    states({R"(id=1, roundTimes=50, addHp="-#a_str#*#a_slv#", eType=_BULLET_ETYPE_FIRE)"});
    _character& victim = left(1);
    victim.addState(1, right(1), 2);

    tick(victim, 1);
    EXPECT_EQ(victim.getCurHp(), 960);
    // The 500 ticks spent paused neither hurt nor use up the 250 the state has.
    victim.pause();
    tick(victim, 500);
    victim.resume();
    // With the sender's team emptied the remaining rounds must still take 40, so the formula may
    // not depend on the sender being in the fight.
    arena->team2.clear();
    tick(victim, 249);
    EXPECT_EQ(victim.getCurHp(), 800);
    EXPECT_EQ(victim.states.size(), 1u);
    // The state is still held after its 250th tick and goes on the one after.
    tick(victim, 1);
    EXPECT_TRUE(victim.states.empty());
}

TEST_F(Buffs, ASecondHelpingOnlyLengthensOne) {
    states({"id=1, addAttack=10, immunity_state_ids={3}", "id=3", "id=4, effectTimes=-1"});
    _character& figure = left(1);
    // The fourth argument of addState replaces the row's duration. The second call brings the
    // usual 250 and the longer time wins: 30 becomes 250, while 300 stays 300. Attack stays at 100
    // + 10, as the bonus is not laid on twice.
    for (const auto& [given, left] : {std::pair{30, 250}, {300, 300}}) {
        figure.removeAllStates();
        EXPECT_TRUE(figure.addState(1, figure, 1, given));
        EXPECT_FALSE(figure.addState(1, figure));
        EXPECT_EQ(figure.getStateById(1)->getEffectTimes(), left);
        EXPECT_EQ(figure.getAttack(), 110);
    }
    // State 1 is still on the figure and lists 3 among its immunities; id 0 has no row. Both are
    // refused.
    EXPECT_FALSE(figure.addState(3, figure));
    EXPECT_FALSE(figure.addState(0, figure));

    // An effectTimes of -1 does not run out. After 1000 ticks state 4 is what remains, and the end
    // of state 1 has taken its 10 attack back.
    figure.addState(4, figure);
    tick(figure, 1000);
    EXPECT_EQ(figure.states.size(), 1u);
    EXPECT_EQ(figure.getAttack(), 100);
}

TEST_F(Buffs, OneStackAtATimeWhichARestrainingElementWearsDown) {
    states({R"(id=1, canNestification=true, eType=_BULLET_ETYPE_WATER, addDef="5*#LV#", animationId=313)",
            "id=3, canNestification=true, eType=_BULLET_ETYPE_FIRE",
            "id=4, canNestification=true, eType=_BULLET_ETYPE_WIND"});
    _character& figure = left(1);
    // The steps build on one another, so their order matters. Water climbs to three levels and
    // refuses a fourth, wind is turned away without effect, and fire is turned away too but takes
    // one level off at a time.
    const struct {
        int added;
        bool taken;
        int level;
    } steps[] = {{1, true, 1}, {1, true, 2}, {1, true, 3}, {1, false, 3}, {4, false, 3}, {3, false, 2}, {3, false, 1}};
    for (const auto& [added, taken, level] : steps) {
        EXPECT_EQ(figure.addState(added, figure), taken);
        EXPECT_EQ(figure.getNestificationBuffLV(), level);
        // The first child of the state layer holds one child per level, so what is drawn must
        // follow the stack down as well as up.
        EXPECT_EQ(std::ssize(figure.getStateShowLayer()->children().at(0)->children()), level);
        EXPECT_EQ(figure.getDef(), 5 * level);
    }
    // The fire that removes the last level is itself refused, which leaves the figure with no
    // state and no icon.
    EXPECT_FALSE(figure.addState(3, figure));
    EXPECT_TRUE(figure.states.empty());
    EXPECT_TRUE(figure.getStateShowLayer()->children().empty());
}

// Speed 8 + 5 stops at 10, the attack interval does not fall below 0.1 and the speed scale stops
// at 3, but fire resistance has no such ceiling at 100: 50 + 70 gives 120.
TEST_F(Buffs, AdditionsAreBounded) {
    states({"id=1, addSpeed=5, addAttackCD=-4, addAttackSpeedScaleRate=4, addFR=70", "id=3, canMove=false"});
    _character& figure = left(1);
    figure.addState(1, figure);
    EXPECT_EQ(figure.getCurSpeed(), 10);
    EXPECT_EQ(figure.strike.attackCDTime, 0.1);
    EXPECT_EQ(figure.stats.current.attackSpeedScaleRate, 3);
    EXPECT_EQ(figure.stats.current.fr, 120);
    // A figure that may not move falls back to its own speed of 8, without the bonus, and not to
    // zero.
    figure.addState(3, figure);
    EXPECT_EQ(figure.getCurSpeed(), 8);
}

// Division by zero yields an infinity or no number at all, and either must count as 0 in an
// addition, a duration or a round's damage. One such value let into the sums would spoil hit
// points or speed for good.
TEST_F(Buffs, AFormulaWithoutANumberAddsNothingAndLastsNoTime) {
    states({R"(id=1, addAttack="1/0", addDef="0/0", addSpeed="-1/0", effectTimes="1/0")",
            R"(id=3, roundTimes=50, addHp="-1/0")"});
    _character& figure = left(1);
    const double hp = figure.getCurHp(), speed = figure.getCurSpeed();
    figure.addState(1, figure);
    figure.addState(3, figure);
    EXPECT_EQ(figure.getAttack(), 100);
    EXPECT_EQ(figure.getDef(), 0);
    EXPECT_EQ(figure.getCurSpeed(), speed);
    // A state of no duration is still held right after it is added and leaves with the first tick.
    // That same tick brings the first round of state 3, so its formula is put to the test too.
    EXPECT_EQ(figure.getStateById(1)->getEffectTimes(), 0);
    tick(figure, 1);
    EXPECT_EQ(figure.getStateById(1), nullptr);
    EXPECT_EQ(figure.getCurHp(), hp);
}

// Both figures have hit points that differ from what their rows give, one by setEndlessHP and one
// by a scale of 3. A state that adds nothing must not set them back when it comes or goes.
TEST_F(Buffs, LeaveHitPointsAlone) {
    states({"id=1"});
    _character &dummy = left(1), &hero = join({.heroId = 1}, {700, 300});
    dummy.setEndlessHP();
    hero.setHpScale(3);
    for (_character* figure : {&dummy, &hero}) {
        const std::pair before{figure->getCurHp(), figure->getMaxHp()};
        figure->addState(1, *figure);
        figure->removeAllStates();
        EXPECT_EQ(std::pair(figure->getCurHp(), figure->getMaxHp()), before);
    }
}

TEST_F(Buffs, LifeStealHealsTheStrikerByItsShareOfABlow) {
    states({"id=1, suckHpRate=20", "id=3, suckHpRate=30"});
    soldiers({"soldierId=1", "soldierId=2, attackType=_ATTACKTYPE_NO_ATTACK"});
    _character &striker = left(1), &victim = right(2);
    // The two shares add up to 50 percent, hence the division by 2 below; the fraction is dropped.
    // Starting from 500 leaves room for the heal to show.
    for (const int id : {1, 3}) striker.addState(id, striker);
    striker.setCurHp(500);
    striker.commandToAttack(victim);
    ASSERT_TRUE(runUntil([&] { return !victim.isFullHp(); }));
    EXPECT_EQ(striker.getCurHp(), 500 + std::trunc(victim.getLoseHp() / 2));
}

TEST_F(Buffs, PassivesHandOutTheirStatesOnTheirRolls) {
    // Passive 3 asks for star 9, so its state 9 must not turn up although it is listed first.
    // Passive 1 names no rate and lands nearly every time, while 40 has to land in 701 to 859 of
    // 2000 rolls.
    tables.put("PassiveSkills", R"({id=1, attackAddState=7}, {id=2, beAttackAddState=8, beAttackAddStateRate=40},
                                   {id=3, attackAddState=9, star=9})");
    soldiers({"soldierId=1, passiveSkills={3, 1, 2}"});
    _character& figure = left(1);
    figure.setPassiveSkillLevel(1, 4);
    std::map<std::pair<int, int>, int> onBlows, onWounds;
    for (int i = 0; i < 2000; ++i) {
        const StateGrant blow = figure.getAttackAddState(), wound = figure.getBeAttackAddState();
        ++onBlows[{blow.stateId, blow.level}];
        ++onWounds[{wound.stateId, wound.level}];
    }
    EXPECT_THAT(onBlows[std::pair(7, 4)], testing::AllOf(testing::Gt(1950), testing::Lt(2000)));
    // A roll that fails gives state 0 at level 1. The two counts making up 2000 proves that no
    // other state or level was handed out.
    EXPECT_EQ(onBlows[std::pair(7, 4)] + onBlows[std::pair(0, 1)], 2000);
    EXPECT_THAT(onWounds[std::pair(8, 1)], testing::AllOf(testing::Gt(700), testing::Lt(860)));
    EXPECT_EQ(onWounds[std::pair(8, 1)] + onWounds[std::pair(0, 1)], 2000);
}

TEST_F(Buffs, ATauntTurnsTheFigureOnItsSenderAndAVeilLastsAsLongAsItsState) {
    states({"id=1, sType=_PROVOKE_STATE", "id=3, canBeSeen=false, effectTimes=20"});
    _character &figure = left(1), &near = right(1, {950, 300}), &taunter = right(1, {1300, 300});
    // The attack on the nearer foe is under way before the taunt arrives, so the figure has to
    // drop a target it already has.
    figure.commandToAttack(near);
    run(0.1);
    figure.addState(1, taunter);
    EXPECT_TRUE(runUntil([&] { return !taunter.isFullHp(); }, 3));
    EXPECT_TRUE(near.isFullHp());

    figure.addState(3, figure);
    run(0.3);
    EXPECT_TRUE(figure.isHide());
    // Shown again while the veil holds, it stays out of view and silent.
    figure.unShowHide();
    figure.showSayContent("Here I am!");
    EXPECT_FALSE(figure.isSaying());
    run(1.5);
    EXPECT_FALSE(figure.isHide());
}

TEST_F(Buffs, AreRemovedByKindAndUndone) {
    states({"id=1, isBuff=true, sType=_POWERGOD_STATE, canNestification=true", "id=3, addSpeed=-1",
            R"(id=4, shaderName="Ice")", "id=5, isBuff=true, addSpeed=1"});
    _character& figure = left(1);
    for (const int id : {1, 1, 3, 4, 5}) figure.addState(id, figure);
    EXPECT_EQ(figure.look.sizeScaleRate, 1.5);
    EXPECT_TRUE(figure.hasUnShaderNormalState());

    // A kind is either a word or an sType number. State 3 is not marked as a buff either, so it
    // goes first, which leaves 4 as the one row "debuff" can mean. The last step takes both levels
    // of state 1 at once.
    const struct {
        std::variant<int, std::string> kind;
        int gone;
        size_t left;
    } steps[] = {{"decreaseSpeed", 3, 3}, {"debuff", 4, 2}, {"increaseSpeed", 5, 1}, {_POWERGOD_STATE, 1, 0}};
    for (const auto& [kind, gone, left] : steps) {
        figure.removeStateType(kind);
        EXPECT_FALSE(figure.getStateById(gone));
        EXPECT_EQ(figure.states.size(), left);
    }
    EXPECT_EQ(figure.look.sizeScaleRate, 1);
    EXPECT_FALSE(figure.hasUnShaderNormalState());
}

TEST_F(Buffs, AStunEndsADashAndKeepsAnotherOff) {
    states({"id=1, canAct=false", "id=_DASH_STATE, sType=_DASH_STATE"});
    _character& figure = left(1);
    figure.showDash();
    figure.addState(_DASH_STATE, figure);
    figure.addState(1, figure);
    EXPECT_FALSE(figure.hasDashState());
    EXPECT_TRUE(figure.isWaiting());
    // The stun is still on, so a new dash is refused as well.
    EXPECT_FALSE(figure.addState(_DASH_STATE, figure));
}

TEST_F(Buffs, ThatEndOnTheDeadLeaveThemDead) {
    states({"id=1, canAct=false, effectTimes=10", "id=_DASH_STATE, sType=_DASH_STATE, effectTimes=10",
            "id=3, sType=_PUZZLE_STATE, effectTimes=10", "id=4, canAct=false, effectTimes=-1"});
    _character& killer = left(1);
    // State 4 has no end of its own, so finding the list empty shows that death clears states too.
    // The others would run out while the victim lies there, and their ending must not stand it up
    // again.
    for (const int id : {1, 2, 3, 4}) {
        _character& victim = right(1);
        victim.addState(id, killer);
        victim.beHurt(killer, 5000);
        EXPECT_FALSE(runUntil([&] { return victim.isAlive(); }, 5)) << id;
        EXPECT_TRUE(victim.isDeathEnd()) << id;
        EXPECT_TRUE(victim.states.empty()) << id;
    }
}

}  // namespace
}  // namespace tess
