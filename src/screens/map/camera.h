#pragma once

#include "engine/scene/node.h"

namespace tess {

class WorldMapScene;
class _reward;

// Scrolls the map, never beyond its edges or far from what has been seen, and hears the touches that reach the land.
class MapCamera : public Owner {
public:
    explicit MapCamera(WorldMapScene& scene);

    // These put a place in the middle of the screen, as far as the limits allow.
    void lockOn(Vec2 mapPoint);
    void lockShowTown();
    // Nothing for a stage that the player does not have.
    void lockGate(int playerGateId);
    void lockReward(const _reward& reward);

    // The nearest position that the map's panel may have.
    Vec2 getMapLimitXY(Vec2 panelPosition) const;
    void setListening(bool listening) { listenner_->paused = !listening; }

private:
    bool onTouchBegan() const;
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);

    WorldMapScene& scene_;
    Ref<TouchListener> listenner_;
};

}  // namespace tess
