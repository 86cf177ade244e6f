/*
 * Turns distances on the world map into rings, and rings into speed, danger and cost.
 * GetMapDistanceConfig is the lookup on which the other distance functions rest; it may find no
 * ring, and each of them then settles for null, 0 or the lowest price. The remaining functions
 * word distances for the player and pick a route's curve.
 */
#include "rules/travel.h"

#include "data/numbers.h"
#include "data/texts.h"
#include "rules/distances.h"

namespace tess {
namespace {

constexpr int kDearestJourney = 10000;
constexpr double kPixelsInAMile = 30;

}  // namespace

Ref<const ExploreRow> GetMapDistanceConfig(double distance) {
    for (const auto& ring : allRows<ExploreRow>()) {
        // Rings that touch do not overlap: with 0 to 300 and 300 to 600, a distance of 300 falls
        // in the second.
        if (ring->start_distance <= distance && distance < ring->end_distance) return ring;
    }
    return nullptr;
}

Ref<const ExploreRow> GetMapDistanceInEndPoint(double distance) {
    const auto ring = GetMapDistanceConfig(distance);
    return ring && ring->id > 1 ? ring : nullptr;
}

int GetMapDistanceLevel(double distance) {
    const auto ring = GetMapDistanceConfig(distance);
    return ring ? ring->id : 0;
}

RingPace GetBaseSpeedAndTopPassLv(int ringId, int teamLevel) {
    const auto ring = findRow<ExploreRow>(ringId);
    if (!ring) return {};
    // Matches the team's level exactly, not the nearest one below, and a level that is not listed
    // travels at speed 1.
    const auto speed = std::ranges::find(ring->baseSpeed, teamLevel, &ExploreRow::Speed::lv);
    return {speed == ring->baseSpeed.end() ? 1 : speed->s, ring->topPassLv};
}

double GetMapSpeed(double baseSpeed, double topPassLv, double heroSpeed, double heroLevel) {
    const double forSpeed = (heroSpeed - systemPar("HeroStandardSpeed")) * systemPar("MapSpeedForHeroSpeed");
    // Capped at 0, so a hero above topPassLv gains no speed from it.
    const double forLevel = std::min(0.0, (heroLevel - topPassLv) * systemPar("MapSpeedForHeroLv"));
    // MapSpeedLow bounds the factor from below, however slow or low in level the hero is.
    return decimal(baseSpeed * std::max(systemPar("MapSpeedLow"), 1 + forSpeed + forLevel));
}

double exploreWinRate(int ringId, int teamLevel, int heroLevel, double exploreAbility) {
    const double danger = decimal(ringId * systemPar("exploreSucRate2") - 4);
    // Near rings can bring danger to 0 or less, which must not reach the division below.
    if (danger <= 0) return 100;
    const double rate = (teamLevel + exploreAbility) * heroLevel * systemPar("exploreSucRate1") / danger;
    // Rounds up to a tenth: 63.21 becomes 632.1, then 633, then 63.3.
    return std::ceil(decimal(rate * 10)) / 10;
}

int GetCostGold(Vec2 from, Vec2 to) {
    const auto ring = GetMapDistanceConfig(getMapDistance(from, to));
    return ring ? std::clamp(floorToInt(ring->cost), 1, kDearestJourney) : 1;
}

int GetDistanceMile(double distance) {
    // 61 pixels are 2.03 miles and count as 3.
    return ceilToInt(distance / kPixelsInAMile);
}

std::string milesText(int miles) {
    return std::to_string(miles) + L("Txt_mile", miles);
}

std::string wayText(double angle, double distance) {
    return L("Txt_Gathering_Way", GetLocationName(angle), milesText(GetDistanceMile(distance)));
}

PathType GetRandomPathType(double n) {
    constexpr std::array kCurves{_PATH_TYPE_BEZIER_LEFT2, _PATH_TYPE_BEZIER_RIGHT2, _PATH_TYPE_BEZIER_LEFT3,
                                 _PATH_TYPE_BEZIER_RIGHT3};
    // The floored remainder keeps the index within 0 to 3 for negative n too: -1 gives the last
    // curve, and 5.7 the second.
    return kCurves[toInt(flooredModulo(std::floor(n), kCurves.size()))];
}

}  // namespace tess
