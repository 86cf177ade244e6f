#pragma once

#include "rules/attributes.h"

// How attributes follow from the tables, for heroes, for soldiers and for the monsters of a battle.
namespace tess {

struct HeroRow;
struct SoldierRow;

// How many levels' worth of growth a star gives a hero of a quality.
double starMultiple(std::string_view quality);
// Not rounded.
Primaries heroPrimaries(const HeroRow& hero, int level, int star);
// Nothing for a quality that has no parameter.
Primaries affectionBonus(std::string_view quality, Primaries growth, int affectionLevel);
// Sets attack, defence, the ratings, heal points and hit points from the primaries that the set holds.
void deriveHeroAttributes(AttributeSet& set, int jobTypeId);

// What a battle multiplies a monster's attack and hit points by.
struct MonsterScales {
    double atScale = 1, hpScale = 1;
};
AttributeSet soldierAttributes(const SoldierRow& soldier, int level, MonsterScales scales = {});
// Replaces what the formulas of a Monster_attributes row give. A missing row or a broken formula is a fault, and leaves
// the set alone.
void measureAgainstParty(AttributeSet& set, int createType, const PartyStrength& party, MonsterScales scales = {});

// A walking speed, brought within what figures can do.
double limitedSpeed(double speed);
double healPointsFor(double attack);
int heroPower(int level);
// Not made whole.
double hirePrice(double basePrice, int level, int star);

}  // namespace tess
