/*
 * Checks the hooks through which a task binds a hero, starts it and lets it go. The hero remembers
 * its task and state in duty, and a hook called by any other task must leave both alone. Further
 * tests cover the energy a task asks for, the time limit of each state and the text that shows the
 * time left.
 */
#include "core/clock.h"
#include "data/constants/hero_tasks.h"
#include "model/combat/brain.h"
#include "model/expedition/task.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

using testing::ElementsAre;

class TaskHooks : public FigureTest {
protected:
    static Ref<_task> exploration() { return createTask(_TASK_TYPE_EXPLORE, {1000, 1000}, {1100, 1000}); }
};

TEST_F(TaskHooks, OnlyTheBoundTaskStartsOrLetsTheHeroGo) {
    _character& hero = place({.heroId = 1});
    const auto bound = exploration(), other = exploration();
    hero.setPrepareTask(*bound);

    hero.setCancelTask(*other);
    hero.setFinishTask(*other);
    hero.setStartTask(*other, _HERO_TASK_EXPLORING);
    // Even the bound task does not move the hero on when it names no state.
    hero.setStartTask(*bound, std::nullopt);
    EXPECT_TRUE(hero.isInTask(_HERO_TASK_PREPARE));
    EXPECT_EQ(hero.duty.targetTask, bound.get());
    EXPECT_FALSE(hero.isSaying());

    hero.setStartTask(*bound, _HERO_TASK_EXPLORING);
    EXPECT_TRUE(hero.isExploring());
    // The finish time is 300 seconds ahead, with one second of tolerance for the clock.
    EXPECT_NEAR(hero.duty.taskFinishTime, GetFixedClientTime() + 300, 1);
    // A hero that has already started ignores a second start, even from its own task.
    hero.setStartTask(*bound, _HERO_TASK_BACKING_HOME);
    EXPECT_TRUE(hero.isExploring());

    hero.setCancelTask(*bound);
    EXPECT_TRUE(hero.isNoneTask());
    EXPECT_FALSE(hero.duty.targetTask);
    EXPECT_EQ(hero.getSayingWords(), "Called off? Oh well.");
}

TEST_F(TaskHooks, AHeroTakesATaskOnceAndDropsWhatItWasDoingEitherWay) {
    _character& hero = place({.heroId = 1});
    const auto task = exploration();
    // Gives the hero something to drop; the assertion below makes sure that there is a mind to
    // lose.
    hero.commandToMoveTo({1500, 300}, {.priority = PRIORITY_BIG, .ignoreControl = true});
    ASSERT_TRUE(hero.hasMind());

    // A null task is refused, but the hero's mind and current act are cleared all the same.
    EXPECT_FALSE(hero.takeTask(nullptr));
    EXPECT_FALSE(hero.hasMind() || hero.brain->cur_act);
    EXPECT_EQ(hero.getSayingWords(), "Nothing here for me.");

    EXPECT_TRUE(hero.takeTask(task.get()));
    EXPECT_TRUE(hero.isInTask(_HERO_TASK_PREPARE));
    EXPECT_EQ(task->getReadyHeros().size(), 1u);
    EXPECT_THAT(posted, ElementsAre(Posted{EVENT_HERO_TAKE_TASK_OK, hero.getPlayerHeroId()}));
    // Taking the same task again is refused and posts no second event.
    EXPECT_FALSE(hero.takeTask(task.get()));
    EXPECT_EQ(posted.size(), 1u);
}

// Whatever task a hero starts on, the state has an end, even if the task gives none.
TEST_F(TaskHooks, EveryStateThatATaskMayStartAHeroInHasATimeOut) {
    // Counting through the types relies on their values being consecutive.
    for (int type = _TASK_TYPE_EXPLORE; type <= _TASK_TYPE_BACKTOWN; ++type)
        EXPECT_TRUE(TimeOut(GetHeroTaskStateForTask(type))) << type;
    _character& hero = place({.heroId = 1});
    // No task is involved here, so the 300 seconds come from the state alone.
    hero.setTaskState(_HERO_TASK_SEARCHING);
    EXPECT_NEAR(hero.duty.taskFinishTime, GetFixedClientTime() + 300, 1);
}

TEST_F(TaskHooks, AHeroHasTheEnergyOnlyForATaskThatNamesANeed) {
    const struct {
        const char* rows;
        double energy;
        bool enough;
    } cases[] = {{R"({id="DepleteEnergy_Explore", par=6})", 5, false},
                 {R"({id="DepleteEnergy_Explore", par=6})", 6, true},
                 {R"({id="DepleteEnergy_Explore", par=0})", 0, true},
                 {R"({id="DepleteEnergy_MonsterNest", par=0})", 100, false}};
    _character& hero = place({.heroId = 1});
    EXPECT_FALSE(hero.hasEnergyToDoThisTask(nullptr));
    for (const auto& [rows, energy, enough] : cases) {
        // Replaces the rows of the case before, without which the last case would still find a
        // need for exploring.
        tables.put("SystemPar", rows);
        hero.progress.energy = energy;
        EXPECT_EQ(hero.hasEnergyToDoThisTask(exploration().get()), enough) << rows << " " << energy;
    }
}

TEST_F(TaskHooks, OnlyTimedStatesShowTheTimeLeft) {
    const struct {
        HeroTaskState state;
        double secondsLeft;
        std::string shown;
    } cases[] = {{_HERO_TASK_NONE, 100, ""},
                 {_HERO_TASK_RESTING, -5, ""},
                 {_HERO_TASK_RESTING, 3725.6, "01:02:05"},
                 {_HERO_TASK_EXPLORING, 65, "01:05"},
                 {_HERO_TASK_GOTO_TRAIN, 65, ""}};
    _character& hero = place({.heroId = 1});
    for (const auto& [state, secondsLeft, shown] : cases) {
        hero.duty.taskState = state;
        hero.duty.taskFinishTime = GetFixedClientTime() + secondsLeft;
        EXPECT_EQ(hero.getTaskStateTimeStr(), shown) << state << " " << secondsLeft;
    }
}

}  // namespace
}  // namespace tess
