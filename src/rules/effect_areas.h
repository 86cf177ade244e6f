#pragma once

#include "base/geometry.h"
#include "base/random.h"
#include "data/fields.h"
#include "data/tables.h"

namespace tess {

// Area ids that are not in the table. An id of 0 or below is a single target.
constexpr int kFullScreenArea = 11, kCasterArea = 18;

// The ground that a skill or a bullet covers, as it lies when facing right.
struct EffectAreaRow {
    int id = 0;
    // The radius of a circle; 0 or below makes it a box.
    std::optional<double> rect;
    // A circle's window through 0 degrees, such as 300 to 60; both 0 for all round.
    double down_angle = 0, up_angle = 0;
    // A box's edges, from its centre.
    double front_minx = 0, front_maxx = 0, front_miny = 0, front_maxy = 0;
    // Where a skill hangs it, from its caster.
    double start_point_x = 0, start_point_y = 0;
    TESS_ROW(EffectAreaRow, "Skill_effect_area_types", id, rect, down_angle, up_angle, front_minx, front_maxx,
             front_miny, front_maxy, start_point_x, start_point_y)
};

// A circle's rim is inside it and a box's edges are not. A row without `rect` holds nothing.
bool IsInEffectArea(Vec2 centre, bool facesLeft, Vec2 point, const EffectAreaRow& area);

// A point of the square that reaches `radius` from the centre each way.
Vec2 GetRandomPosition(Vec2 centre, double radius, Random& random = dice());

}  // namespace tess
