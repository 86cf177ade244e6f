#pragma once

#include "rules/records/chat_records.h"
#include "server/player/player.h"

namespace tess::server {

// The chat messages that wait for a player, such as a neighbour's first words to a new role; each is given once.
std::vector<ChatMessage> takeGreetings(Player& player);

}  // namespace tess::server
