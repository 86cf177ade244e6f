// Where things are in town, as its figures ask.
#include "base/random.h"
#include "data/constants/town.h"
#include "model/figure/character.h"
#include "rules/distances.h"
#include "rules/walking_areas.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"

namespace tess {
namespace {

constexpr int kStrollTries = 10;

}  // namespace

// Figures share the road node with the objects placed on it, so the two can be sorted by depth
// together.
Node* TownLayer::getCharacterLayer() {
    return &scenery->road();
}

std::optional<Vec2> TownLayer::getRandomWaitPosition() {
    // Either of the two waiting areas is equally likely, whatever their sizes.
    if (dice().between(0, 1) == 0) {
        return Vec2{wholeBetween(TOWN_MOVEAREA1_MINX, TOWN_MOVEAREA1_MAXX),
                    wholeBetween(TOWN_MOVEAREA1_MINY, TOWN_MOVEAREA1_MAXY)};
    }
    return Vec2{wholeBetween(TOWN_MOVEAREA2_MINX, TOWN_MOVEAREA2_MAXX),
                wholeBetween(TOWN_MOVEAREA2_MINY, TOWN_MOVEAREA2_MAXY)};
}

// Tries up to ten random directions and distances. If a barrier is in the way each time, the
// answer is the figure's own position, so the caller gets a point in either case.
std::optional<Vec2> TownLayer::getRandomNearCanRunPosition(_character& figure) {
    for (int tries = 0; tries < kStrollTries; ++tries) {
        const double distance = wholeBetween(TODDLE_MIN_DISTANCE, TODDLE_MAX_DISTANCE);
        const Vec2 point =
            fixTargetPositionTown(getAngleAndDistancePoint(figure.getPosition(), dice().between(0, 360), distance));
        // The barrier test comes after the point has been adjusted, as the adjustment may itself
        // move it up against a barrier.
        if (!scenery->barrierAt(point, figure.getWidth())) return point;
    }
    return figure.getPosition();
}

bool TownLayer::isNearPoint(_character& hero, HeroTaskState state) const {
    const auto within = [&](Vec2 spot, double radius) { return inDistance(hero.getPosition(), spot, radius); };
    // These spots are adjusted like a walking target before measuring, so the hero is compared
    // with a place that can be walked to and not with the raw constant.
    const auto atEdgeBy = [&](Vec2 spot) { return within(fixTargetPositionTown(spot), TODDLE_MAX_DISTANCE); };
    switch (state) {
        case _HERO_TASK_GOTO_WATCH_TASK: return within(TownLayer_BillBoardPoint, SOME_DISTANCE);
        case _HERO_TASK_GOTO_REST: return atEdgeBy(TownLayer_RestPoint);
        case _HERO_TASK_GOTO_EAT: return within(TownLayer_EatPoint, FOLLOW_NEAR_DISTANCE);
        case _HERO_TASK_GOTO_PLAY: return atEdgeBy(TownLayer_PlayPoint);
        // Reaching the right end of the walking range counts as out, even far from the spot
        // itself.
        case _HERO_TASK_GOTO_OUT: return atEdgeBy(TownLayer_CleanPoint) || hero.getPositionX() >= TOWN_MOVE_MAXX;
        case _HERO_TASK_GOTO_TRAIN: return within(TownLayer_TrainPoint, LITTLE_DISTANCE);
        default: return false;
    }
}

std::optional<Vec2> TownLayer::getBillBoardPoint() const {
    return TownLayer_BillBoardPoint;
}

std::optional<Vec2> TownLayer::getPlayPoint(_character&) const {
    return TownLayer_PlayPoint;
}

std::optional<Vec2> TownLayer::getRestPoint(_character&) const {
    return TownLayer_RestPoint;
}

std::optional<Vec2> TownLayer::getNearestScarecrow(_character& hero) const {
    if (!trainer1 && !trainer2) return TownLayer_TrainPoint;
    // With one dummy absent, both points come from the other, so the comparison can't go wrong.
    // With neither, the fixed training point has been returned already.
    const Vec2 first = (trainer1 ? trainer1 : trainer2)->getPosition();
    const Vec2 second = (trainer2 ? trainer2 : trainer1)->getPosition();
    return getDistance(hero.getPosition(), first) < getDistance(hero.getPosition(), second) ? first : second;
}

// With two dummies a coin decides; with one, that one is chosen without a throw; with none the
// result is null.
Ref<_character> TownLayer::getTrainTarget() {
    return trainer1 && (!trainer2 || dice().between(0, 1) == 0) ? trainer1 : trainer2;
}

}  // namespace tess
