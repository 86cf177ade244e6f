#pragma once

#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(TaskType,
    _TASK_TYPE_EXPLORE = 1, _TASK_TYPE_ATTACK, _TASK_TYPE_DEFENSE, _TASK_TYPE_SUPPORT, _TASK_TYPE_SEARCH,
    _TASK_TYPE_FIND, _TASK_TYPE_BACKTOWN);
TESS_FAMILY(TaskState,
    _TASK_STATE_NOSTART = 0, _TASK_STATE_START, _TASK_STATE_DOING,
    _TASK_STATE_READYTOATTACK,  // the attackers have arrived
    _TASK_STATE_OPEN_ATTACKING, _TASK_STATE_FINISHED, _TASK_STATE_NOTFINISHED);

// The shape of one hero's route.
TESS_FAMILY(PathType,
    _PATH_TYPE_LEFT_ARC = 1, _PATH_TYPE_STRAIGHT_LINE, _PATH_TYPE_RIGHT_ARC, _PATH_TYPE_RIGHT_WAVE_0_60,
    _PATH_TYPE_RIGHT_WAVE_RANDOM, _PATH_TYPE_BEZIER_LEFT2, _PATH_TYPE_BEZIER_RIGHT2, _PATH_TYPE_BEZIER_LEFT3,
    _PATH_TYPE_BEZIER_RIGHT3, _PATH_TYPE_BEZIER_RANDOM, _PATH_TYPE_DIAGONAL);
TESS_FAMILY(PathState,
    _PATH_STATE_NOT_START = 0, _PATH_STATE_START,
    _PATH_STATE_END,  // the end point is reached
    _PATH_STATE_FINISHED, _PATH_STATE_UN_FINISHED);

TESS_FAMILY(GateType,
    _GATETYPE_NORMAL = 0, _GATETYPE_NEST, _GATETYPE_ENEMYCASTLE,
    _GATETYPE_WORLDMONSTER,    // the world boss
    _GATETYPE_MONSTERATTACK);  // monsters attack the town
TESS_FAMILY(GateState, _GATE_STATE_NEW = 1, _GATE_STATE_ATTACKING, _GATE_STATE_ATTACKED, _GATE_STATE_SEARCHED);

// What happens on the map and in town: the columns eventType, eventId and eventFrom of the Events table.
TESS_FAMILY(EventType,
    _EVENT_STORY = 1, _EVENT_GATE, _EVENT_PVP, _EVENT_GET_RESOURCE, _EVENT_GET_GREAT_RESOURCE, _EVENT_DISASTER,
    _EVENT_HERO, _EVENT_TOWN_ATTACK, _EVENT_TRADE,
    _EVENT_INFO = 11, _EVENT_RUMOR, _EVENT_BOSS);
TESS_FAMILY(EventId,
    _EVENT_ID_BATTLE = 0, _EVENT_ID_STORY, _EVENT_ID_FIND_GATE, _EVENT_ID_FIND_ENEMY, _EVENT_ID_GET_RESOUCE,
    _EVENT_ID_PRECIOUS_DEPOSITS, _EVENT_ID_SCOURGE, _EVENT_ID_MEET_SUPER_HERO, _EVENT_ID_MONSTER_COME,
    _EVENT_ID_EXPLORE_BATTLE, _EVENT_ID_MEET_HERO,
    _EVENT_ID_INTELLIGENCE,  // reveals an area of the map
    _EVENT_ID_INFOMATION);
TESS_FAMILY(EventOrigin, _EVENT_FROM_TOWN = 1);

// Making paths; lengths in map pixels, angles in degrees.
TESS_CONSTANTS(double,
    PATH_POINT_DISTANCE = 18,
    PATH_LEAVE_ARC = 22,              // the largest sideways bend of an arc, at its middle
    BEZIER_HEIGHT = 2000,             // the bend of a curve as long as the map is wide
    MAP_DISTANCE_TOGETHER = 40,       // a path has reached its end
    MAP_DISTANCE_NEAR = 150,          // from here, scaled by its length, a path heads straight for its end
    MAP_DISTANCE_GETMAPREWARD = 40);  // a travelling hero picks up a reward
// An angle jitters by a whole number from 1 to the second, less the first.
TESS_CONSTANTS(int, PATH_LEAVE_ARC_RANDOM = 6, PATH_LEAVE_ARC_RANDOM2 = 11);

TESS_CONSTANTS(int,
    MAX_EXPLORE_FAILTIMES = 1,           // below this many failures a hero rests and tries again
    EXPLORE_FAILED_RECOVERY_TIME = 20);  // seconds of that rest

}  // namespace tess
