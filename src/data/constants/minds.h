#pragma once

#include <array>
#include <string_view>

#include "data/constants/family.h"

namespace tess {

// A figure's intentions, which are also the commands of story acts.
TESS_FAMILY(MindType,
    _MIND_RUN = 1, _MIND_ATTACK, _MIND_HEAL, _MIND_FOLLOW, _MIND_STAY, _MIND_WAIT, _MIND_CREATE_CHARACTER, _MIND_SAY,
    _MIND_STOP, _MIND_FACETO, _MIND_THINK, _MIND_WIN, _MIND_ACT,
    _MIND_HIDE = 14, _MIND_SHOW, _MIND_SETHP, _MIND_RUNTO, _MIND_SCREEN_DARK, _MIND_ANIMATION, _MIND_BGM_START,
    _MIND_BGM_END, _MIND_GAIN, _MIND_SCREEN_HIT, _MIND_SCREEN_RECALL, _MIND_START_SCENE_MOVE, _MIND_STOP_SCENE_MOVE,
    _MIND_STORY_CHOOSE, _MIND_EFFECT_SWITCH,
    _MIND_ADD_RESOURCES = 30, _MIND_DELETE_RESOURCES, _MIND_MOVE_RESOURCES, _MIND_ADD_EQUIPMENT,
    _MIND_DELETE_EQUIPMENT, _MIND_MOVE_EQUIPMENT, _MIND_ADD_STATE, _MIND_CREATE_ANIMATION, _MIND_DELETE_ANIMATION,
    _MIND_MOVE_ANIMATION, _MIND_FALLBACK, _MIND_DEAD, _MIND_BATTLE_SCENE_MOVE, _MIND_STORY_SCENE_MOVE,
    _MIND_ACT_REPEAT, _MIND_SCREEN_WHITE,
    _MIND_TURNBACK = 100);  // a story command that is finished at once
TESS_FAMILY(MindOpType, _MIND_SINGLE_STEP = 101);

// The name of the command with a value from 1 to 45; empty for any other.
std::string_view MINDSNAME(int command);

// The minds that a figure carries out in a single step.
struct MindKind {
    int id;
    MindType mindType;
    MindOpType opType = _MIND_SINGLE_STEP;
};
inline constexpr std::array<MindKind, 13> Minds{{{1, _MIND_RUN},
                                                 {2, _MIND_ATTACK},
                                                 {3, _MIND_HEAL},
                                                 {4, _MIND_FOLLOW},
                                                 {5, _MIND_STAY},
                                                 {6, _MIND_WAIT},
                                                 {7, _MIND_CREATE_CHARACTER},
                                                 {8, _MIND_SAY},
                                                 {9, _MIND_STOP},
                                                 {10, _MIND_FACETO},
                                                 {11, _MIND_THINK},
                                                 {12, _MIND_WIN},
                                                 {13, _MIND_ACT}}};

TESS_FAMILY(ActKind, ACT_WAIT = 1, ACT_RUN, ACT_ATTACK, ACT_HEAL, ACT_INJURED, ACT_FACETO, ACT_WIN, ACT_ACT);
TESS_FAMILY(RunType,
    ACT_RUNTYPE_NORMAL = 1,     // the destination must lie inside the area
    ACT_RUNTYPE_CROSS,          // may leave or cross its bounds
    ACT_RUNTYPE_SCENEMOVERUN);  // follows the scrolling battle; replaced when it moves again

TESS_CONSTANTS(int,
    PRIORITY_MIN = 1,
    MIN_MIND_PRIORITY = 2,      // a mind decreased to this is exhausted
    PRIORITY_LITTLE = 10,
    PRIORITY_NORMAL = 50,
    PRIORITY_MIDDLE = 80,       // cheering after a victory
    PRIORITY_BIG = 100,         // commands of town, story and battle scripts
    PRIORITY_SUPER_BIG = 700,   // taunts
    PRIORITY_GREET = 1000,      // from here a mind overrides all others
    MAX_MIND_PRIORITY = 1000,   // the cap of an increased priority
    PRIORITY_MAX = 10000);
TESS_CONSTANTS(int,
    MAX_MIND_HEAL_PRIORITY_RATE = 10,
    IFCANNOTATTACK_DECREASE_PRIORITY = 5,
    IFCANNOHEAL_DECREASE_PRIORITY = 20,
    IFCANNOHEAL_WAITCD_DECREASE_PRIORITY = 2,
    PRIORITY_FIND_ADD_HATE = 40,     // toward an enemy found, or one that strikes first
    HURT_ADD_HATE_PERHPPERCENT = 2,
    MIND_TRY_MAX_TIME_NUMBER = 50);  // tries after which a mind is given up

}  // namespace tess
