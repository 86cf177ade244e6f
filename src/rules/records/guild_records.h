#pragma once

#include "data/fields.h"

namespace tess {

constexpr int kGuildCapacity = 20;
// In characters.
constexpr int kLongestDeclaration = 120;

// The `cType` of an answer to a request to join.
enum class GuildVerdict { Approve = 1, Refuse };

struct GuildRecord {
    int guildId = 0;
    std::string guildName{};
    int level = 1, members = 0;
    // The nicknames of the leader and of the founder, who comes under either spelling.
    std::string nowGuilder{};
    std::optional<std::string> firstGuilder{}, fristGuilder{};
    // Prestige.
    int vitality = 0;
    // The theme may be a key of the Text table.
    std::string theme{}, declaration{};
    TESS_FIELDS(guildId, guildName, level, members, nowGuilder, firstGuilder, fristGuilder, vitality, theme,
                declaration)

    std::string founder() const { return firstGuilder.value_or(fristGuilder.value_or("")); }
};

// A member, or somebody who asks to be one.
struct GuildPerson {
    std::string playerUUID{};
    // The list of members shows the first as the name, that of requests the second.
    std::string nickname{}, guildName{};
    int lv = 0, heroCount = 0;
    // Their standing; it may be a key of the Text table.
    std::string theme{};
    TESS_FIELDS(playerUUID, nickname, guildName, lv, heroCount, theme)
};

}  // namespace tess
