#pragma once

#include <functional>
#include <map>

#include "base/colour.h"
#include "data/constants/elements.h"
#include "data/constants/minds.h"
#include "model/figure/host_layer.h"
#include "rules/attributes.h"
#include "rules/rows/figure_traits.h"

// What a figure is made of, topic by topic. Lengths are design pixels, "times" are seconds on the server's clock,
// and "ticks" are values of the figure's own `timernum`.
namespace tess {

class Bullet;
class Hero;
class passiveSkill;
class Soldier;
struct JobRow;
struct JobTypeRow;

// Who it is, and the records that it was made from.
struct FigureIdentity {
    int playerHeroId = 0;  // the server's id of a hero; townsfolk and summons put other numbers here
    int heroId = 0, soldierId = 0;
    bool ownHero = false;  // one of the player's, and so wears the player's equipment
    CharacterType characterType = Character_RandomHero;
    Ref<const Hero> hero;
    Ref<const Soldier> soldier;
    Ref<const JobRow> job;  // of a random hero only
    Ref<const JobTypeRow> jobType;
    std::string cname, sex;
    Element eType = _BULLET_ETYPE_NONE;
    int wordTypeId = 0;  // the set of lines that it speaks
};

// Its side, and its part in the scene.
struct FigureRole {
    TeamType teamType = _TEAM_LEFT;
    int teamIndex = 1;  // 0 marks an inert figure
    UnitType unitType = Unit_Commen;
    Weak<_character> master;
    std::vector<Weak<_character>> summons;
    SummonShares summonPercentage;
    int appearancePos = 0;       // its place in a battle's party, from 1
    bool isHelp = false;         // lent by another player
    bool dieFailedFlag = false;  // its death loses the battle
};

// How it is drawn.
struct FigureLook {
    std::string img;  // the full-body portrait
    std::optional<int> headImg, faceId;
    ArmatureType armatureType = _ArmatureType_Spine;
    bool isUseAvatar = false;
    int avatarId = 0, useHeroId = 0;
    std::map<std::string, std::string> customAvatars;  // attachments by slot that outlast every dressing
    Facing faceTo = _FACETO_RIGHT;                     // the way the artwork faces
    Colour skin = kBlack;                              // black is no tint
    double sizeScaleRate = 1, moveScaleRate = 1, timeScale = 1;
    SkillSpeeds skillSpeedScaleRate;
    bool isUseSkillAct = true;  // false casts skills with the attack animation
    bool unShowHpBar = false;
    int enter_animationId = 0;
    std::string lastActName;  // the animation that last ran to its end, until another starts
};

struct FigureBody {
    double width = Hero_Normal_Standwidth, height = Hero_Normal_Standheight;
    double weight = Normal_Character_Weight, cur_weight = Normal_Character_Weight, weightScale = 1;
    double beatbackValue3 = 0;  // taken off the knock-back that it suffers
    bool canMove = true;
    std::optional<double> shootPx;  // where bullets leave: a fraction of the width,
    std::optional<double> shootPy;  // and a height
};

// A push: accelerations that act for `time` more steps of the battle clock.
struct Force {
    int time = 0;
    double ax = 0, ay = 0, az = 0;
};

struct FigureMotion {
    double x = 0, y = 0, flyHeight = 0;
    double speedx = 0, speedy = 0, speedz = 0;  // from pushes, a step
    std::vector<Force> forces;
    double pace = 1;  // a factor on its steps, by which a caster keeps its speed while the world is slowed
    bool moving = false;
    bool direct = false;  // faces right
    // The heading in degrees anticlockwise from the right, in radians, and its sine and cosine.
    double directAngle = 0, directAngleD = 0, directAngleDsin = 0, directAngleDcos = 1;
    std::optional<Vec2> startPosition;
    Vec2 p1, p2;  // the ends of its patrol

    void setHeading(double degrees);
    // On the ground, with no speed and no pushes.
    void land();
};

struct FigureStats {
    AttributeSet base{.str = 1, .agi = 1, .int_ = 1, .mhp = 1};  // from records, passive skills and equipment
    AttributeSet current = base;  // the same with buffs: what combat reads of ratings, speeds and resistances
    double curHp = 1, cur_shield = 0, max_shield = 0;
    double jinkRate = 0;  // extra chance to dodge, as a fraction
    // Factors on its knock-back, on heals received, and on damage from traps and from shots.
    double attackMove = 1, beHealRate = 1, trapResist = 1, longRangeResist = 1;

    double hpScale = 1, atScale = 1;               // a battle's factors for its monsters
    std::optional<Primaries> initData;             // the server's values for a player's hero
    std::optional<PartyStrength> autoAttr;         // what a monster is measured against
    std::optional<double> maxStr, maxAgi, maxInt;  // the party's best, on the figure that casts battle items
};

// Its plain attack.
struct FigureStrike {
    AttackType attackType = _ATTACKTYPE_SINGLE_ATTACK;
    std::optional<double> cur_alertRange;
    // The cool-down in seconds: as recorded, with buffs, and what is left of it.
    double sourceAttackCDTime = 1, attackCDTime = 1, cur_attackCD = 0;
    bool attackCanBeStoped = true;
    double injuredTime = 0;
    int bulletId = 0;
    int attackActNumber = 0;  // how many attack animations there are to pick from
    double attackFlyForceTime = 0, attackFlyForce = 0;
    StrikeEffect effect;
};

// Its skills, and all that it has in the air.
struct FigureArts {
    std::vector<Ref<skill>> skills;
    std::vector<Ref<passiveSkill>> passiveSkills;
    Ref<skill> cur_skill;  // being cast
    int playingSkillTag = 0;
    int skillBulletIndex = 1;  // the next shot of the cast
    std::vector<Ref<Bullet>> shootbullets;
};

// What its wounds and its death set off.
struct FigureFate {
    std::vector<PickItem> pickItems;
    std::vector<BossStage> stage;
    int deadSkillId = 0, dropEquipmentId = 0;
    std::function<void(_character&)> deathCall;
};

// What it is doing this moment.
struct FigureAction {
    FigureState state = STATE_WAIT, last_state = STATE_WAIT;
    BattleMode battle_mode = BATTLE_MODE_FREE;
    bool isPause = false, isThinking = false;
    int timernum = 0;  // counts the steps that its host gives it
    int lastActTime = -WAIT_CD, lastAITime = -AI_WAIT_CD, lastChatTime = 0, lastBeHurtTime = 0;  // ticks
    double dt = 0;                       // its battle time in seconds
    std::optional<double> lastRestTime;  // when it began to idle
    double lastToddleTime = 0;
};

struct FigureSounds {
    std::string runEffect;
    SoundChoice attackEffect, injureEffect, deathEffect;
    int runEffectCDTime = 0;       // a tick
    double lastPlaySoundTime = 0;  // battle time
};

struct FigureSpeech {
    bool saying = false;
    bool showingSayFrame = false;            // the bubble is still popping in
    bool showingSayLetters = false;          // the line is still being typed
    bool showingTalk = false;                // the talk panel is open
    std::string lastWord;                    // the last line begun
    std::optional<std::string> lastSayWord;  // the last line ended, until another begins
};

struct HeroProgress {
    int star = 1;
    double exp = 0, energy = 0, loyalvalues = 100;
    double totalTrainTime = 0, totalPlayTime = 0;  // seconds
};

// A hero's life outside battle.
struct HeroDuty {
    HeroTaskState taskState = _HERO_TASK_NONE, lastTaskState = _HERO_TASK_NONE;
    double taskStartTime = 0, taskFinishTime = 0, lastTaskUseTime = 0;
    double lastSleepTime = 0, lastPlayTime = 0, lastTrainTime = 0;
    int taskFailTimes = 0;
    Weak<_task> targetTask;
    bool isSendingServer = false;
};

}  // namespace tess
