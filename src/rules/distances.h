#pragma once

#include <span>
#include <string>

#include "base/geometry.h"

// The game's two planes. The world map is flat. Battles and the town are seen from the side, so that a vertical step
// stands for BATTLE_Y_SCALE times as much ground. Angles are in degrees, counter-clockwise from east.
namespace tess {

double getMapDistance(Vec2 a, Vec2 b);
bool inMapDistance(Vec2 a, Vec2 b, double radius);
Vec2 getMapAngleAndDistancePoint(Vec2 from, double angle, double distance);

double getDistance(Vec2 a, Vec2 b);
// `height` is how far one of the two is off the ground.
bool inDistance(Vec2 a, Vec2 b, double radius, double height = 0);
Vec2 getAngleAndDistancePoint(Vec2 from, double angle, double distance);

// From 0 up to 360, as it looks on screen; 0 between equal points.
double getAngle(Vec2 from, Vec2 to);
// A push on `a` away from `b`; none when they are at the same point.
Vec2 getForce(Vec2 a, Vec2 b, double magnitude);
// The nearest of the eight points of the compass, in the game's language.
std::string GetLocationName(double angle);

// The point at t, from 0 to 1, of the Bezier curve with these control points.
Vec2 bezier(std::span<const Vec2> points, double t);

// Whether an expedition may be sent there.
bool IsInGoodMapGoPoint(Vec2 point);
// The nearest point at which anything may be on the map.
Vec2 FixedMapPoint(Vec2 point);
// The nearest point at which a figure may stand in a battle that has scrolled by `offset`.
Vec2 fixTargetPosition(Vec2 point, double offset = 0);

}  // namespace tess
