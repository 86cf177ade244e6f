#pragma once

#include "data/constants/hero_tasks.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "rules/records/item_records.h"

namespace tess {

// What the well may be fed with.
constexpr int kWellFoodIds[] = {701, 702};

// A level of the wishing well.
struct MagicWaterRow {
    int id = 0;
    // The purity that fills it.
    double waterExp = 1;
    // The items of which each gift is one, and how many of each come at a time.
    std::vector<int> rewardDisplay, rewardNum;
    TESS_ROW(MagicWaterRow, "MagicWater", id, waterExp, rewardDisplay, rewardNum)
};

// A way of turning a hero's time at play or in training into experience.
struct OnHookRow {
    static constexpr int kPlaying = 1, kTraining = 2;

    int onHookType = 0, onHookTypeId = 0;
    std::string onHookText;
    // Hours of the activity, and energy.
    double onHookTime = 0, onHookCost = 0;
    TESS_ROW(OnHookRow, "OnHook", onHookType, onHookTypeId, onHookText, onHookTime, onHookCost)

    HeroTaskState activity() const { return onHookType == kTraining ? _HERO_TASK_TRAINING : _HERO_TASK_PLAYING; }
    double minutes() const { return decimal(onHookTime * 60); }
    double seconds() const { return decimal(onHookTime * 3600); }
    double essence() const { return decimal(onHookTime * 10); }
    // It goes by the player's level, not the hero's.
    int experience(int playerLevel) const {
        const double weight = playerLevel * systemPar("onHookExp1");
        const double inEightHours = weight / (systemPar("onHookExp2") + weight) * 10000 + 500;
        return ceilToInt(decimal(inEightHours * onHookTime / 8));
    }
};

}  // namespace tess
