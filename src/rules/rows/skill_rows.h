/*
 * Declares the typed form of four tables: skills, passive skills, states and bullets. Each row
 * pairs its members with a field list that names the columns to read. Bullets get by with
 * TESS_ROW; the others declare kTable and from by hand, because their formula constants lie in the
 * same record but outside their lists and need a further read. Formulas stay as Values, and
 * FormulaConstants::addTo supplies the row's numbers to them by name.
 */
#pragma once

#include "data/constants/combat.h"
#include "data/fields.h"
#include "data/formula.h"

// The rows of skills, buffs and bullets; docs/content/skills.md explains the columns. A Value is a formula.
namespace tess {

// The numbers that a row gives its own formulas.
struct FormulaConstants {
    // Optional, so that a number the row leaves out stays distinct from one set to 0: addTo passes
    // on the 0 and skips the other.
    std::optional<double> valueA, valueB, valueC, rateA, rateB, rateC;

    // Names those that are set.
    void addTo(FormulaValues& values) const;
    TESS_FIELDS(valueA, valueB, valueC, rateA, rateB, rateC)
};

// The columns that Skills and PassiveSkills share.
struct SkillBaseRow {
    int id = 0, icon = 1;
    int star = 1;  // that a hero needs for it
    std::string skillDescription, formulaInfo;
    Value damageFormula;
    // Its numbers sit flat among the skill's own columns, as valueA and so on, and not in a nested
    // record.
    FormulaConstants constants;

    // Without constants, which skillFrom fills in a read of its own. A column added here reaches
    // both kinds of skill.
    TESS_FIELDS(id, icon, star, skillDescription, formulaInfo, damageFormula)
};

struct SkillRow : SkillBaseRow {
    std::string skill_name, skill_title;
    SkillType skillType{};
    bool isMaster = false;
    std::vector<Occasion> useOccasions;
    double cdTime = START_SKILL_CD;
    // Unlike cdTime it has no default number, so code that uses it must handle an empty one.
    std::optional<double> initCDTime;

    // Whom it reaches.
    double skillRange = 0;
    int effect_area_type_id = 0;
    bool canRepeatTargets = false, needTargets = true;

    // What it does.
    ShootType shootType{};
    BulletStart bulletStartType{};
    double startBulletHeight = 0;
    std::vector<int> bulletId, summonId, addStateIds;

    // Its caster meanwhile.
    double intonateTime = 2, last_time = 1;
    bool canMove = false, canBeAttacked = false, canBeStoped = false, canStoped = false;

    // The show.
    double slowTime = 0;
    bool willShowAlert = false;
    int enter_animationId = 0;
    std::string bgImg, soundWord, maleSound, femaleSound;
    std::vector<std::string> skillEffect;

    static constexpr auto kTable = "Skills";
    static SkillRow from(const Value& row);
    // Lists its own columns alone. Those of SkillBaseRow come from a second read in skillFrom, so
    // a shared column belongs in the base's list.
    TESS_FIELDS(skill_name, skill_title, skillType, isMaster, useOccasions, cdTime, initCDTime, skillRange,
                effect_area_type_id, canRepeatTargets, needTargets, shootType, bulletStartType, startBulletHeight,
                bulletId, summonId, addStateIds, intonateTime, last_time, canMove, canBeAttacked, canBeStoped,
                canStoped, slowTime, willShowAlert, enter_animationId, bgImg, soundWord, maleSound, femaleSound,
                skillEffect)
};

struct PassiveSkillRow : SkillBaseRow {
    std::string skillName, condition;
    std::vector<PassiveEffect> effectType;
    int attackAddState = 0, beAttackAddState = 0;
    double beAttackAddStateRate = 0;

    static constexpr auto kTable = "PassiveSkills";
    static PassiveSkillRow from(const Value& row);
    TESS_FIELDS(skillName, condition, effectType, attackAddState, beAttackAddState, beAttackAddStateRate)
};

// Has no base in common with the skills, so it carries its own id and constants, and its from
// makes two reads where theirs make three.
struct StateRow {
    int id = 0, sType = 0;
    std::string state_name;
    Element eType = _BULLET_ETYPE_NONE;
    bool isBuff = false, canNestification = false;
    // These are false by default: a state built without a record permits none of them.
    bool canMove = false, canAttack = false, canBeAttacked = false, canBeStoped = false, canBeSeen = false;
    bool canAct = false, canBeAddState = false;
    std::vector<int> immunity_state_ids;

    // Its duration and its period are in steps of 0.02 s.
    Value effectTimes, addHp;
    // In such steps 50 make one second, as 50 * 0.02 = 1.
    int roundTimes = 0, sendBulletId = 0;

    Value suckHpRate, addAttack, addDef, addHit, addJink, addGreatDamage, addSpeed, addAttackCD;
    Value addAttackSpeedScaleRate, addFR, addCR, addER, addWR, addLR, addDR;
    // A fixed number, unlike the bonuses above, which are formulas.
    double addShield = 0;
    FormulaConstants constants;

    int animationId = 0, back_animationId = 0;
    std::string shaderName, armature, path, ami_name;
    double armature_scale = 1, height = 0;
    bool isFollowDirect = false;

    static constexpr auto kTable = "States";
    static StateRow from(const Value& row);
    // Leaves out constants, which from reads afterwards.
    TESS_FIELDS(id, sType, state_name, eType, isBuff, canNestification, canMove, canAttack, canBeAttacked, canBeStoped,
                canBeSeen, canAct, canBeAddState, immunity_state_ids, effectTimes, addHp, roundTimes, sendBulletId,
                suckHpRate, addAttack, addDef, addHit, addJink, addGreatDamage, addSpeed, addAttackCD,
                addAttackSpeedScaleRate, addFR, addCR, addER, addWR, addLR, addDR, addShield, animationId,
                back_animationId, shaderName, armature, path, ami_name, armature_scale, height, isFollowDirect)
};

struct BulletRow {
    int id = 0;
    std::string name;
    BulletType type = _BULLET_TYPE_NORMAL;
    DamageType damage_type{};
    BulletMove move_type{};
    int effect_area_type_id = 0;
    double life = 0, speed = 0, width = 0, height = 0, bulletPX = 0, bulletPY = 0;
    double enter_time = 0, intervalTime = 0.2;

    // What it does.
    Element etype = _BULLET_ETYPE_NONE;  // is resisted
    // Differs from etype only in the case of one letter. Both are Elements, so a mix-up of the two
    // still compiles.
    Element eType = _BULLET_ETYPE_NONE;  // restrains
    double damage = 0, per_hurt_time = 0, total_hurt_time = 0;
    bool quickEffect = false;
    // A formula, though this row holds no FormulaConstants to supply numbers for it.
    Value suckHpRate;
    int explodeStateId = 0;
    std::vector<int> addStateId;
    std::vector<double> addStateRate;
    std::vector<Value> removeStateTypes;
    double addForce = 0, addFlyForce = 0, forceInPower = 0;
    int addForceTime = 0, addFlyForceTime = 0;
    int flyType = 0;
    std::vector<int> absorbFlyType;

    // The show.
    int enter_animationId = 0, animationId = 0, hit_animationId = 0, damage_animationId = 0, out_animationId = 0;
    int explodeAnimationId = 0;
    std::string damageSound, explodeSound, ami;
    std::vector<int> bullet_particle_ids;
    bool randomScaleX = false;

    // A new member has to be named here as well, or it keeps its default whatever the table holds.
    TESS_ROW(BulletRow, "Bullets", id, name, type, damage_type, move_type, effect_area_type_id, life, speed, width,
             height, bulletPX, bulletPY, enter_time, intervalTime, etype, eType, damage, per_hurt_time, total_hurt_time,
             quickEffect, suckHpRate, explodeStateId, addStateId, addStateRate, removeStateTypes, addForce, addFlyForce,
             forceInPower, addForceTime, addFlyForceTime, flyType, absorbFlyType, enter_animationId, animationId,
             hit_animationId, damage_animationId, out_animationId, explodeAnimationId, damageSound, explodeSound, ami,
             bullet_particle_ids, randomScaleX)
};

}  // namespace tess
