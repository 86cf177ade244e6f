/*
 * Moves the map's panel and turns touches into drags, opened boxes or flags. Each change of
 * position passes through `getMapLimitXY`, which depends on the screen's size and on what the fog
 * has revealed. A point on the map is a point on the screen less the panel's position.
 */
#include "screens/map/camera.h"

#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/scene/stage.h"
#include "model/expedition/gate.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "screens/map/expeditions.h"
#include "screens/map/flag.h"
#include "screens/map/fog.h"
#include "screens/map/world_map_scene.h"
#include "widgets/guides.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// Where the limits cross, the low edges win, and of each pair the map's own.
double limited(double position, double screen, double seenFrom, double seenTo, double mapLength) {
    // Positions are zero or negative, and the middle of the screen stays within what has been
    // seen. On a screen of 1000 and a map of 3000, seen from 200 to 900, the range is -400 to 0: a
    // wish for -600 gives -400, which centres 900.
    return std::min({std::max({position, screen / 2 - seenTo, screen - mapLength}), screen / 2 - seenFrom, 0.0});
}

}  // namespace

MapCamera::MapCamera(WorldMapScene& scene) : scene_(scene) {
    Node& touchlayer = scene.Panel_Map.at("Panel_Touch").add();
    listenner_ = touchlayer.listenToTouches({.began = [this](const Touch&) { return onTouchBegan(); },
                                             .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                                             .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                                             .swallows = true});
    // The limits change with the screen, so the present position is fitted again.
    stage().resized.listen(*this,
                           [this](Size) { scene_.Panel_Map.setPosition(getMapLimitXY(scene_.Panel_Map.position())); });
}

Vec2 MapCamera::getMapLimitXY(Vec2 panelPosition) const {
    const Fog::Box& seen = scene_.fog->seeBox();
    return {limited(panelPosition.x, VisibleSize.width, seen.minX, seen.maxX, MapMaxX),
            limited(panelPosition.y, VisibleSize.height, seen.minY, seen.maxY, MapMaxY)};
}

void MapCamera::lockOn(Vec2 mapPoint) {
    // On a screen 1000 wide, a point at x 800 asks for -300 and so appears at 500.
    scene_.Panel_Map.setPosition(getMapLimitXY(VisibleSize.centre() - mapPoint));
}

void MapCamera::lockShowTown() {
    lockOn(User->townPoint());
}

void MapCamera::lockGate(int playerGateId) {
    if (const auto gate = User->getGateById(playerGateId)) lockOn(gate->position());
}

void MapCamera::lockReward(const _reward& reward) {
    lockOn(reward.position());
}

bool MapCamera::onTouchBegan() const {
    // While either of these guides is due, the map refuses the touch from its start.
    return !guideIsDue(3) && !guideIsDue(4);
}

void MapCamera::onTouchMoved(const Touch& touch) {
    scene_.Panel_Map.setPosition(getMapLimitXY(scene_.Panel_Map.position() + touch.delta()));
}

// The order matters: a box under the finger is opened first, even at the end of a drag. Only a
// touch that ended near its start goes on to plant a flag, and only if the user may still explore.
void MapCamera::onTouchEnded(const Touch& touch) {
    const Vec2 mapPoint = touch.position - scene_.Panel_Map.position();
    if (scene_.expeditions->openBoxAt(mapPoint)) return;
    if (touch.start.distanceTo(touch.position) > NEAR_CLICK_DISTANSE) return;
    if (!User->canExplore()) {
        return ShowNoticeTip(&scene_.popPanel(), touch.position,
                             L("Text_Info_Explore_Limit", User->getMaxExploreTaskNumber()),
                             {.delay = 0.1, .hold = 1, .riseTime = 0.1});
    }
    scene_.flag->readyToPutFlag(mapPoint);
}

}  // namespace tess
