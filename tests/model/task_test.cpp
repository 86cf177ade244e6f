/*
 * Restores tasks from their saved hero paths and follows them to success, failure or arrival. A
 * task holds one path per hero, and finishing or failing a path changes both the hero's duty and
 * the state of the whole task. How the paths combine depends on the task type: an exploration ends
 * with its first finished hero, an attack waits for all. Progress is also seen in the events that
 * are posted.
 */
#include "model/expedition/task.h"

#include "model/expedition/path.h"
#include "model/figure/character.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

struct TaskTest : UserTest {
    TaskTest() {
        // Each hero's id equals its heroId, so the numbers in the path strings name these three.
        logIn("{playerDB={townx=1000, towny=1000}}");
        for (const int id : {1, 2, 3}) User->addHero({.id = id, .heroId = id, .energy = 50});
    }

    // Attacks are added without being started, so that a test can watch them wait for their
    // heroes; other types start at once.
    static Ref<_task> restore(TaskType type, const std::string& heroPaths) {
        return User->addTask({.playerTaskId = 9, .taskType = type, .tx = 1600, .ty = 1000, .heroPaths = heroPaths},
                             type != _TASK_TYPE_ATTACK);
    }
    static _character& hero(int id) { return *User->getHeroById(id); }
    int timesPosted(EventKey key) const { return static_cast<int>(std::ranges::count(posted, key, &Posted::first)); }
};

TEST_F(TaskTest, RestoringSkipsBadEntriesAndResumesInTheRingReached) {
    const auto task =
        restore(_TASK_TYPE_EXPLORE, "1*6*2|77*6*2*|2*6*2*^1050~1000^1130~1000^1200~1000|3*6*8*^1050~1000|1*x*2*");
    EXPECT_EQ(task->getReadyHerosStr(), "2|3");
    EXPECT_EQ(task->paths[0]->color, 3);
    // The third field, 2, puts hero 2 at the second of its points. Hero 3 has 8 but a single
    // point, so it begins in the town.
    EXPECT_EQ(task->paths[0]->getCurrentPoint(), (Vec2{1130, 1000}));
    EXPECT_EQ(task->paths[1]->getCurrentPoint(), User->townPoint());
    EXPECT_TRUE(task->isDoing());
    EXPECT_TRUE(hero(2).isExploring());
    EXPECT_FALSE(User->canExplore());
}

TEST_F(TaskTest, AnExplorationEndsWithItsFirstHeroAndFailsWithItsLast) {
    const auto failing = restore(_TASK_TYPE_EXPLORE, "1*6*0*|2*6*0*");
    failing->unFinishTask(1);
    EXPECT_FALSE(failing->isOver());
    failing->unFinishTask(2);
    EXPECT_EQ(failing->state, _TASK_STATE_NOTFINISHED);
    // Each hero's failure is posted, but the task's own failure only once, with the last hero.
    EXPECT_EQ(timesPosted(EVENT_PATH_FAILED), 2);
    EXPECT_EQ(timesPosted(EVENT_TASKFAILED), 1);

    const auto ending = restore(_TASK_TYPE_EXPLORE, "1*6*0*|2*6*0*");
    ending->finishTask(1);
    // Hero 1 finishing also closes the path of hero 2, who nevertheless stays bound to the task.
    EXPECT_TRUE(ending->isOver() && ending->paths[1]->isFinished());
    EXPECT_TRUE(hero(1).isNoneTask());
    EXPECT_EQ(hero(2).duty.targetTask, ending.get());
}

TEST_F(TaskTest, AnAttackWaitsForAllItsHeroes) {
    const auto task = restore(_TASK_TYPE_ATTACK, "1*2*0*|2*2*0*");
    task->finishTask(1);
    EXPECT_EQ(task->state, _TASK_STATE_NOSTART);
    task->finishTask(2);
    EXPECT_EQ(task->state, _TASK_STATE_READYTOATTACK);
    EXPECT_TRUE(hero(1).isWaitingBattle());
    EXPECT_EQ(task->getAttackPathsTypeStr(), "2|2");

    // One who has gone alone has arrived as soon as the task starts, and it is under way all the same.
    const auto alone = User->addTask({.playerTaskId = 10, .taskType = _TASK_TYPE_ATTACK, .heroPaths = "3*2*0*"}, true);
    EXPECT_TRUE(alone->isDoing());
    EXPECT_TRUE(hero(3).isWaitingBattle());
}

TEST_F(TaskTest, TheRunPostsEachPointAndTakesTheTimeThatWasReckoned) {
    // The 9 lies beyond the five points, so the run covers the whole way from the town.
    const auto task = restore(_TASK_TYPE_BACKTOWN, "1*2*9*^1020~1000^1040~1000^1060~1000^1080~1000^1100~1000");
    _path& path = *task->paths[0];
    Node& icon = root().add();
    icon.setPosition(User->townPoint());
    path.setHeroIcon(icon);
    path.startRunPath();

    // A second path with the same hero, ends and type gives the expected time. The run must be
    // unfinished 0.2 seconds before it and finished 0.2 seconds after.
    const double seconds =
        createPath(path.act_hero, User->townPoint(), {1100, 1000}, 1, path.pathType, "")->getTotalTime();
    run(seconds - 0.2);
    EXPECT_EQ(timesPosted(EVENT_EXPLORE_HERO_FINISH_BACKHOME), 0);
    run(0.4);
    EXPECT_EQ(icon.position(), (Vec2{1100, 1000}));
    // The five points of the way are split between the two events, two and three.
    EXPECT_EQ(timesPosted(EVENT_EXPLORE_GET_MAPPOINT), 2);
    EXPECT_EQ(timesPosted(EVENT_EXPLORE_GET_FINISH_MAPPOINT), 3);
    EXPECT_EQ(timesPosted(EVENT_EXPLORE_HERO_FINISH_BACKHOME), 1);
}

}  // namespace
}  // namespace tess
