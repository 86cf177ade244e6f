#pragma once

#include "rules/records/hero_record.h"
#include "rules/records/profile_record.h"

namespace tess {

// The owner of an enemy castle, as an attacker is told of them.
struct RivalRecord {
    struct Owner {
        std::string nickName{};
        double exp = 0;
        int headImg = kDefaultHeadImg;
        TESS_FIELDS(nickName, exp, headImg)
    };
    Owner piDB{};
    std::vector<HeroRecord> allPcDB{};
    // How often the castle has been fought over.
    int decBattleNum = 0;
    // The ids of the heroes who have been drawn to defend it, in order. Without any, the client draws.
    std::optional<std::vector<int>> selectHeros{};
    TESS_FIELDS(piDB, allPcDB, decBattleNum, selectHeros)
};

}  // namespace tess
