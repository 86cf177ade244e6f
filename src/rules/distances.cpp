/*
 * Measures and moves points on two planes: the map functions use plain distance, while the battle
 * functions weigh vertical steps more heavily through groundDistanceSquared, and
 * getAngleAndDistancePoint divides that weight out again. The others turn directions into angles,
 * pushes or compass names, trace curves and hold points within fixed bounds.
 */
#include "rules/distances.h"

#include "data/constants/battle.h"
#include "data/constants/world_map.h"
#include "data/numbers.h"
#include "data/texts.h"

namespace tess {
namespace {

// The square of BATTLE_Y_SCALE, exactly, so that a point right on a radius is within it.
constexpr double kDepthSquared = 3;

double groundDistanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + kDepthSquared * d.y * d.y;
}

Vec2 direction(double angle) {
    return {std::cos(toRadians(angle)), std::sin(toRadians(angle))};
}

// Unlike std::clamp, safe with bounds that a battle has set the wrong way round.
double within(double value, double low, double high) {
    // The low bound is applied last and so wins: with low 10 and high 5, every value gives 10.
    return std::max(low, std::min(value, high));
}

}  // namespace

double getMapDistance(Vec2 a, Vec2 b) {
    return a.distanceTo(b);
}

bool inMapDistance(Vec2 a, Vec2 b, double radius) {
    return getMapDistance(a, b) <= radius;
}

Vec2 getMapAngleAndDistancePoint(Vec2 from, double angle, double distance) {
    return from + direction(angle) * distance;
}

double getDistance(Vec2 a, Vec2 b) {
    return std::sqrt(groundDistanceSquared(a, b));
}

bool inDistance(Vec2 a, Vec2 b, double radius, double height) {
    // Comparing squares avoids a root. Height counts as a third axis without the depth scale: at
    // radius 5 and height 3, a ground distance of up to 4 is in reach.
    return groundDistanceSquared(a, b) + height * height <= radius * radius;
}

Vec2 getAngleAndDistancePoint(Vec2 from, double angle, double distance) {
    const Vec2 step = direction(angle) * distance;
    // Dividing y makes getDistance from the start equal the distance asked for. The angle is
    // therefore one on the ground: a step at 45 degrees looks like about 30 to getAngle.
    return from + Vec2{step.x, step.y / BATTLE_Y_SCALE};
}

double getAngle(Vec2 from, Vec2 to) {
    if (from == to) return 0;
    // atan2 gives -180 to 180; adding 360 and taking the remainder turns -90 into 270 and leaves
    // 90 as it is.
    return std::fmod(toDegrees(std::atan2(to.y - from.y, to.x - from.x)) + 360, 360);
}

Vec2 getForce(Vec2 a, Vec2 b, double magnitude) {
    return (a - b).normalised() * magnitude;
}

std::string GetLocationName(double angle) {
    constexpr std::array kPoints{"east", "northeast", "north", "northwest", "west", "southwest", "south", "southeast"};
    // Each point owns the 45 degrees around it: 50 rounds to sector 1, northeast. 350 rounds to 8,
    // past the end of the array, and so falls back to east.
    const int sector = roundToInt(angle / 45);
    return L(kPoints[sector > 0 && sector < std::ssize(kPoints) ? sector : 0]);
}

Vec2 bezier(std::span<const Vec2> points, double t) {
    std::vector<Vec2> corners(points.begin(), points.end());
    for (; corners.size() > 1; corners.pop_back()) {
        // Each pass blends neighbours and drops the last corner, so x values 0, 10, 20 at t = 0.5
        // become 5, 15 and then 10. Going upward matters, as corners[i + 1] must still hold the
        // previous pass's value.
        for (size_t i = 0; i + 1 < corners.size(); ++i) corners[i] = corners[i] * (1 - t) + corners[i + 1] * t;
    }
    return corners.empty() ? Vec2{} : corners.front();
}

bool IsInGoodMapGoPoint(Vec2 point) {
    return point.x >= MAP_GO_MINX && point.x <= MAP_GO_MAXX && point.y >= MAP_GO_MINY && point.y <= MAP_GO_MAXY;
}

Vec2 FixedMapPoint(Vec2 point) {
    return {within(point.x, MAP_MOVE_MINX, MAP_MOVE_MAXX), within(point.y, MAP_MOVE_MINY, MAP_MOVE_MAXY)};
}

Vec2 fixTargetPosition(Vec2 point, double offset) {
    // Scrolling moves the horizontal bounds only; the vertical ones stay put.
    return {within(point.x, BATTLE_MOVE_MINX + offset, BATTLE_MOVE_MAXX + offset),
            within(point.y, BATTLE_MOVE_MINY, BATTLE_MOVE_MAXY)};
}

}  // namespace tess
