#pragma once

#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(CharacterType,
    Character_StoryHero = 1,  // a named hero of the Heros table
    Character_RandomHero,     // generated from the job tables
    Character_Soldier, Character_Monster, Character_UnCommonHero);
TESS_FAMILY(TeamType,
    _TEAM_LEFT = 1,                // the player's side
    _TEAM_RIGHT,                   // the enemy
    _TEAM_TYPE_RESIDENT_NPC,       // stays in place in town
    _TEAM_TYPE_RESIDENT_MOVE_NPC,  // strolls in town
    _TEAM_TYPE_TRAVELING_NPC,      // passes through town
    _TEAM_TYPE_OTHER_NPC);  // a third party in battle
TESS_FAMILY(UnitType,
    Unit_Commen = 1, Unit_Summon, Unit_Friend,
    Unit_Passer,  // takes no part in fights
    Unit_Team, Unit_Boss, Unit_Story);

TESS_CONSTANTS(FixedText,
    _CTYPE_NORMAL_HERO = "_CTYPE_NORMAL_HERO", _CTYPE_MONSTER = "_CTYPE_MONSTER", _CTYPE_STORY = "_CTYPE_STORY");
TESS_CONSTANTS(FixedText, _Sex_Male = "_Sex_Male", _Sex_Female = "_Sex_Female");

TESS_FAMILY(JobType,
    _JOBTYPE_WARRIOR = 1, _JOBTYPE_FIGHTER, _JOBTYPE_SHOOTER, _JOBTYPE_ASSASSIN, _JOBTYPE_MAGIAN, _JOBTYPE_HEALER,
    _JOBTYPE_ASSISTANT, _JOBTYPE_SUMMONER);
// The job type that a figure prefers as its first target.
TESS_FAMILY(AttackTarget,
    _ATTACKTARGET_RANDOM = 0, _ATTACKTARGET_WARRIOR, _ATTACKTARGET_FIGHTER, _ATTACKTARGET_SHOOTER,
    _ATTACKTARGET_ASSASSIN, _ATTACKTARGET_MAGIAN, _ATTACKTARGET_HEALER, _ATTACKTARGET_ASSISTANT,
    _ATTACKTARGET_SUMMONER);
TESS_FAMILY(AttackType,
    _ATTACKTYPE_SINGLE_ATTACK = 1, _ATTACKTYPE_LONG_RANGE_ATTACK, _ATTACKTYPE_CURE, _ATTACKTYPE_MULTI_ATTACK,
    _ATTACKTYPE_NO_ATTACK);
// The AI row of figures that attack their target at the highest priority.
TESS_CONSTANTS(int, _AI_WUNAO = 7);

TESS_FAMILY(Facing, _FACETO_NOSET = 0, _FACETO_LEFT, _FACETO_RIGHT);

TESS_FAMILY(FigureState,
    STATE_WAIT = 1,
    STATE_WAITING_ATTACK,  // between two attacks
    STATE_RUN,
    STATE_ATTACK,          // also while healing
    STATE_SKILL,           // casting; most other actions are refused
    STATE_INJURED,         // staggered by a hit
    STATE_DEATH,
    STATE_OUT,             // gone from the field
    STATE_ACT);  // playing a scripted action
// Whether a figure acts by itself or is moved by the game.
TESS_FAMILY(BattleMode, BATTLE_MODE_FREE = 1, BATTLE_MODE_SYSTEM);

TESS_FAMILY(ArmatureType,
    _ArmatureType_Engine = 1, _ArmatureType_DragonBones, _ArmatureType_Spine, _ArmatureType_Image, _ArmatureType_frame);
TESS_CONSTANTS(FixedText,
    CharacterActionName_IDLE = "idle",
    CharacterActionName_MOVE = "move",
    CharacterActionName_ATTACK = "attack",
    CharacterActionName_DEAD = "dead",
    CharacterActionName_HURT = "hurt",
    CharacterActionName_A_SKILL = "A_SKILL",
    CharacterActionName_M_SKILL = "M_SKILL",
    CharacterActionName_BACKSTEP = "BACKSTEP",
    CharacterActionName_DASH = "DASH",
    CharacterActionName_GUARD = "GUARD",
    CharacterActionName_PINCH = "PINCH",
    CharacterActionName_VICTORY = "VICTORY",
    CharacterActionName_NOWEAPON = "NOWEAPON",
    CharacterActionName_LOSE = "LOSE");
// The face attachments of an avatar.
TESS_CONSTANTS(FixedText,
    Emotion_Normal = "1", Emotion_CloseEye = "2", Emotion_Pain = "3", Emotion_Sad = "4", Emotion_Happy = "5");

TESS_FAMILY(ObjectType,
    _OBJECT_TYPE_NORMAL = 0,
    _OBJECT_TYPE_SCENE,      // decorates a battle background
    _OBJECT_TYPE_BARRIER,    // figures walk round it
    _OBJECT_TYPE_FUNCTION);  // a town building that can be tapped

// Distances in scene units.
TESS_CONSTANTS(double,
    NEAR_DISTANCE = 15,         // a run has reached its point
    LONG_NEAR_DISTANCE = 30,    // a story figure has; also the margin kept from the battle's bounds
    FOLLOW_NEAR_DISTANCE = 40,  // a following or returning figure has arrived
    TODDLE_MIN_DISTANCE = 60,
    TODDLE_MAX_DISTANCE = 100,  // also the radius of arrival at the town's spots
    LITTLE_DISTANCE = 180,      // a hero has reached the training ground
    SOME_DISTANCE = 250);  // or the notice board or the tavern's door

TESS_CONSTANTS(double,
    CLOCK_TIME = 0.02,               // seconds a step of physics
    TIME_SCALE = 5,                  // how much slower the world runs while a hero casts
    EearthAddSpeed = 14,             // gravity, a step
    GroupAddSpeed = 15,              // ground friction, a step
    MaxFlyHeight = 150,
    Normal_Character_Weight = 160,   // knock-back and push scale by this over the weight
    Hero_Normal_Standwidth = 120,
    Hero_Normal_Standheight = 180,
    Hero_Normal_HeadImgWidth = 90,
    TRAINING_EFFECT_VOLUME = 0.02);
TESS_CONSTANTS(int,
    Commen_Hit_AnimationId = 5,  // when the job names none
    HeroSkillMaxLevel = 5);

// In ticks of a figure's timers.
TESS_CONSTANTS(int,
    WAIT_CD = 10,               // the least pause between two acts
    AI_WAIT_CD = 200,           // between two decisions in town
    NPC_ACT_WAIT_CD = 20000,    // taken from the last-act time of an NPC that a battle or a story places
    RUN_EFFECT_WAIT_CD = 200);  // between two puffs of dust
TESS_CONSTANTS(int,
    NPC_TODDLE_WAIT_CD = 1501,  // a strolling NPC sets off when the millisecond clock modulo this is its team index
    Toddle_CD = 15,             // seconds between two strolls of a hero
    BUFF_TIME = 10);                       // seconds by which an idle activity's buff outlasts it

}  // namespace tess
