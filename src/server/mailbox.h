#pragma once

#include "server/player/player.h"

namespace tess::server {

// Sends a system mail with the items and equipment of some loot. Title and content may be keys of the Text table.
void sendMail(Player& player, std::string title, std::string content, const Loot& loot = {});

}  // namespace tess::server
