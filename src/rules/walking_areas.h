#pragma once

#include "base/geometry.h"

// Where figures may walk. The town is a long strip whose middle reaches higher; the tavern's floor is a rectangle.
namespace tess {

// A random whole coordinate, both bounds included.
double wholeBetween(double low, double high);

bool isPointInTownArea(Vec2 point);
// The point, moved into the town.
Vec2 getTownPosition(Vec2 point);
// The same with the town's ends shifted.
Vec2 fixTargetPositionTown(Vec2 point, double offsetX = 0);
// Only its height is corrected.
Vec2 fixPositionTown(Vec2 point);
double fixTownPositionY(double x, double y);
// Somewhere well inside the town, and somewhere on the road in from the left.
Vec2 getRandomTownPosition();
Vec2 getLeftTownPosition();

bool isPointInPotHouseArea(Vec2 point);
Vec2 getPotHousePosition(Vec2 point);
double fixPotHousePositionY(double x, double y);
// Somewhere in the left 70 % of the floor.
Vec2 getRandomPotHousePosition();

}  // namespace tess
