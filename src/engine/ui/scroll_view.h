#pragma once

#include "engine/ui/panel.h"

namespace tess {

enum class Axis { Vertical, Horizontal };

// A window on a larger content, which drags, flings and the wheel move along one axis. It starts at the top left.
// A drag on any widget inside scrolls it and cancels that widget's tap. setTouchEnabled(false) holds it still.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, Axis axis = Axis::Vertical);

    // --- Content ---

    // The node that moves, and the parent of all that scrolls. Code that holds the view as a Node must add here.
    Node& content();
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return content().add<T>(std::forward<Args>(args)...);
    }
    template <class T, class... Order>
    T& addChild(const Ref<T>& child, Order... order) {
        return content().addChild(child, order...);
    }
    Node* childByTag(int tag) { return content().childByTag(tag); }
    void removeAllChildren() { content().removeAllChildren(); }
    // The content is never smaller than the view.
    Size innerSize() const;
    void setInnerSize(Size size);

    // --- Manner ---

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    // On: it can be pulled beyond its ends, and springs back.
    void setBounces(bool bounces) { bounces_ = bounces; }
    // On: a thin bar shows while it moves.
    void setScrollBar(bool shown) { showsBar_ = shown; }

    // --- Position: the distance from the top, or from the left ---

    double offset() const { return offset_; }
    // 0 when the content fits.
    double maxOffset() const;
    // 0 at the start and when the content fits, 100 at the end; beyond these while it is pulled.
    double percent() const { return maxOffset() > 0 ? offset_ / maxOffset() * 100 : 0; }
    void jumpTo(double offset) { scrollTo(offset, 0); }
    void jumpToPercent(double percent) { scrollToPercent(percent, 0); }
    void jumpToStart() { jumpToPercent(0); }
    void jumpToEnd() { jumpToPercent(100); }
    // Lands exactly, slowing down on the way unless told otherwise.
    void scrollTo(double offset, double seconds, bool slowsDown = true);
    void scrollToPercent(double percent, double seconds, bool slowsDown = true);
    // Being dragged, or still moving.
    bool scrolling() const { return motion_ != Motion::Still; }

    // --- Events ---

    // The content has moved, for whatever reason.
    void onMoved(std::function<void()> handler) { movedHandler_ = std::move(handler); }
    // Each step of a drag, a fling or a timed scroll, and then once its end. A jump is neither.
    void onScrolling(std::function<void()> handler) { scrollingHandler_ = std::move(handler); }
    void onScrollEnded(std::function<void()> handler) { endedHandler_ = std::move(handler); }

protected:
    double viewLength() const { return axis_ == Axis::Vertical ? height() : width(); }
    // Brings the inner size up to date; `force` when the view itself has changed.
    virtual void arrange(bool /*force*/) {}
    // The finger has let go, at this speed in offset a second.
    virtual void released(double speed);
    // How far the wheel moves it for one notch.
    virtual double wheelStep() const;

    bool scrollByTouch(TouchPhase phase, const Touch& touch) override;
    bool scrollByWheel(Vec2 notches) override;
    void animate(double seconds) override;
    void drawContents(DrawList& list, const Paint& own, const Paint& forChildren) override;
    void resized() override;
    Ref<Node> cloneSelf() const override { return make<ScrollView>(*this); }
    void cloned() override;

private:
    enum class Motion { Still, Dragged, Coasting, Gliding };
    struct Glide {
        double from = 0, to = 0, seconds = 0, elapsed = 0;
        bool slowsDown = true;
    };

    double clamped(double offset) const { return offset > 0 ? std::min(offset, maxOffset()) : 0; }
    // A movement on the screen as a change of offset.
    double along(Vec2 from, Vec2 to) const;
    bool startsDrag(const Touch& touch) const;
    void drag(Vec2 finger);
    void letGo();
    void coast(double seconds);
    void glide(double seconds);
    void step(double offset);
    void comeToRest();
    void setOffset(double offset);
    void placeContent();
    void drawBar(DrawList& list, Paint paint) const;

    Weak<Node> content_;
    Size innerSize_;
    Axis axis_;
    Motion motion_ = Motion::Still;
    Glide glide_;
    Vec2 finger_;
    double offset_ = 0, speed_ = 0, offsetLastTick_ = 0, barSecondsLeft_ = 0;
    bool bounces_ = true, showsBar_ = true;
    // A finger is down on it; the latest touch has dragged it.
    bool held_ = false, dragged_ = false;
    Handler<> movedHandler_, scrollingHandler_, endedHandler_;
};

}  // namespace tess
