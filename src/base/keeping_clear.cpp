#include "base/keeping_clear.h"

#include <algorithm>
#include <vector>

namespace tess {
namespace {

// Where the box's low edge may go along one axis: where it is, or against an edge of the room or of one taken.
std::vector<double> stops(double at, double length, double roomLow, double roomHigh,
                          const std::vector<std::pair<double, double>>& taken, double gap) {
    std::vector<double> found{at, roomLow, roomHigh - length};
    for (const auto& [low, high] : taken) {
        found.push_back(low - gap - length);
        found.push_back(high + gap);
    }
    return found;
}

bool clearOf(Rect box, std::span<const Rect> taken, double gap) {
    return std::ranges::none_of(taken, [&](const Rect& other) {
        return box.x < other.right() + gap && other.x < box.right() + gap && box.y < other.top() + gap &&
               other.y < box.top() + gap;
    });
}

}  // namespace

std::optional<Vec2> shortestMoveClear(Rect box, Rect room, std::span<const Rect> taken, double gap) {
    // A hair of slack, so that a box laid against an edge counts as within.
    constexpr double kSlack = 1e-9;
    std::vector<std::pair<double, double>> across, up;
    for (const Rect& other : taken) {
        across.emplace_back(other.x, other.right());
        up.emplace_back(other.y, other.top());
    }
    std::optional<Vec2> best;
    for (const double x : stops(box.x, box.width, room.x, room.right(), across, gap)) {
        if (x < room.x - kSlack || x + box.width > room.right() + kSlack) continue;
        for (const double y : stops(box.y, box.height, room.y, room.top(), up, gap)) {
            if (y < room.y - kSlack || y + box.height > room.top() + kSlack) continue;
            const Vec2 move{x - box.x, y - box.y};
            if (best && move.length() >= best->length()) continue;
            if (clearOf({x, y, box.width, box.height}, taken, gap)) best = move;
        }
    }
    return best;
}

double dropClear(Rect box, std::span<const Rect> taken, double gap) {
    double moved = 0;
    for (bool again = true; again;) {
        again = false;
        for (const Rect& other : taken) {
            if (!other.overlaps(box)) continue;
            const double step = box.top() - other.y + gap;
            box.y -= step;
            moved += step;
            again = true;
        }
    }
    return moved;
}

}  // namespace tess
