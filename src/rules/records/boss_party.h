#pragma once

#include "rules/records/hero_record.h"

namespace tess {

// The numbered codes of the requests about world bosses.
constexpr int kOnlyOneBoss = 1, kBossIsGone = 2;

// A hero whom another player offers for a world boss: the hero's record, with the lender as its `aUUID`.
struct LentHero {
    HeroRecord hero{};
    std::string aUUID{};

    static LentHero from(const Value& record);
    Value asValue() const;
};

// The players who fight one world boss, as one of them sees it.
struct BossParty {
    static constexpr size_t kMostMembers = 5;

    struct Member {
        std::string uuid{}, nickName{};
        int headImg = 0;
        double hurt = 0;
        // Which of the five lists it came in; the captain's is 0.
        size_t place = 0;
        bool isCaptain() const { return place == 0; }
    };

    int playerGateId = 0;
    double maxHp = 0, createTime = 0;
    // In the order of their places; they travel as the lists `aUUID0` to `aUUID4`, and any of them may be missing.
    std::vector<Member> members{};
    std::vector<LentHero> helpList{};
    // The lent hero who has been chosen; it travels beside the record.
    std::optional<HeroRecord> heroData{};

    static BossParty from(const Value& record);
    Value asValue() const;
    double hpLeft() const;
};

}  // namespace tess
