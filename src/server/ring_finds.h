#pragma once

#include "server/player/player.h"

// The dice of the wilds: what a ring of the Explore table has in store.
namespace tess::server {

// A find, a fight, a nest or a rival; nothing when the way is quiet.
std::optional<EventId> rollRingEvent(Player& player, int ring);
bool winsFight(Player& player, const HeroRecord& hero, int ring);

// Neither is ever empty.
ItemCounts rollFind(Player& player, int ring);
ItemCounts rollSpoils(Player& player, int ring);
// What exploring a spot brings, and what lies buried at one that information points to.
Loot rollJourneysEnd(Player& player, int ring);
Loot rollTreasure(Player& player, int ring);

// For tests and scripted play: seeds the dice so that this is what the hero meets, if nothing else rolls them first.
void loadDiceFor(Player& player, const HeroRecord& hero, int ring, EventId kind, bool wins = true);

}  // namespace tess::server
