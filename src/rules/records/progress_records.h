#pragma once

#include "rules/records/drop_record.h"

// The smaller lists of the player record. Times are seconds on the server's clock.
namespace tess {

// Battles fought and bought today against one Eventcount row: a row of `pecDB`.
struct BattleCount {
    // 0 while the server keeps no count.
    int id = 0;
    int eventCountId = 0;
    int battleNum = 0, buyNum = 0;
    TESS_FIELDS(id, eventCountId, battleNum, buyNum)

    bool allowsAnother(int dailyLimit) const { return battleNum - buyNum < dailyLimit; }
};

// A report on the notice board: a row of `pemessDB`.
struct TownMessage {
    int eventMessageId = 0;
    std::optional<std::string> heroName{}, point{}, Tname{};
    double createTime = 0;
    Drop reward{};
    TESS_FIELDS(eventMessageId, heroName, point, Tname, createTime, reward)
};

// How far an expedition came while the player was away: a row of `exploreDrop`.
struct ExploreResult {
    int ptaskId = 0, pheroId = 0;
    bool isFinish = false;
    double tx = 0, ty = 0;
    // The journey's farthest ring, and the one reached.
    int maxDisLv = 0;
    std::optional<int> nowDisLv{};
    // The point reached: elapsed seconds, x, y.
    std::vector<double> nowDis{};
    std::optional<double> totoalTime{};
    double addExp = 0;
    Drop drops{};
    TESS_FIELDS(ptaskId, pheroId, isFinish, tx, ty, maxDisLv, nowDisLv, nowDis, totoalTime, addExp, drops)
};

// A node of a hero's story: a row of `pshDB`.
struct HeroStoryProgress {
    int heroId = 0, nodeId = 0;
    // Above 0 while it is under way.
    int storying = 0;
    double createTime = 0;
    TESS_FIELDS(heroId, nodeId, storying, createTime)
};

// One of a hero's expressions: a row of `pbrowDB`.
struct BrowProgress {
    int browId = 0;
    int open = 0;
    double progress = 0;
    TESS_FIELDS(browId, open, progress)
};

}  // namespace tess
