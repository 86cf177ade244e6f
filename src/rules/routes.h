#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "data/constants/expeditions.h"

// The way points of a journey over the map, and how long it takes to walk them.
namespace tess {

class Random;

// In walking order, to two decimals, stopping a little short of `to`; none for a very short way. A curve is always the
// same between the same two places, while a straight line wavers by the dice. Other types get no points.
std::vector<Vec2> makeWayPoints(Vec2 from, Vec2 to, PathType type, Random& dice);

// "^120.5~340^131.25~352.75". Reading skips what is no point.
std::string wayPointsText(std::span<const Vec2> points);
std::vector<Vec2> readWayPoints(std::string_view text);

struct RingEntry {
    // Until the point after it is reached.
    double seconds = 0;
    Vec2 point;
};
struct JourneyTimes {
    double seconds = 0;
    // The first way point in each ring beyond the first, by the ring's id.
    std::map<int, RingEntry> rings;
};
// Walks from each of `points` to the next, having taken `secondsBefore` to reach the first. Rings lie round `centre`.
JourneyTimes timeWayPoints(std::span<const Vec2> points, Vec2 centre, double secondsBefore,
                           const std::function<double(int ring)>& speedIn);

}  // namespace tess
