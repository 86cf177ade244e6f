#pragma once

#include "data/value.h"

// What the tables say about titles, difficulties and idle activities. A row that is not there is absent.
namespace tess {

Value GetTitle(int level);

// The best of each that the titles up to a level have granted.
struct TitleGrants {
    int bloodLevel = 0, blastLevel = 0;
};
TitleGrants GetBloodLevelAndBlastLevel(int level);

Value GetDifficultyLevel(int id);
int GetDifficultyLevelMaxNum();

// The OnHook rows for _HERO_TASK_PLAYING or _HERO_TASK_TRAINING; none for any other state.
std::vector<Value> GetConfigData(int taskState);

}  // namespace tess
