#pragma once

#include "base/random.h"
#include "rules/records/hero_record.h"

// What the tables say of a stored hero, and the changes that many handlers make to one.
namespace tess::server {

constexpr double kFullEnergy = 100;

// A hero of a Heros row as first hired: level 1, rested, with all its skills at level 1. It has no id yet.
HeroRecord newHero(int heroId, int64_t now);

bool isHired(const HeroRecord& hero);
int levelOf(const HeroRecord& hero);
// "N", "R", "SR" or "SSR"; a random hero's is "N".
std::string qualityOf(const HeroRecord& hero);
int jobTypeOf(const HeroRecord& hero);

// Returns how many levels that gained. A random hero's attributes grow with each, as its job type says.
int addHeroExp(HeroRecord& hero, double exp, Random& dice);
// The points that it can still gain.
double roomForAffection(const HeroRecord& hero);
// Keeps it from 0 to kFullEnergy.
void addEnergy(HeroRecord& hero, double energy);
// Refuses when the hero has less.
void spendEnergy(HeroRecord& hero, double energy);

}  // namespace tess::server
