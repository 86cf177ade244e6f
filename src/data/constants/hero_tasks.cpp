/*
 * Answers two lookups about what a hero does: how many seconds a state lasts by default, and which
 * state goes with a type of task. Both are plain switches without shared data, so calls may come
 * in any order. They chain: each state that the second lookup returns has a default time in the
 * first, so an attack task gives _HERO_TASK_GOING_BATTLE and then 30 seconds.
 */
#include "data/constants/hero_tasks.h"

namespace tess {

std::optional<int> TimeOut(int taskState) {
    switch (taskState) {
        // Zero is a real answer, a state with no duration, and differs from the empty result at
        // the end.
        case _HERO_TASK_NONE: return 0;
        case _HERO_TASK_RESTING: return 10;
        case _HERO_TASK_EXPLORING: return 300;
        case _HERO_TASK_BACKING_HOME: return 300;
        case _HERO_TASK_GOTO_WATCH_TASK: return 60;
        case _HERO_TASK_WATCHING_TASK: return 5;
        case _HERO_TASK_PREPARE: return 600;
        case _HERO_TASK_EATING: return 120;
        case _HERO_TASK_BATTLE: return 600;
        case _HERO_TASK_SUPPORTING: return 36000;
        case _HERO_TASK_GOTO_OUT: return 6000;
        case _HERO_TASK_GOTO_TRAIN: return 60;
        case _HERO_TASK_TRAINING: return 40;
        case _HERO_TASK_GOTO_PLAY: return 60;
        case _HERO_TASK_PLAYING: return 50;
        case _HERO_TASK_GOTO_EAT: return 30;
        case _HERO_TASK_TODDLE: return 30;
        case _HERO_TASK_GOING_BATTLE: return 30;
        case _HERO_TASK_ENTERING_TOWN: return 60;
        case _HERO_TASK_WAITING_BATTLE: return 2000;
        case _HERO_TASK_ENTERING_BATTLE: return 60;
        case _HERO_TASK_GOTO_REST: return 40;
        case _HERO_TASK_INJURED: return 600;
        case _HERO_TASK_WAITING_TO_HIRE: return 36000;
        case _HERO_TASK_OUT: return 6000;
        case _HERO_TASK_FIRST_ENTER_TOWN: return 36000;
        case _HERO_TASK_GOING_TO_POTHOUSE: return 60;
        case _HERO_TASK_GOING_OUT_POTHOUSE: return 60;
        case _HERO_TASK_GOING_OUT_FROM_POTHOUSE: return 60;
        case _HERO_TASK_IN_STORY: return 600;
        // Held like a support, or out on the map like an exploration, for tasks that give no end of their own.
        case _HERO_TASK_DEFENSING: return 36000;
        case _HERO_TASK_SEARCHING: return 300;
        case _HERO_TASK_FINDING: return 300;
        // Of the named states just _HERO_TASK_IN_POTHOUSE_CONVERTED (31) lands here, so callers
        // must test the result before reading a number from it.
        default: return std::nullopt;
    }
}

HeroTaskState GetHeroTaskStateForTask(int taskType) {
    switch (taskType) {
        case _TASK_TYPE_EXPLORE: return _HERO_TASK_EXPLORING;
        case _TASK_TYPE_ATTACK: return _HERO_TASK_GOING_BATTLE;
        case _TASK_TYPE_DEFENSE: return _HERO_TASK_DEFENSING;
        case _TASK_TYPE_SUPPORT: return _HERO_TASK_SUPPORTING;
        case _TASK_TYPE_SEARCH: return _HERO_TASK_SEARCHING;
        case _TASK_TYPE_FIND: return _HERO_TASK_FINDING;
        case _TASK_TYPE_BACKTOWN: return _HERO_TASK_BACKING_HOME;
        // An unknown type gives a valid state too, so the caller can't tell it from a real match.
        default: return _HERO_TASK_PLAYING;
    }
}

}  // namespace tess
