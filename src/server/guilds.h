#pragma once

#include "rules/records/guild_records.h"
#include "server/player/player.h"

// Who belongs to which guild. No request founds one or asks to join: the world and prepared players bring those.
namespace tess::server {

// The guild must exist.
GuildRecord guildRecord(Call& call, int guildId);

// These give uuids; the lists are in order of arrival.
std::string leaderOf(Call& call, int guildId);
std::vector<std::string> membersOf(Call& call, int guildId);
std::vector<std::string> applicantsTo(Call& call, int guildId);

// Out of any other. A guild id of 0 is none.
void moveToGuild(Player& player, int guildId);

}  // namespace tess::server
