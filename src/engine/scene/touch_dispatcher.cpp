/*
 * Carries one touch at a time from raw points to whoever claims it. begin() offers it to the
 * showing nodes from front to back and collects those that accept in claimants_. move(), end() and
 * cancel() reach only these, through deliver(). Lowering down_ before a delivery marks it as the
 * last, and deliver() then empties the list.
 */
#include "engine/scene/touch_dispatcher.h"

#include "base/log.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

// Relies on children sorted by zOrder: with -1, 0 and 2 the result is -1, the node, 0, 2. An
// invisible node leaves out its whole subtree.
void collectBackToFront(const Ref<Node>& node, std::vector<Ref<Node>>& nodes) {
    if (!node->visible()) return;
    const auto& children = node->children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collectBackToFront(*child, nodes);
    nodes.push_back(node);
    for (; child != children.end(); ++child) collectBackToFront(*child, nodes);
}

// The list holds references, so the nodes survive whatever the callbacks do to the tree.
std::vector<Ref<Node>> showingNodesFrontToBack() {
    std::vector<Ref<Node>> nodes;
    if (Node* scene = stage().scene()) collectBackToFront(pin(scene), nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

void tell(const TouchListener& listener, TouchPhase phase, const Touch& touch) {
    // This is a copy, so a callback may replace itself while it runs.
    const auto callback = phase == TouchPhase::Moved   ? listener.moved
                          : phase == TouchPhase::Ended ? listener.ended
                                                       : listener.cancelled;
    if (callback && !listener.paused) callback(touch);
}

}  // namespace

void TouchDispatcher::begin(Vec2 point) {
    // Claimants of a touch still down must hear its end before touch_ is overwritten.
    cancel();
    touch_ = {point, point, point};
    down_ = true;
    for (const auto& node : showingNodesFrontToBack()) {
        bool swallowed = false;
        // A callback of a node further in front may have taken this one off the stage.
        if (node->onStage()) shielded([&] { swallowed = offer(*node); });
        if (swallowed || !down_) break;
    }
    // Whoever cancelled the touch while claiming it must not hear of the next one.
    if (!down_) deliver(TouchPhase::Cancelled);
}

bool TouchDispatcher::offer(Node& node) {
    // Listeners are asked before their node, from a copy of the list, as they may change it.
    for (const auto& listener : std::vector(node.touchListeners_)) {
        if (listener->paused || !listener->began || !listener->began(touch_)) continue;
        claimants_.push_back({&node, listener});
        if (listener->swallows) return true;
    }
    const Claim claim = node.touchBegan(touch_);
    if (claim != Claim::None) claimants_.push_back({&node, nullptr});
    return claim == Claim::Swallow;
}

void TouchDispatcher::move(Vec2 point) {
    if (!down_ || point == touch_.position) return;
    // The old position becomes previous: from (10, 10) to (13, 14) the delta is (3, 4).
    touch_.previous = std::exchange(touch_.position, point);
    deliver(TouchPhase::Moved);
}

void TouchDispatcher::end(Vec2 point) {
    // Claimants hear of a last move first if the point differs. One of them may cancel then, so
    // down_ is tested only afterwards.
    move(point);
    if (std::exchange(down_, false)) deliver(TouchPhase::Ended);
}

void TouchDispatcher::cancel() {
    if (std::exchange(down_, false)) deliver(TouchPhase::Cancelled);
}

void TouchDispatcher::deliver(TouchPhase phase) {
    // While the touch is down the list is copied, because a handler may end the touch and empty
    // it.
    const auto claimants = down_ ? claimants_ : std::exchange(claimants_, {});
    for (const Claimant& claimant : claimants) {
        const Ref<Node> node = claimant.node.lock();
        if (!node) continue;
        // A node that has left the stage since it claimed only hears that the touch is over.
        if (!node->onStage() && phase == TouchPhase::Moved) continue;
        // Off the stage, even an ended touch is heard as cancelled, so that the node does not act
        // on it.
        const TouchPhase heard = node->onStage() ? phase : TouchPhase::Cancelled;
        shielded(
            [&] { claimant.listener ? tell(*claimant.listener, heard, touch_) : node->touchContinued(heard, touch_); });
    }
}

void TouchDispatcher::turnWheel(Vec2 pointer, Vec2 notches) {
    // The wheel needs no claim: each turn goes afresh from the front until a node takes it.
    for (const auto& node : showingNodesFrontToBack()) {
        bool taken = false;
        shielded([&] { taken = node->wheelTurned(pointer, notches); });
        if (taken) break;
    }
}

bool TouchDispatcher::claimedBy(const Node& node) const {
    return std::ranges::any_of(claimants_, [&](const Claimant& claimant) { return claimant.node == &node; });
}

}  // namespace tess
