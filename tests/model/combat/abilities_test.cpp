/*
 * Checks the yes-or-no questions that combat asks of a figure before it acts on it, and the bounds
 * of a resistance. The tests write state, team, task and attributes straight into fresh figures
 * instead of fighting their way there, so the answers depend on those fields alone.
 */
#include "tests/support/fight_test.h"

namespace tess {
namespace {

class Abilities : public FightTest {
protected:
    Abilities() { soldiers({"soldierId=1"}); }
};

TEST_F(Abilities, TheDyingTheGoneAndTheInertAreSparedWhatTheLivingSuffer) {
    // What a figure answers, in this order: active, can stop its act, can be attacked, staggers, takes buffs, can be
    // healed by force.
    struct Answers {
        bool active, stoppable, attackable, staggers, takesBuffs, healableByForce;
    };
    const struct {
        const char* who;
        FigureState state;
        int teamIndex;
        HeroTaskState task;
        Answers answers;
    } cases[] = {
        {"hurt", STATE_WAIT, 1, _HERO_TASK_BATTLE, {true, true, true, true, true, true}},
        {"dying", STATE_DEATH, 1, _HERO_TASK_BATTLE, {true, false, false, false, false, false}},
        {"out", STATE_OUT, 1, _HERO_TASK_BATTLE, {false, true, false, false, false, true}},
        {"inert", STATE_WAIT, 0, _HERO_TASK_BATTLE, {false, true, false, false, false, true}},
        {"gone for good", STATE_WAIT, 1, _HERO_TASK_OUT, {false, true, false, false, false, true}},
    };
    for (const auto& one : cases) {
        _character& figure = left(1);
        // At full hit points a refused heal could come from health instead of state.
        figure.setCurHpPercent(50);
        figure.action.state = one.state;
        figure.setTeamIndex(one.teamIndex);
        figure.duty.taskState = one.task;
        const Answers& wanted = one.answers;
        EXPECT_EQ(figure.isActiveCharacter(), wanted.active) << one.who;
        EXPECT_EQ(figure.canStopAct(), wanted.stoppable) << one.who;
        EXPECT_EQ(figure.canBeAttacked(), wanted.attackable) << one.who;
        EXPECT_EQ(figure.canBeStoped(), wanted.staggers) << one.who;
        EXPECT_EQ(figure.canBeAddState(), wanted.takesBuffs) << one.who;
        EXPECT_EQ(figure.canBeHealed(true), wanted.healableByForce) << one.who;
    }
}

TEST_F(Abilities, OnlyATrainingDummyTakesHealsUnhurt) {
    _character &dummy = left(1), &hero = left(1);
    // The localised name is what marks a dummy, so the test has to go through the same text key.
    dummy.reName(L("Txt_Trainer"));
    EXPECT_TRUE(dummy.canBeHealed());
    EXPECT_FALSE(hero.canBeHealed());
    hero.setCurHpPercent(50);
    EXPECT_TRUE(hero.canBeHealed());
}

TEST_F(Abilities, ResistancesReadWithinNoneAndAll) {
    _character& figure = left(1);
    for (const auto& [held, read] : {std::pair{130.0, 100.0}, {-5.0, 0.0}, {35.5, 35.5}}) {
        // The stored value may leave the range; the getter limits it, so 130 reads as 100 and -5
        // as 0.
        figure.stats.current[Attribute::fr] = held;
        EXPECT_EQ(figure.getFR(), read) << held;
    }
}

}  // namespace
}  // namespace tess
