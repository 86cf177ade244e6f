#pragma once

#include <vector>

#include "engine/scene/touch.h"

namespace tess {

class Node;

// Carries the one touch there is at a time to the nodes and listeners that claim it. Points are on the screen.
class TouchDispatcher {
public:
    void begin(Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    void turnWheel(Vec2 pointer, Vec2 notches);

    bool down() const { return down_; }
    // Whether the node itself, or a listener on it, has claimed the touch that is down.
    bool claimedBy(const Node& node) const;

private:
    struct Claimant {
        Weak<Node> node;
        Ref<TouchListener> listener;  // null when the node itself claimed
    };

    // True when the touch is swallowed.
    bool offer(Node& node);
    void deliver(TouchPhase phase);

    Touch touch_;
    bool down_ = false;
    std::vector<Claimant> claimants_;
};

}  // namespace tess
