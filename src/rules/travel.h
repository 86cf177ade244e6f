#pragma once

#include "base/geometry.h"
#include "data/constants/expeditions.h"
#include "data/fields.h"
#include "data/tables.h"

// Journeys over the world map. Distances are in map pixels, and speeds in those a second.
namespace tess {

// A ring of land round the player's town; ring 1 is the nearest.
struct ExploreRow {
    struct Speed {
        int lv = 0;  // the team's level
        double s = 1;
        TESS_FIELDS(lv, s)
    };

    int id = 0;
    // The start belongs to the ring and the end does not.
    double start_distance = 0, end_distance = 0;
    double cost = 1;
    // Heroes below this level travel slower here.
    int topPassLv = 1;
    std::vector<Speed> baseSpeed;
    // What the map tells of it: the level to bring, the resources to be found, and the soldiers that are met.
    int adviceHeroLv = 1;
    std::vector<int> helpDisplay, loseMonsters, winMonsters;
    // What a buried treasure holds here.
    std::vector<int> infoRewardShow;
    TESS_ROW(ExploreRow, "Explore", id, start_distance, end_distance, cost, topPassLv, baseSpeed, adviceHeroLv,
             helpDisplay, loseMonsters, winMonsters, infoRewardShow)
};

// The ring at a distance from the town, or null.
Ref<const ExploreRow> GetMapDistanceConfig(double distance);
// The same, but never the first ring.
Ref<const ExploreRow> GetMapDistanceInEndPoint(double distance);
// That ring's id, or 0.
int GetMapDistanceLevel(double distance);

struct RingPace {
    double baseSpeed = 1;
    int topPassLv = 1;
};
RingPace GetBaseSpeedAndTopPassLv(int ringId, int teamLevel);
double GetMapSpeed(double baseSpeed, double topPassLv, double heroSpeed, double heroLevel);

// A hero's chance in a fight on the way, in percent, rounded up to a tenth. It may be far above 100.
double exploreWinRate(int ringId, int teamLevel, int heroLevel, double exploreAbility);

// From 1 to 10000.
int GetCostGold(Vec2 from, Vec2 to);
// Rounded up.
int GetDistanceMile(double distance);
// "1 mile", "3 miles", in the game's language.
std::string milesText(int miles);
// "west, 21 miles", in the game's language.
std::string wayText(double angle, double distance);

// One of the four curved routes, in turn as n counts up.
PathType GetRandomPathType(double n);

}  // namespace tess
