#pragma once

#include "rules/routes.h"
#include "server/player/player.h"

// A hero's journey as the server follows it. The client walks the path and reports; what is met is rolled here, and a
// login plays out whatever part of it has passed unreported.
namespace tess::server {

struct Expedition {
    struct RingTime {
        int ring = 0;
        // After the start.
        double seconds = 0;
        double x = 0, y = 0;
        TESS_FIELDS(ring, seconds, x, y)
    };

    int playerTaskId = 0, playerHeroId = 0;
    PathType pathType{};
    std::string pointsText{};
    double totalTime = 0;
    // Where and when each ring beyond the first is entered, and the farthest that has been.
    std::vector<RingTime> rings{};
    int ringReached = 0;
    // For the chest at the end.
    Loot carried{};
    // The kind of find that a piece of information picked up on the way has promised.
    int promised = 0;
    TESS_FIELDS(playerTaskId, playerHeroId, pathType, pointsText, totalTime, rings, ringReached, carried, promised)
};

// Charges for it. Refuses a journey that the player may not make, and one that nobody could walk in that time.
TaskRecord& startExpedition(Player& player, int playerHeroId, Vec2 target, PathType type, std::span<const Vec2> points,
                            double totalTime);

// Null when the hero is on none.
Expedition* expeditionOf(Player& player, int playerHeroId);
// Whether the clock allows the hero to have walked for so many seconds.
bool hasWalked(Player& player, const Expedition& expedition, double seconds);

// Rolls what is met on entering a ring, and gives it as a list of happenings. A lost fight ends the expedition.
Value enterRing(Player& player, Expedition& expedition, Expedition::RingTime entry);

struct Arrival {
    Value happenings;
    // It is the player's now.
    Drop chest;
};
Arrival finishExpedition(Player& player, Expedition& expedition);

// Takes those of the rewards that lie on the way of a hero going out or coming home. Gives what they hold.
Loot pickUp(Player& player, int playerHeroId, const std::vector<int>& playerRewardIds);

// A hired hero who is about to be sent somewhere; refuses one who is out. An expedition of the hero's whose time is up,
// but whose end was never reported, is settled first.
HeroRecord& heroAtHome(Player& player, int playerHeroId);

}  // namespace tess::server
