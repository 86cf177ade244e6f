#pragma once

#include "data/constants/elements.h"
#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(SkillType,
    _SKILL_TYPE_SELF_BUFF = 1, _SKILL_TYPE_SINGLE_BUFF, _SKILL_TYPE_MULTIPLAYER_BUFF, _SKILL_TYPE_SINGLE_DEBUFF,
    _SKILL_TYPE_MULTIPLAYER_DEBUFF, _SKILL_TYPE_SINGLE_DAMAGE, _SKILL_TYPE_MULTIPLAYER_DAMAGE, _SKILL_TYPE_SINGLE_HEAL,
    _SKILL_TYPE_MULTIPLAYER_HEAL, _SKILL_TYPE_SINGLE_RELIFE, _SKILL_TYPE_SINGLE_TELESPORT,
    _SKILL_TYPE_MULTIPLAYER_TELESPORT, _SKILL_TYPE_SUMMON);
// When a figure may cast a skill by itself.
TESS_FAMILY(Occasion,
    _OCCASION_WHENWAIT = 1, _OCCASION_WHENCANACT, _OCCASION_WHENATTACK, _OCCASION_WHENBEATTACKED, _OCCASION_WHENRUN);
TESS_FAMILY(ShootType,
    _SEND_SHOOT = 1,      // projectiles at the end of the cast
    _SUMMON_SHOOT,        // summons at the end of the cast
    _QUICK_SEND_SHOOT,    // projectiles at once, without the pose
    _QUICK_SUMMON_SHOOT,  // summons at once
    _WITH_SHOOT);  // projectiles with the cast animation
// Seconds of cool-down for a skill whose row gives none.
TESS_CONSTANTS(double, START_SKILL_CD = 10);

TESS_FAMILY(BulletMove,
    _BULLET_MOVE_NORMAL = 1,  // straight on
    _BULLET_MOVE_FOLLOW,      // rides on its sender
    _BULLET_MOVE_FOLLOW_T,    // rides on its target
    _BULLET_MOVE_MISSILE,     // keeps aiming at its target
    _BULLET_MOVE_NO_MOVE,
    _BULLET_MOVE_PUNCTURE,    // pierces everything on its way
    _BULLET_MOVE_RANDOM,      // falls at random points of the skill's area
    _BULLET_MOVE_SPACE = 8,   // is placed at a point
    BULLET_MOVE_SPACE = 8);
TESS_FAMILY(BulletStart,
    _BULLET_STARTPOINT_AT_TARGET = 1, _BULLET_STARTPOINT_AT_AREAPOINT, _BULLET_STARTPOINT_AT_TO_POINT);
TESS_FAMILY(BulletType,
    _BULLET_TYPE_NORMAL = 0, _BULLET_TYPE_HEAL, _BULLET_TYPE_FRIENDTEAM_STATE, _BULLET_TYPE_ENEMYTEAM_STATE,
    _BULLET_TYPE_CLEAR_BUFF_STATE, _BULLET_TYPE_CLEAR_DEBUFF_STATE, _BULLET_TYPE_TIMEBOMB);
TESS_FAMILY(DamageType,
    _DAMAGE_TYPE_SINGLE_DAMAGE = 1, _DAMAGE_TYPE_MULTIPLAYER_DAMAGE, _DAMAGE_TYPE_SINGLE_HEAL,
    _DAMAGE_TYPE_MULTIPLAYER_HEAL, _DAMAGE_TYPE_NO_DAMAGE);
TESS_FAMILY(BulletState, BULLET_STATE_START = 1, BULLET_STATE_FLYING, BULLET_STATE_EXPLODING, BULLET_STATE_END);
TESS_FAMILY(BulletEnd, Bullet_End_Hit = 1, Bullet_End_Damaged, Bullet_End_Explode);

// The kinds of buff that have rules of their own. The rows for dashing and speeding up have their kind as their id.
TESS_FAMILY(StateType,
    _CHAOS_STATE = 1,
    _DASH_STATE = 2,
    _INVISIBLE_STATE = 3,
    _POWERGOD_STATE = 4,
    _PROVOKE_STATE = 5,    // taunted
    _PUZZLE_STATE = 6,     // dizzy
    _REBOUND_STATE = 7,    // sends damage back
    _SHIELD_STATE = 8,
    _STONE_STATE = 9,
    _SPEEDUP_STATE = 50);  // the waitress's gift
// The States rows that the game adds by itself.
TESS_CONSTANTS(int,
    _SYS_SPEEDUP_STATE = 51,         // scripted runs, and walking off after a battle
    _SMALL_SYS_SPEEDUP_STATE = 52,   // walking to the notice board
    _SHORT_SYS_SPEEDUP_STATE = 53);  // entering a battle
// How high a stackable state stacks.
TESS_CONSTANTS(int, MAX_STATE_LEVEL = 3);

TESS_FAMILY(PassiveEffect,
    _PSKILL_MOVE = 1,      // may blink to a point
    _PSKILL_STUN,
    _PSKILL_STRONG,        // a hit does not interrupt its attack
    _PSKILL_HEALPOINT,
    _PSKILL_HEAVY_ATTACK,  // adds knock-back
    _PSKILL_STR, _PSKILL_AGI, _PSKILL_INT, _PSKILL_FAT, _PSKILL_MAXHP, _PSKILL_DEF, _PSKILL_AD, _PSKILL_HIT,
    _PSKILL_JINK_CHANCE, _PSKILL_JINK, _PSKILL_ACC, _PSKILL_BEHEALED, _PSKILL_ACD, _PSKILL_RESIST,
    _PSKILL_RESIST_LONGRANGE_ATTACK, _PSKILL_SPEED, _PSKILL_FR, _PSKILL_CR, _PSKILL_ER, _PSKILL_WR, _PSKILL_LR,
    _PSKILL_DR, _PSKILL_PAT_CR, _PSKILL_PAT_AD, _PSKILL_GREATATTACK, _PSKILL_COUNTERATTACK, _PSKILL_UNYIELDING,
    _PSKILL_ATTACKSTATET, _PSKILL_MAGICAREA);

}  // namespace tess
