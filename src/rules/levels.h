#pragma once

#include "data/constants/game.h"

// The curves of the Levelup_config table: how experience turns into a team's, a hero's or a loyalty level.
namespace tess {

// The experience that one level takes, and that levels 1 to `level` take together.
double GetLevelExp(LevelType type, int level);
double GetAllLevelExp(LevelType type, int level);

// The level that a total reaches, from 1 to 1000. Exactly the total of levels 1 to k is still level k.
int GetExpLevel(LevelType type, double exp);

// The last level that the table describes; 0 when it has none of the type.
int GetMaxLevel(LevelType type);

}  // namespace tess
