#pragma once

#include "base/owner.h"
#include "data/fields.h"

namespace tess {

struct FinishedGate;
struct StoryRow;

// The guide girl, whose head a player wears until they choose another.
constexpr int kDefaultHeadImg = 14;

// The player's own fields: `playerDB`. Times are seconds on the server's clock.
struct ProfileRecord {
    int playerId = 0;
    std::string nickName{};
    // The Heros id of the player's picture.
    std::optional<int> headImg{};
    int guildId = 0;
    // Team experience.
    double exp = 0;
    int guideStep = 0;
    double townx = 300, towny = 1000;

    // Story ids between bars: "|3||12|".
    std::string finishedStorys{};
    // "|gateId*x*y" for each.
    std::string finishedGates{};

    double lastTownEventTime = 0, lastMapRewardTime = 0;
    double lastEatTime = 0;
    int todayEatNumber = 0;
    // 0 while today's free gift is still to be given.
    int freeGift = 0;
    // When the last gift was given.
    double giveGiftCD = 0;
    double expEssence = 0;
    // Today's hero calls and paid refreshes of the black market.
    int callHeroLimit = 0, shopRefreshLimit = 0;

    // The furnace: how hot it is, how often others have stoked it, and the uuids of those whom this player helped.
    double temperature = 0;
    int alchemyBehelpLimit = 0;
    std::vector<std::string> alchemyhelpNum{};

    TESS_FIELDS(playerId, nickName, headImg, guildId, exp, guideStep, townx, towny, finishedStorys, finishedGates,
                lastTownEventTime, lastMapRewardTime, lastEatTime, todayEatNumber, freeGift, giveGiftCD, expEssence,
                callHeroLimit, shopRefreshLimit, temperature, alchemyBehelpLimit, alchemyhelpNum)

    bool hasFinishedStory(int storyId) const;
    void finishStory(int storyId);
    // Of the main line, or of the others; null when there is none.
    Ref<const StoryRow> lastFinishedStory(bool important) const;
    // An id of 0 or less asks for nothing, and counts as finished.
    bool hasFinishedGate(int gateId) const;
    std::vector<FinishedGate> finishedGateList() const;
};

// A level's grade of metallurgy: 1 for levels 1 to 3, 2 for 4 to 6, and so on.
constexpr int metallurgyGrade(int teamLevel) {
    return 1 + (teamLevel - 1) / 3;
}

}  // namespace tess
