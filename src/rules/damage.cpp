/*
 * Works out what a hit costs. GetDamage turns attack and defence into a whole number with a
 * critical roll and a random spread, while elemental resistance and the matchup of elements are
 * separate steps that a caller applies itself. The critical curve and the matchup values come from
 * system parameters.
 */
#include "rules/damage.h"

#include "data/numbers.h"
#include "data/tables.h"

namespace tess {
namespace {

// A defence of 100 halves the attack; a negative one raises it toward twice as much.
double afterDefence(double attack, double defence) {
    // An attack of 200 becomes 100 at defence 100, and about 292 at defence -10, where 0.94 to the
    // 10th is about 0.54. Both branches give the plain attack at defence 0.
    return defence >= 0 ? attack * 100 / (100 + defence) : attack * (2 - std::pow(0.94, -defence));
}

// In percent.
double criticalChance(const Striker& attacker) {
    const double fading =
        std::pow(attacker.level / systemPar("CriticalChance_Value3"), systemPar("CriticalChance_Value4"));
    // When the level equals CriticalChance_Value3, fading is 1 and half of CriticalChance_Value2
    // counts, whatever the exponent.
    const double perPoint = systemPar("CriticalChance_Value1") + systemPar("CriticalChance_Value2") / (1 + fading);
    return decimal(perPoint * attacker.criticalFactor);
}

double resistanceTo(Element element, const Resistances& defender) {
    switch (element) {
        case _BULLET_ETYPE_FIRE: return defender.fire;
        case _BULLET_ETYPE_WATER: return defender.water;
        case _BULLET_ETYPE_ELECTRIC: return defender.electric;
        case _BULLET_ETYPE_WIND: return defender.wind;
        case _BULLET_ETYPE_HOLY: return defender.holy;
        case _BULLET_ETYPE_DARK: return defender.dark;
        default: return 0;
    }
}

}  // namespace

HitDamage GetDamage(const Striker& attacker, double defence, double extraAttack, Random& random) {
    const double base = afterDefence(attacker.attack + (attacker.active ? 0 : extraAttack), defence);
    // The comparison is strict against a roll from 1 to 100, so a chance of 1 or less never turns
    // critical and one above 100 always does.
    const bool isCritical = criticalChance(attacker) > random.between(1, 100);
    // A critical hit with a base of 100 and a roll of 91 gives 182.
    const double spread = (isCritical ? 2 * base : base) * random.between(91, 110) / 100;
    return {std::max(0, ceilToInt(decimal(spread))), isCritical};
}

double GetRDamage(double damage, Element element, const Resistances& defender) {
    const double resistance = resistanceTo(element, defender);
    // A resistance of 30 leaves 70 of 100 damage; a negative one adds to it.
    return resistance == 0 ? damage : damage * (100 - resistance) / 100;
}

bool IsRestraintEtype(Element a, Element b) {
    switch (a) {
        case _BULLET_ETYPE_FIRE: return b == _BULLET_ETYPE_WATER;
        case _BULLET_ETYPE_WATER: return b == _BULLET_ETYPE_ELECTRIC;
        case _BULLET_ETYPE_ELECTRIC: return b == _BULLET_ETYPE_WIND;
        case _BULLET_ETYPE_WIND: return b == _BULLET_ETYPE_FIRE;
        case _BULLET_ETYPE_HOLY: return b == _BULLET_ETYPE_DARK;
        case _BULLET_ETYPE_DARK: return b == _BULLET_ETYPE_HOLY;
        default: return false;
    }
}

double GetEtypeRestraint(Element attacker, Element target, BattleKind battle) {
    const bool pvp = battle == BATTLE_TYPE_PVP;
    // The attacker's advantage is tested first. Holy and dark restrain each other, so between them
    // this line answers and the next is not reached.
    if (IsRestraintEtype(attacker, target)) return systemPar(pvp ? "etypeRestraintPVP" : "etypeRestraintPVE");
    if (IsRestraintEtype(target, attacker)) return systemPar(pvp ? "etypeBeRestrainedPVP" : "etypeBeRestrainedPVE");
    return 0;
}

}  // namespace tess
