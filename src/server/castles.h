#pragma once

#include "server/player/player.h"

// Enemy castles, each of which is another player's.
namespace tess::server {

// One of the players nearest in strength who have heroes to defend with; null in a world without any.
Player* pickRival(Player& attacker);
void giveCastleTo(const Player& owner, GateRecord& castle);

// Notes, for its owner, that a castle has been fought over.
void countSiege(Call& call, const GateRecord& castle);

}  // namespace tess::server
