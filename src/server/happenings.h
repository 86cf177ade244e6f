#pragma once

#include "server/player/player.h"

// What can happen to a town, or to a party on the road.
namespace tess::server {

// An event, and what has come with it. All of it is already the player's.
struct Happening {
    EventRecord peDB;
    std::optional<HeroRecord> pcDB = {};
    std::optional<GateRecord> pgDB = {};
    std::optional<RewardRecord> prwDB = {};
    // "TRUE" when the event was stored, to wait for the player's confirmation.
    std::string isShowInList = "TRUE";
    std::string code = "success";
    TESS_FIELDS(peDB, pcDB, pgDB, prwDB, isShowInList, code)
};

// How one kind of event comes about, at a point of the map or wherever it likes. It gives nothing, and changes
// nothing, when that cannot happen to this player now.
struct HappeningKind {
    using Maker = std::optional<Happening> (*)(Player& player, std::optional<Vec2> point);
    HappeningKind(EventId kind, Maker maker);
};

// Nothing also for a kind that the player's level is too low for.
std::optional<Happening> makeHappen(Player& player, EventId kind, std::optional<Vec2> point = {});

// A line for the bar that crosses every player's screen.
void announce(Call& call, const std::string& markup);
// Announces the lines that the host has left in "announce.txt" of the world's folder, and removes the file.
void postHostAnnouncements(Call& call);
// Those that the player has not been sent yet, as the client shows them.
Value takeAnnouncements(Player& player);

}  // namespace tess::server
