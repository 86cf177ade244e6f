/*
 * Computes the fighting values of heroes, soldiers and monsters from table rows, tuning parameters
 * and levels. A hero's primaries come first, and deriveHeroAttributes turns them into the other
 * values. Soldiers grow linearly from their row, while measureAgainstParty evaluates formulas over
 * the party's strength. The last two end in applyScales, so the scales act on finished values.
 */
#include "rules/attribute_formulas.h"

#include "base/log.h"
#include "data/formula.h"
#include "data/tables.h"
#include "rules/lookups/figures.h"
#include "rules/rows/figure_rows.h"

namespace tess {
namespace {

constexpr double kSlowest = 0.5, kFastest = 9;
constexpr double kHealPerAttack = 0.5;

double heroAttack(const AttributeSet& set, int jobTypeId) {
    switch (jobTypeId) {
        case _JOBTYPE_WARRIOR:
        case _JOBTYPE_FIGHTER: return set.str * systemPar("Main_Attr_PAttack1");
        case _JOBTYPE_SHOOTER:
        case _JOBTYPE_ASSASSIN: return set.agi * systemPar("Main_Attr_PAttack2");
        default: return set.int_ * systemPar("Main_Attr_MAttack");
    }
}

// The party's numbers, and the row's constants: MonsterStr_Constant1 and the like.
FormulaValues monsterFormulaNames(const Value& row, const PartyStrength& party) {
    FormulaValues names{{"LV", party.LV}, {"S1", party.S1}, {"S2", party.S2},
                        {"S3", party.S3}, {"S4", party.S4}, {"S5", party.S5}};
    for (const char* topic : {"Str", "Agi", "Int", "Life", "Attack", "Violent", "Hit", "Miss"}) {
        for (const int number : {1, 2}) {
            const std::string name = fmt::format("Monster{}_Constant{}", topic, number);
            // A constant the row does not have is left out of the names and does not become 0.
            if (const auto constant = row[name].optionalNumber()) names[name] = *constant;
        }
    }
    return names;
}

void applyScales(AttributeSet& set, MonsterScales scales) {
    set.at *= scales.atScale;
    // Healing follows the scaled attack, so it comes after it: an attack of 40 scaled by 1.5 is 60
    // and heals 30.
    set.healPoint = healPointsFor(set.at);
    set.mhp = std::max(1.0, set.mhp * scales.hpScale);
}

}  // namespace

double starMultiple(std::string_view quality) {
    return systemPar(fmt::format("{}heroStarMultiple", quality));
}

Primaries heroPrimaries(const HeroRow& hero, int level, int star) {
    // Stars count as extra levels of growth. With a multiple of 5, star 2 and level 10, growth is
    // added 5 * 2 + 10 = 20 times.
    return hero.primaries() + hero.growth() * (starMultiple(hero.quality) * star + level);
}

Primaries affectionBonus(std::string_view quality, Primaries growth, int affectionLevel) {
    // A quality without this parameter gets no bonus.
    return growth * (GetSystemPar(fmt::format("{}heroFeelMultiple", quality)).value_or(0) * affectionLevel);
}

// Expects str, agi and int_ to be final already; a later change to them needs another call. The
// attack is at least 1, and healing is derived from it after that limit.
void deriveHeroAttributes(AttributeSet& set, int jobTypeId) {
    set.at = std::max(1.0, heroAttack(set, jobTypeId));
    set.df = set.agi * systemPar("Main_Attr_PArmor");
    set.vd = set.agi * systemPar("Main_Attr_PViolent");
    set.ht = set.agi * systemPar("Main_Attr_Hit");
    set.jk = set.agi * systemPar("Main_Attr_Miss");
    set.healPoint = healPointsFor(set.at);
    set.mhp = set.str * systemPar("Main_Attr_Life");
}

AttributeSet soldierAttributes(const SoldierRow& soldier, int level, MonsterScales scales) {
    // Starting from the row's attributes keeps the values that are not set below.
    AttributeSet set = soldier.attributes;
    set.str += soldier.strGrow * level;
    set.agi += soldier.agiGrow * level;
    set.int_ += soldier.intGrow * level;
    set.at = std::max(1.0, soldier.attack + soldier.grow_attack * level);
    set.df = soldier.def + soldier.grow_def * level;
    set.vd = soldier.great_damage + soldier.grow_great_damage * level;
    set.ht = soldier.hit + soldier.grow_hit * level;
    set.jk = soldier.jink + soldier.grow_jink * level;
    set.mhp = soldier.maxHp + soldier.grow_maxHp * level;
    // A soldier that cannot move gets exactly 0, past limitedSpeed, which would raise it to 0.5. A
    // missing speed counts as 0 before growth and is then limited.
    set.sp = soldier.canMove ? limitedSpeed(soldier.speed.value_or(0) + soldier.grow_speed * level) : 0;
    set.ar = soldier.attackRange;
    set.ex = soldier.exploreAbility;
    applyScales(set, scales);
    return set;
}

void measureAgainstParty(AttributeSet& set, int createType, const PartyStrength& party, MonsterScales scales) {
    using enum Attribute;
    const Value row = GetMonster_attributes(createType);
    const FormulaValues names = monsterFormulaNames(row, party);
    // The work is done on a copy, so that a formula failing halfway leaves the caller's set
    // unchanged and not half measured. In that case the scales are not applied either.
    AttributeSet measured = set;
    for (const Attribute attribute : {str, agi, int_, at, vd, ht, jk, mhp}) {
        const auto value = EvalFormulaText(row[attributeName(attribute)].text(), names);
        if (!value || !std::isfinite(*value)) {
            logFaultOnce("Monsters of create type {} have no usable formula for {}", createType,
                         attributeName(attribute));
            return;
        }
        measured[attribute] = party.attrUp * *value;
    }
    applyScales(measured, scales);
    set = measured;
}

double limitedSpeed(double speed) {
    return std::clamp(speed, kSlowest, kFastest);
}

double healPointsFor(double attack) {
    return attack * kHealPerAttack;
}

// Level 1 gives 1 + 10 + 10 = 21, level 10 gives 210.
int heroPower(int level) {
    return level * level + 10 * level + 10;
}

double hirePrice(double basePrice, int level, int star) {
    // Level 1 and star 1 cost the base price. With rates of 10 and 20, level 3 and star 2 add 20 +
    // 20 percent, so 200 becomes 280.
    const double percent =
        (level - 1) * systemPar("HeroPriceLevelAddRate") + (star - 1) * systemPar("HeroPriceStarAddRate");
    return basePrice * (100 + percent) / 100;
}

}  // namespace tess
