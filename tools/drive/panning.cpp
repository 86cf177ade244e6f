#include "drive/panning.h"

#include "drive/screen.h"
#include "drive/steps.h"
#include "model/figure/character.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"

namespace tess::drive {
namespace {

constexpr int kMostDrags = 12;
constexpr double kDragSeconds = 0.4;
// A place counts as well in view this far from every edge, clear of the bars and buttons there.
constexpr double kInner = 0.25;
// A finger starts and ends a drag this far inside the edges; one drag goes at most this far.
constexpr double kEdge = 0.08, kLongestDrag = 0.4;

Size screen() {
    return stage().visibleSize();
}

bool inBand(double at, double length, double margin) {
    return at >= length * margin && at <= length * (1 - margin);
}

std::optional<Vec2> startFor(Vec2 way, const std::function<bool(Vec2)>& mayStartAt) {
    constexpr int kSteps = 9;
    for (int i = 0; i < kSteps * kSteps; ++i) {
        const Vec2 share{kEdge + (1 - 2 * kEdge) * (i % kSteps) / (kSteps - 1),
                         kEdge + (1 - 2 * kEdge) * (i / kSteps) / (kSteps - 1)};
        const Vec2 start = screen().at(share), end = start + way;
        if (inBand(end.x, screen().width, kEdge) && inBand(end.y, screen().height, kEdge) && mayStartAt(start))
            return start;
    }
    return std::nullopt;
}

// Drags until `where`, a point of the screen, is well in view, or stops coming nearer.
void pan(Playthrough& play, const std::function<Vec2()>& where, const std::function<bool(Vec2)>& mayStartAt,
         bool sideways) {
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const Vec2 before = where();
        if (inBand(before.x, screen().width, kInner) && (sideways || inBand(before.y, screen().height, kInner))) return;
        const Vec2 toCentre = screen().centre() - before;
        const Vec2 way{
            std::clamp(toCentre.x, -kLongestDrag * screen().width, kLongestDrag * screen().width),
            sideways ? 0 : std::clamp(toCentre.y, -kLongestDrag * screen().height, kLongestDrag * screen().height)};
        std::optional<Vec2> start;
        if (!play.waitFor(kPatience, [&] { return (start = startFor(way, mayStartAt)).has_value(); }))
            throw Failure("nothing is free to drag from");
        play.drag(*start, *start + way, kDragSeconds);
        if (where().distanceTo(before) < 1) return;
    }
}

}  // namespace

Vec2 panMapTo(Playthrough& play, Vec2 mapPlace) {
    const WorldMapScene* scene = worldMap();
    if (!scene || scene->isInTown()) throw Failure("the map is not showing");
    const auto where = [&] { return scene->Panel_Map.toWorld(mapPlace); };
    pan(
        play, where, [](Vec2 start) { return widgetAt(start) == nullptr; }, false);
    const Vec2 at = where();
    if (!inBand(at.x, screen().width, 0) || !inBand(at.y, screen().height, 0))
        throw Failure("the map does not go so far");
    return at;
}

double panTownTo(Playthrough& play, double streetX) {
    if (!worldMap() || !worldMap()->isInTown()) throw Failure("the town is not open");
    TownLayer& town = *worldMap()->town;
    const auto where = [&] { return Vec2{streetX + town.moveX(), screen().height / 2}; };
    // Somebody who is touched answers, where the street would have been dragged.
    const auto free = [&](Vec2 start) {
        const Vec2 street = start - Vec2{town.moveX(), 0};
        return widgetAt(start) == &town.townNode && !town.getTouchCharacter(street) && !town.getTouchNpc(street);
    };
    pan(play, where, free, true);
    return where().x;
}

}  // namespace tess::drive
