#pragma once

#include "rules/records/hero_record.h"

// Resting, playing and training. No request ends them: each is over once its time has passed.
namespace tess::server {

// Makes a hero whose activity is over idle again. Call it before judging by a hero's task state.
void settleActivity(HeroRecord& hero, int64_t now);
// Out on the map or in a battle.
bool isAway(const HeroRecord& hero);

}  // namespace tess::server
