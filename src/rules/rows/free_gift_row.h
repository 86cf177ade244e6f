#pragma once

#include <optional>
#include <string>

#include "rules/lookups/figures.h"

namespace tess {

// What the player may say to a hero, once a day, in place of a gift. Answers count from 1.
struct FreeGiftRow {
    static constexpr int kAnswers = 3;
    struct Answer {
        // SayWords ids: the player's words, 0 for no such answer, and the hero's reply.
        int freeChoose = 0, freeFeedback = 0;
        // Points of affection.
        double freeReward = 0;
    };

    Value columns;

    Answer answer(int n) const {
        const std::string number = std::to_string(n);
        return {columns["freeChoose" + number].integer(), columns["freeFeedback" + number].integer(),
                columns[rewardName(n)].number()};
    }
    // By which a request names an answer.
    static std::string rewardName(int n) { return "freeReward" + std::to_string(n); }
};

inline std::optional<FreeGiftRow> findFreeGift(int heroId) {
    const Value row = GetFreeGiftBy(heroId);
    return row.present() ? std::optional(FreeGiftRow{row}) : std::nullopt;
}

}  // namespace tess
