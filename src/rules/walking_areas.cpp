/*
 * Keeps characters inside the walkable parts of the town and the pot house, and picks random
 * places there. The fix and get functions clamp a point to the area, and the isPointIn tests ask
 * whether that clamping would move it.
 */
#include "rules/walking_areas.h"

#include "base/random.h"
#include "data/constants/town.h"
#include "data/numbers.h"

namespace tess {

double wholeBetween(double low, double high) {
    return dice().between(toInt(low), toInt(high));
}

double fixTownPositionY(double x, double y) {
    // Strictly between these two x values the ground reaches up to a different maximum y.
    const bool raised = TOWN_MOVEAREA_ADD_MINX < x && x < TOWN_MOVEAREA_ADD_MAXX;
    return std::clamp(y, TOWN_MOVE_MINY, raised ? TOWN_MOVEAREA_ADD_MAXY : TOWN_MOVE_MAXY);
}

Vec2 fixPositionTown(Vec2 point) {
    return {point.x, fixTownPositionY(point.x, point.y)};
}

Vec2 fixTargetPositionTown(Vec2 point, double offsetX) {
    // The offset shifts both ends of the range alike. x is clamped first, because the limit of y
    // depends on the final x.
    return fixPositionTown({std::clamp(point.x, TOWN_MOVE_MINX + offsetX, TOWN_MOVE_MAXX + offsetX), point.y});
}

Vec2 getTownPosition(Vec2 point) {
    return fixTargetPositionTown(point);
}

bool isPointInTownArea(Vec2 point) {
    // Exact comparison works here, as clamping returns a coordinate within its bounds unchanged.
    return getTownPosition(point) == point;
}

Vec2 getRandomTownPosition() {
    constexpr Vec2 kMargin{300, 30};
    // Stays 300 from the sides and 30 from the ordinary top and bottom, without using the separate
    // maximum of the middle stretch.
    return {wholeBetween(TOWN_MOVE_MINX + kMargin.x, TOWN_MOVE_MAXX - kMargin.x),
            wholeBetween(TOWN_MOVE_MINY + kMargin.y, TOWN_MOVE_MAXY - kMargin.y)};
}

Vec2 getLeftTownPosition() {
    return {TOWN_LEFT_CHARACTER_X, wholeBetween(TOWN_MOVE_MINY, TOWN_MOVE_MAXY)};
}

// The bounds are the same at every x, unlike the town's.
double fixPotHousePositionY(double, double y) {
    return std::clamp(y, POTHOUSE_MOVE_MINY, POTHOUSE_MOVE_MAXY);
}

Vec2 getPotHousePosition(Vec2 point) {
    return {std::clamp(point.x, POTHOUSE_MOVE_MINX, POTHOUSE_MOVE_MAXX), fixPotHousePositionY(point.x, point.y)};
}

bool isPointInPotHouseArea(Vec2 point) {
    return getPotHousePosition(point) == point;
}

Vec2 getRandomPotHousePosition() {
    // The right limit is 70 percent of the maximum x itself, not of the width: 100 to 1000 would
    // give 100 to 700.
    return {wholeBetween(POTHOUSE_MOVE_MINX, POTHOUSE_MOVE_MAXX * 70 / 100),
            wholeBetween(POTHOUSE_MOVE_MINY, POTHOUSE_MOVE_MAXY)};
}

}  // namespace tess
