/*
 * Answers questions about a hero by comparing the one task state in its duty record. The questions
 * overlap, so one state may satisfy several: _HERO_TASK_GOING_OUT_FROM_POTHOUSE is a tavern task,
 * a way out of the tavern and a departure for good.
 */
#pragma once

#include "model/figure/character_state.h"

namespace tess {

// A hero's task state, and what it tells of where the hero is and what it is doing. Part of every figure.
class FigureTaskStates {
public:
    // Open to the code around it: the requests set its in-flight mark and the expedition hooks its
    // target and finish time.
    HeroDuty duty;

    HeroTaskState getTaskState() const { return duty.taskState; }
    double getTaskStartTime() const { return duty.taskStartTime; }
    template <class... States>
    bool isInTask(States... any) const {
        // True if the state equals one of those given; with none given it is false.
        return ((duty.taskState == any) || ...);
    }
    bool isNoneTask() const { return isInTask(_HERO_TASK_NONE); }
    bool isSleeping() const { return isInTask(_HERO_TASK_RESTING); }
    bool isEating() const { return isInTask(_HERO_TASK_EATING); }
    bool isPlaying() const { return isInTask(_HERO_TASK_PLAYING); }
    // Includes the walk there, whereas isPlaying and isSleeping begin only with the activity
    // itself.
    bool isTraining() const { return isInTask(_HERO_TASK_TRAINING, _HERO_TASK_GOTO_TRAIN); }
    bool isWatchingTask() const { return isInTask(_HERO_TASK_WATCHING_TASK); }
    bool isExploring() const { return isInTask(_HERO_TASK_EXPLORING); }
    bool isWaitingBattle() const { return isInTask(_HERO_TASK_WAITING_BATTLE); }
    bool isInBattleTask() const { return isInTask(_HERO_TASK_BATTLE); }
    bool isEnteringTown() const { return isInTask(_HERO_TASK_ENTERING_TOWN); }
    bool isFirstEnterTown() const { return isInTask(_HERO_TASK_FIRST_ENTER_TOWN); }
    bool isGoingToPotHouse() const { return isInTask(_HERO_TASK_GOING_TO_POTHOUSE); }
    bool isWaitingToHire() const { return isInTask(_HERO_TASK_WAITING_TO_HIRE); }
    bool isInPotHouseTask() const { return isInTask(_HERO_TASK_GOING_OUT_FROM_POTHOUSE, _HERO_TASK_WAITING_TO_HIRE); }
    bool isGoingOutPotHouse() const {
        // The first of these ends with the hero hired, the second with the hero gone.
        return isInTask(_HERO_TASK_GOING_OUT_POTHOUSE, _HERO_TASK_GOING_OUT_FROM_POTHOUSE);
    }
    bool isGoingOut() const { return isInTask(_HERO_TASK_GOTO_OUT); }
    // On its way out for good, and gone.
    bool isOuted() const { return isInTask(_HERO_TASK_GOING_OUT_FROM_POTHOUSE, _HERO_TASK_GOTO_OUT); }
    bool isOut() const { return isInTask(_HERO_TASK_OUT); }
    // Lets go of the expedition only. The task state stays, so setFinishTask resets that
    // separately.
    void cleanTask() { duty.targetTask.reset(); }
};

}  // namespace tess
