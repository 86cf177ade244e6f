#pragma once

#include <optional>
#include <span>

#include "base/geometry.h"

namespace tess {

// The shortest move that lays a box wholly within `room` and clear of every one of `taken` by at least `gap`; none
// when there is no such place. It only ever lines the box up with an edge of the room or of one of those taken.
std::optional<Vec2> shortestMoveClear(Rect box, Rect room, std::span<const Rect> taken, double gap = 0);

// How far a box must drop to pass every one of `taken` that it meets on the way by `gap`, which is above 0.
double dropClear(Rect box, std::span<const Rect> taken, double gap);

}  // namespace tess
