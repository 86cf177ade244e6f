#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/signal.h"
#include "engine/scene/touch_dispatcher.h"

namespace tess {

// The running scene, its clock and its input. It needs no window: whoever made it calls tick() and draw().
// There is one at a time, which stage() gives.
class Stage {
public:
    static constexpr int kTicksPerSecond = 60;
    static constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

    explicit Stage(Size visibleSize = {1920, 1080});
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    static bool exists();

    // Takes effect at the start of the next tick: the old scene exits and is let go, then the new one enters.
    void replaceScene(Ref<Node> scene);
    // The scene exits now, and none follows.
    void clear();
    Node* scene() const { return scene_.get(); }

    // In design units; the origin is bottom left.
    Size visibleSize() const { return visibleSize_; }
    void setVisibleSize(Size size);
    // After the visible size has changed.
    Signal<Size> resized;

    // Timers in game time, which pauses and scales.
    Scheduler& scheduler() { return scheduler_; }
    // Timers that run whatever the game does, first in every tick: for polling the network and the like.
    Scheduler& steadyScheduler() { return steadyScheduler_; }
    // Timers, actions and animations stop; touches and drawing go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void setTimeScale(double scale) { timeScale_ = scale; }
    double timeScale() const { return timeScale_; }
    // Ticks so far and their length in seconds, whatever the pauses and the scale.
    uint64_t ticks() const { return ticks_; }
    double seconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    TouchDispatcher& touches() { return touches_; }
    // Gives typed text to `focus` for as long as `node` is showing; the previous one is told that it lost it.
    void setKeyboardFocus(Node& node, KeyboardFocus& focus);
    void clearKeyboardFocus();
    // Null when nothing wants typed text.
    KeyboardFocus* keyboardFocus() const { return focusedNode_ ? focus_ : nullptr; }
    Node* focusedNode() const { return focusedNode_.get(); }

    // Keeps something alive until the end of this tick.
    void keepForFrame(Ref<const Owner> owner) { kept_.push_back(std::move(owner)); }

    // One sixtieth of a second: steady timers, then actions and animations, then timers.
    void tick();
    // As many ticks as make up that time.
    void advance(double seconds);
    void draw(DrawList& list);

private:
    friend class Node;
    void switchScene();
    void tickNodes(double seconds);
    void releaseKept();
    static void fitToScreen(Node& node, Size size);

    Size visibleSize_;
    Scheduler scheduler_, steadyScheduler_;
    TouchDispatcher touches_;
    Ref<Node> scene_, nextScene_;
    std::vector<Weak<Node>> ticking_;
    std::vector<Ref<const Owner>> kept_;
    Weak<Node> focusedNode_;
    KeyboardFocus* focus_ = nullptr;
    uint64_t ticks_ = 0;
    double timeScale_ = 1;
    bool paused_ = false;
};

Stage& stage();

}  // namespace tess
