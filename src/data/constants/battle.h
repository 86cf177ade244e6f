#pragma once

#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(BattleState,
    BATTLE_PREPARE = 1, BATTLE_START, BATTLE_START_INTERLUDE, BATTLE_DOING, BATTLE_PAUSE, BATTLE_END_INTERLUDE,
    BATTLE_END_DEAL, BATTLE_END_REWARD, BATTLE_END);

TESS_CONSTANTS(int,
    BATTLE_TIME = 300,                 // seconds
    BEGIN_SCENE_MOVE_DT = 5,           // seconds before the scene starts to scroll
    BATTLE_MAX_ITEM_NUMBER = 3,        // slots for items carried in
    BATTLE_MAX_PICK_ITEM_NUMBER = 2);  // and for those picked up

// The layers of a battle's or a story's background, back to front.
TESS_CONSTANTS(int,
    _Map_FarBack_Zorder = 10000, _Map_Back_Zorder = 20000, _Map_Road_Zorder = 30000, _Map_BGEffect_Zorder = 35000,
    _Map_Characters_Zorder = 40000, _Map_Effect_Zorder = 50000, _Map_Front_Zorder = 60000);

TESS_CONSTANTS(double,
    BATTLE_Y_SCALE = 1.7320508075688772,    // the ground that a vertical step stands for: the root of 3
    SELECT_TARGET_NEAREST_DISTANCE = 100,   // how near to a point a figure must be to be picked
    BATTLE_PICK_MINY = 237,                 // the lowest that drops lie
    BATTLE_RUNAWAY_CHARACTER_X = -500,
    BATTLE_TOMOVE_SCENE_X1 = 249,           // the scene scrolls while the last hero and first enemy are beyond this
    BATTLE_TOMOVE_SCENE_X2 = 364,           // healers do not follow an ally left of this
    BULLET_REMOVE_MINY = -324,
    BULLET_REMOVE_MAXY = 864,
    BattleSceneNormalFar = 3000,            // the default length of a scene
    SceneMoveSpeed_Road = 2);  // a step of the scroll

// Where figures may move, and where they can be attacked (x from the scroll offset). Every battle sets them.
extern double BATTLE_MOVE_MINX, BATTLE_MOVE_MAXX, BATTLE_MOVE_MINY, BATTLE_MOVE_MAXY;
extern double BATTLE_CANATTACK_MINX, BATTLE_CANATTACK_MAXX, BATTLE_CANATTACK_MINY, BATTLE_CANATTACK_MAXY;
// Sets those eight for an ordinary battle on the present screen.
void resetBattleBounds();

// Projectiles beyond these, from the scroll offset, are removed.
extern double BULLET_REMOVE_MINX, BULLET_REMOVE_MAXX;

}  // namespace tess
