/*
 * Tests a point against a circle or a box, chosen by the sign of the row's radius, and draws
 * random points around a centre.
 */
#include "rules/effect_areas.h"

#include "rules/distances.h"

namespace tess {
namespace {

bool inWindow(double angle, const EffectAreaRow& area) {
    // The two limits are joined by "or" because the window runs through 0: with 300 to 60, both
    // 330 and 20 pass and 180 does not.
    return (area.down_angle == 0 && area.up_angle == 0) || angle >= area.down_angle || angle <= area.up_angle;
}

bool inBox(Vec2 offset, const EffectAreaRow& area) {
    return area.front_minx < offset.x && offset.x < area.front_maxx && area.front_miny < offset.y &&
           offset.y < area.front_maxy;
}

}  // namespace

bool IsInEffectArea(Vec2 centre, bool facesLeft, Vec2 point, const EffectAreaRow& area) {
    if (!area.rect) return false;
    // Mirrors the point instead of the area, so one right-facing row serves both directions.
    const Vec2 offset{facesLeft ? centre.x - point.x : point.x - centre.x, point.y - centre.y};
    if (*area.rect <= 0) return inBox(offset, area);
    return inDistance({}, offset, *area.rect) && inWindow(getAngle({}, offset), area);
}

Vec2 GetRandomPosition(Vec2 centre, double radius, Random& random) {
    // With a radius of 50, each axis gets a whole offset from -49 to 50.
    const auto offset = [&] { return 2 * radius * random.between(1, 100) / 100 - radius; };
    return centre + Vec2{offset(), offset()};
}

}  // namespace tess
