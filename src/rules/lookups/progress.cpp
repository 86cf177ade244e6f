/*
 * Answers questions about titles, difficulties and idle tasks straight from the tables, keeping no
 * state between calls.
 */
#include "rules/lookups/progress.h"

#include "data/constants/hero_tasks.h"
#include "data/tables.h"

namespace tess {

Value GetTitle(int level) {
    return GetDB("Titles", "level", level);
}

TitleGrants GetBloodLevelAndBlastLevel(int level) {
    TitleGrants best;
    for (const Value& title : rowsInFileOrder("Titles")) {
        if (title["level"].integer() > level) continue;
        // Each maximum is taken on its own, so the two may come from different titles: rows
        // granting 3 and 1, then 2 and 4, give 3 and 4.
        best.bloodLevel = std::max(best.bloodLevel, title["bloodLevel"].integer());
        best.blastLevel = std::max(best.blastLevel, title["blastLevel"].integer());
    }
    return best;
}

Value GetDifficultyLevel(int id) {
    return GetDB("DifficultyLevel", "difficultyId", id);
}

int GetDifficultyLevelMaxNum() {
    return GetAllDB("DifficultyLevel").count();
}

std::vector<Value> GetConfigData(int taskState) {
    switch (taskState) {
        case _HERO_TASK_PLAYING: return rowsWhere("OnHook", "onHookType", 1);
        case _HERO_TASK_TRAINING: return rowsWhere("OnHook", "onHookType", 2);
        default: return {};
    }
}

}  // namespace tess
