#pragma once

#include "base/random.h"
#include "data/constants/elements.h"
#include "data/constants/game.h"

namespace tess {

// The one who lands a plain attack or a plain bullet.
struct Striker {
    double attack = 0;
    double criticalFactor = 0;
    int level = 1;
    // False for a stage's traps and for figures that are out; only they add a bullet's extra attack.
    bool active = true;
};

struct HitDamage {
    int damage = 0;
    bool isCritical = false;
};

// Attack against defence, which may be negative; doubled when critical, and spread from 91 % to 110 %.
HitDamage GetDamage(const Striker& attacker, double defence, double extraAttack = 0, Random& random = dice());

// In percent.
struct Resistances {
    double fire = 0, water = 0, electric = 0, wind = 0, holy = 0, dark = 0;
};

// What is left of damage of an element; not rounded.
double GetRDamage(double damage, Element element, const Resistances& defender);

// Fire restrains water, water electric, electric wind and wind fire; holy and dark restrain each other.
bool IsRestraintEtype(Element a, Element b);
// What that is worth: multiply damage by 1 plus the result.
double GetEtypeRestraint(Element attacker, Element target, BattleKind battle = BATTLE_TYPE_PVE);

}  // namespace tess
