#pragma once

#include <optional>

#include "data/constants/expeditions.h"
#include "data/constants/family.h"

namespace tess {

// What a hero is doing. The server stores it, and it keys the HeroActs table.
TESS_FAMILY(HeroTaskState,
    _HERO_TASK_NONE = 1,                      // idle in town
    _HERO_TASK_RESTING = 2,
    _HERO_TASK_EXPLORING = 3,
    _HERO_TASK_BACKING_HOME = 4,
    _HERO_TASK_GOTO_WATCH_TASK = 5,           // walking to the notice board
    _HERO_TASK_WATCHING_TASK = 6,
    _HERO_TASK_PREPARE = 7,                   // getting ready for a task it has taken
    _HERO_TASK_EATING = 8,
    _HERO_TASK_BATTLE = 9,
    _HERO_TASK_SUPPORTING = 10,
    _HERO_TASK_GOTO_OUT = 11,                 // dismissed and walking out of town
    _HERO_TASK_GOTO_TRAIN = 12,
    _HERO_TASK_TRAINING = 13,                 // idle activity 2
    _HERO_TASK_GOTO_PLAY = 14,
    _HERO_TASK_PLAYING = 15,                  // idle activity 1
    _HERO_TASK_GOTO_EAT = 16,
    _HERO_TASK_TODDLE = 17,                   // strolling
    _HERO_TASK_GOING_BATTLE = 18,
    _HERO_TASK_ENTERING_TOWN = 19,
    _HERO_TASK_WAITING_BATTLE = 20,           // at a gate, until the battle opens
    _HERO_TASK_ENTERING_BATTLE = 21,
    _HERO_TASK_GOTO_REST = 22,
    _HERO_TASK_INJURED = 23,
    _HERO_TASK_WAITING_TO_HIRE = 24,
    _HERO_TASK_OUT = 25,                      // left the tavern, or refused by the server
    _HERO_TASK_FIRST_ENTER_TOWN = 26,
    _HERO_TASK_GOING_TO_POTHOUSE = 27,
    _HERO_TASK_GOING_OUT_POTHOUSE = 28,       // leaving the tavern hired
    _HERO_TASK_GOING_OUT_FROM_POTHOUSE = 29,  // leaving it unhired
    _HERO_TASK_IN_STORY = 30,
    _HERO_TASK_IN_POTHOUSE_CONVERTED = 31,
    _HERO_TASK_DEFENSING = 32,
    _HERO_TASK_SEARCHING = 33,
    _HERO_TASK_FINDING = 34);

// The seconds that a state lasts when the HeroActs table has no row for it. States beyond 30 have no default.
std::optional<int> TimeOut(int taskState);

// The state of a hero who is out on a task of this type.
HeroTaskState GetHeroTaskStateForTask(int taskType);

}  // namespace tess
