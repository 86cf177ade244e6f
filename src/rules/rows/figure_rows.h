/*
 * Holds the table rows that figures and their behaviour are made from. Heroes and soldiers add
 * their own columns to a shared base, while jobs, job types, target choice and idle activities
 * have separate rows. A row that is one plain list of columns uses TESS_ROW; one that spreads
 * nested parts over the flat record names its table and declares `from` itself. The value written
 * beside a field is what it holds before the columns are read.
 */
#pragma once

#include "base/owner.h"
#include "data/constants/elements.h"
#include "data/constants/expeditions.h"
#include "data/constants/figures.h"
#include "data/constants/hero_tasks.h"
#include "rules/attributes.h"
#include "rules/rows/figure_traits.h"

// The rows that figures are made from; docs/content/figures.md explains the columns.
namespace tess {

// The columns that Heros and Soldiers share.
struct FigureRow {
    std::string name;
    int img = 0;
    // Empty when the row gives none, which keeps that case apart from an id of 0.
    std::optional<int> headImg, aiId;
    int wordTypeId = 0;
    Element eType = _BULLET_ETYPE_NONE;

    ArmatureType armatureType = _ArmatureType_Spine;
    Facing faceTo = _FACETO_RIGHT;
    int colorR = 0, colorG = 0, colorB = 0;
    double standwidth = Hero_Normal_Standwidth, standheight = Hero_Normal_Standheight;
    double weight = Normal_Character_Weight, sizeScaleRate = 1, moveScaleRate = 1;
    bool canMove = true;
    std::optional<double> speed;
    int enter_animationId = 0;

    AttackType attackType = _ATTACKTYPE_SINGLE_ATTACK;
    std::optional<double> alertRange;
    double attackRange = 0, attackCDTime = 1, injuredTime = 0;
    bool attackCanBeStoped = true;
    int bulletId = 0, attackActNumber = 0;
    double attackFlyForceTime = 0, attackFlyForce = 0, beatbackValue3 = 0;
    // Each may be given as one name or as a list. Blank names are dropped on reading, so a choice
    // can be empty.
    SoundChoice attackEffect, injureEffect, deathEffect;

    std::vector<int> skills, passiveSkills;  // 0 leaves a slot empty
    SkillSpeeds skillSpeedScaleRate;
    // Both shares are 0 when the row has no list; a list that leaves one out gets 0.5 for it.
    SummonShares summonPercentage;
    int deadSkillId = 0, pickItems = 0;

    double strGrow = 0, agiGrow = 0, intGrow = 0, exploreAbility = 0;
    AttributeSet attributes;  // the columns named after attributes: primaries, resistances, attack speed
    StrikeEffect strikeEffect;

    // The starting values lie in `attributes` but the growth in columns of this struct, so the two
    // are filled in different passes and both are needed before a figure's primaries can be worked
    // out.
    Primaries primaries() const { return {attributes.str, attributes.agi, attributes.int_}; }
    Primaries growth() const { return {strGrow, agiGrow, intGrow}; }
    // `attributes` and `strikeEffect` are left out because their columns lie flat in the same
    // record and are read by their own lists. A new shared column has to be named here, or it
    // keeps its default.
    TESS_FIELDS(name, img, headImg, aiId, wordTypeId, eType, armatureType, faceTo, colorR, colorG, colorB, standwidth,
                standheight, weight, sizeScaleRate, moveScaleRate, canMove, speed, enter_animationId, attackType,
                alertRange, attackRange, attackCDTime, injuredTime, attackCanBeStoped, bulletId, attackActNumber,
                attackFlyForceTime, attackFlyForce, beatbackValue3, attackEffect, injureEffect, deathEffect, skills,
                passiveSkills, skillSpeedScaleRate, summonPercentage, deadSkillId, pickItems, strGrow, agiGrow, intGrow,
                exploreAbility)
};

// A hero's row is read in two stages from one record: first the shared columns through the base,
// then the hero's own list together with `likes`.
struct HeroRow : FigureRow {
    struct HeadPos {
        double y = 0.5;
        TESS_FIELDS(y)
    };

    int heroId = 0, jobId = 0, star = 1;
    // `quality` is text, though some rows write a number; `from` turns a 4 into "R" so that later
    // code has one form to compare.
    std::string title, sex = _Sex_Male, quality = "N", cType;
    std::string story;
    int storyId = 0;
    bool showInBook = false;
    double hirePrice = 0;
    std::vector<DismissRefund> dismissDisplay;
    Likes likes;

    int avatarId = 0, CustomAvatarId = 0, heroAvatarId = 0;
    // Empty when the row has no such record; a record without `y` gives 0.5.
    std::optional<HeadPos> headPos;
    // Stays _FACETO_NOSET when the row names no side, whereas `faceTo` starts out as right.
    Facing imgFaceTo = _FACETO_NOSET;
    std::string runEffect;

    static constexpr auto kTable = "Heros";
    static HeroRow from(const Value& row);
    // `likes` is not named here, since `from` reads its columns by the list in Likes.
    TESS_FIELDS(heroId, jobId, star, title, sex, quality, cType, story, storyId, showInBook, hirePrice, dismissDisplay,
                avatarId, CustomAvatarId, heroAvatarId, headPos, imgFaceTo, runEffect)
};

// Beside the primaries of the base, a soldier's row carries fighting values of its own, with a
// growth column for each. It only stores them; nothing here combines the two or applies a level.
struct SoldierRow : FigureRow {
    // `jobType` is a plain number here, the form that findJobType takes, while JobRow and
    // JobTypeRow hold it as a JobType.
    int soldierId = 0, jobType = 0;
    std::string des;

    int armatureId = 0, useHeroId = 0, maleAvatarId = 0, famaleAvatarId = 0;
    // The skill act is on unless the row turns it off; the avatar is the other way round.
    bool isUseAvatar = false, isUseSkillAct = true;
    double headPosX = 0, headPosY = 0.3, shootPx = 0, shootPy = 0;
    SoundChoice skillEffect;

    double attack = 0, def = 0, great_damage = 0, hit = 0, jink = 0, maxHp = 0;
    double grow_attack = 0, grow_def = 0, grow_great_damage = 0, grow_hit = 0, grow_jink = 0, grow_maxHp = 0;
    // The value that this grows is `speed` in the base, which may be empty.
    double grow_speed = 0;
    int attrCreateType = 0, summonMaxNumber = 0;
    std::vector<BossStage> stage;

    std::string dialog, answer1Word, answer2Word, answer3Word;
    // Empty, rather than 0, when the row gives no result for that answer.
    std::optional<int> answer1Result, answer2Result, answer3Result;

    static constexpr auto kTable = "Soldiers";
    static SoldierRow from(const Value& row);
    TESS_FIELDS(soldierId, jobType, des, armatureId, useHeroId, maleAvatarId, famaleAvatarId, isUseAvatar,
                isUseSkillAct, headPosX, headPosY, shootPx, shootPy, skillEffect, attack, def, great_damage, hit, jink,
                maxHp, grow_attack, grow_def, grow_great_damage, grow_hit, grow_jink, grow_maxHp, grow_speed,
                attrCreateType, summonMaxNumber, stage, dialog, answer1Word, answer2Word, answer3Word, answer1Result,
                answer2Result, answer3Result)
};

// A hero's trade; all there is to the fighting of a random hero.
struct JobRow {
    int id = 0;
    std::string jobName, runEffect;
    JobType jobType = _JOBTYPE_WARRIOR;
    AttackType attackType = _ATTACKTYPE_SINGLE_ATTACK;
    std::optional<double> speed, alertRange;
    double moveX = 50;  // its battle line, in percent of the design width
    double attackRange = 0, attackCDTime = 1, injuredTime = 0, weight = Normal_Character_Weight, exploreAbility = 0;
    int bulletId = 0;
    PathType pathType = _PATH_TYPE_STRAIGHT_LINE;

    TESS_ROW(JobRow, "Jobs", id, jobName, runEffect, jobType, attackType, speed, alertRange, moveX, attackRange,
             attackCDTime, injuredTime, weight, exploreAbility, bulletId, pathType)
};

// One of the eight families of jobs.
struct JobTypeRow {
    int id = 0;
    // findJobType searches by this column, not by `id`.
    JobType jobType = _JOBTYPE_WARRIOR;
    double moveX = 50, beatbackValue3 = 0;
    PathType pathType = _PATH_TYPE_STRAIGHT_LINE;
    SummonShares summonPercentage;
    StrikeEffect strikeEffect;

    std::string attackWord, runSound = "run";
    SoundChoice hitSound, attackEffect, maleInjureEffect, femaleInjureEffect, maleDeathEffect, femaleDeathEffect;

    // For random heroes.
    int maleAvatarId = 0, femaleAvatarId = 0, maleWordTypeId = 0, fmaleWordTypeId = 0;
    // The lower and upper bounds of the growths that a figure's row calls strGrow, agiGrow and
    // intGrow.
    double minStrGrow = 0, maxStrGrow = 0, minAgiGrow = 0, maxAgiGrow = 0, minIntGrow = 0, maxIntGrow = 0;
    AttributeSet attributes;  // resistances, and the primaries that they start from
    Likes likes;

    static constexpr auto kTable = "JobTypes";
    static JobTypeRow from(const Value& row);
    // `strikeEffect`, `attributes` and `likes` are missing here because `from` reads each by its
    // own list.
    TESS_FIELDS(id, jobType, moveX, beatbackValue3, pathType, summonPercentage, attackWord, runSound, hitSound,
                attackEffect, maleInjureEffect, femaleInjureEffect, maleDeathEffect, femaleDeathEffect, maleAvatarId,
                femaleAvatarId, maleWordTypeId, fmaleWordTypeId, minStrGrow, maxStrGrow, minAgiGrow, maxAgiGrow,
                minIntGrow, maxIntGrow)
};
// Null when there is none.
Ref<const JobTypeRow> findJobType(int jobType);

// How a figure picks its fights.
struct AiRow {
    int id = 0;
    // A row that names no target leaves the choice to chance.
    AttackTarget firstAttackTarget = _ATTACKTARGET_RANDOM;
    TESS_ROW(AiRow, "AI", id, firstAttackTarget)
};

// An idle activity of heroes in town. Times are seconds.
struct HeroActRow {
    HeroTaskState taskStateId = _HERO_TASK_NONE;
    int duration = 0, cdTime = 0, priority = 0;
    double addEnergy = 0;
    TESS_ROW(HeroActRow, "HeroActs", taskStateId, duration, cdTime, priority, addEnergy)
};

}  // namespace tess
