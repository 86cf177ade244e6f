#include "tests/support/fight_test.h"

namespace tess {
namespace {

class Abilities : public FightTest {
protected:
    Abilities() { soldiers({"soldierId=1"}); }
};

TEST_F(Abilities, TheDyingTheGoneAndTheInertAreSparedWhatTheLivingSuffer) {
    const struct {
        const char* who;
        FigureState state = STATE_WAIT;
        int teamIndex = 1;
        HeroTaskState task = _HERO_TASK_BATTLE;
        bool active, stoppable, attackable, staggers, takesBuffs, healableByForce;
    } cases[] = {
        {.who = "hurt",
         .active = true,
         .stoppable = true,
         .attackable = true,
         .staggers = true,
         .takesBuffs = true,
         .healableByForce = true},
        {.who = "dying",
         .state = STATE_DEATH,
         .active = true,
         .stoppable = false,
         .attackable = false,
         .staggers = false,
         .takesBuffs = false,
         .healableByForce = false},
        {.who = "out",
         .state = STATE_OUT,
         .active = false,
         .stoppable = true,
         .attackable = false,
         .staggers = false,
         .takesBuffs = false,
         .healableByForce = true},
        {.who = "inert",
         .teamIndex = 0,
         .active = false,
         .stoppable = true,
         .attackable = false,
         .staggers = false,
         .takesBuffs = false,
         .healableByForce = true},
        {.who = "gone for good",
         .task = _HERO_TASK_OUT,
         .active = false,
         .stoppable = true,
         .attackable = false,
         .staggers = false,
         .takesBuffs = false,
         .healableByForce = true},
    };
    for (const auto& one : cases) {
        _character& figure = left(1);
        figure.setCurHpPercent(50);
        figure.action.state = one.state;
        figure.setTeamIndex(one.teamIndex);
        figure.duty.taskState = one.task;
        EXPECT_EQ(figure.isActiveCharacter(), one.active) << one.who;
        EXPECT_EQ(figure.canStopAct(), one.stoppable) << one.who;
        EXPECT_EQ(figure.canBeAttacked(), one.attackable) << one.who;
        EXPECT_EQ(figure.canBeStoped(), one.staggers) << one.who;
        EXPECT_EQ(figure.canBeAddState(), one.takesBuffs) << one.who;
        EXPECT_EQ(figure.canBeHealed(true), one.healableByForce) << one.who;
    }
}

TEST_F(Abilities, ResistancesReadWithinNoneAndAll) {
    _character& figure = left(1);
    for (const auto& [held, read] : {std::pair{130.0, 100.0}, {-5.0, 0.0}, {35.5, 35.5}}) {
        figure.stats.current[Attribute::fr] = held;
        EXPECT_EQ(figure.getFR(), read) << held;
    }
}

}  // namespace
}  // namespace tess
