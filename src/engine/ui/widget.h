#pragma once

#include "engine/scene/node.h"
#include "engine/ui/handler.h"

namespace tess {

// A rectangle that can take touches. It is anchored at its centre (panels and scroll views at their bottom
// left) and its children fade with it. Handlers end with the widget, which is pinned while they run.
class Widget : public Node {
public:
    Widget();

    // --- Touches: giving a handler replaces the one before and makes the widget take touches ---

    // The finger went down and up on it, and no list took the touch for scrolling.
    void onTap(std::function<void()> handler);
    // Ends with Ended for a tap and with Cancelled for anything else.
    void onTouch(std::function<void(TouchPhase, const Touch&)> handler);
    // Off, except for buttons, check boxes, sliders, text fields and scroll views.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool takesTouches) { touchEnabled_ = takesTouches; }
    // On, unless what lies below is to have the touch too. A list around the widget scrolls either way.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    // Takes touches this far beyond its edges.
    void setTouchMargin(double margin) { touchMargin_ = margin; }
    bool reaches(Vec2 world) const { return hit(world, touchMargin_); }
    // Looks this much larger while pressed (0.1; negative for smaller). Its scale is not touched.
    void setPressZoom(double zoom) { pressZoom_ = zoom; }
    double pressZoom() const { return pressZoom_; }
    bool pressed() const { return press_ == Press::Inside; }

    // --- States, each apart from the others ---

    // A disabled widget lets touches by, and looks the same.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // One that is not bright looks dimmed, with its children, and still takes touches.
    bool bright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    // Enabled and bright together.
    void setAvailable(bool available) { enabled_ = bright_ = available; }
    // A selected button stays down, like the open tab; a selected check box is checked.
    bool selected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

    // --- Size: a widget takes that of its picture or text until it is given another ---

    // As setSize, but holds even if the widget happens to have that size already.
    virtual void fixSize(Size size);

    bool tappable() const override { return touchEnabled_ && enabled_; }

protected:
    // The size of what it shows; ignored once the widget has been given one.
    void offerSize(Size size);
    // Changes the size without counting as having been given one.
    void takeSize(Size size);
    void forgetGivenSize() { sizeGiven_ = false; }
    // Somebody else has changed its size.
    virtual void sizeGiven() {}

    // Before the handlers hear of a phase.
    virtual void touched(TouchPhase, const Touch&) {}
    // Hears the touches of this widget and of those below it, maybe twice; true once it is scrolling by them.
    virtual bool scrollByTouch(TouchPhase, const Touch&) { return false; }
    virtual bool scrollByWheel(Vec2 /*notches*/) { return false; }
    // True for a widget that is dragged itself: it stays pressed outside its rectangle, and lists leave it be.
    virtual bool holdsTouch() const { return false; }
    // What the widget and its children are multiplied by in its present state.
    virtual Colour stateTint() const;

    static Rect centredOn(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    void drawContents(DrawList& list, const Paint& own, const Paint& forChildren) override;
    void resized() override;
    Ref<Node> cloneSelf() const override { return make<Widget>(*this); }
    void cloned() override;
    Claim touchBegan(const Touch& touch) override;
    void touchContinued(TouchPhase phase, const Touch& touch) override;
    bool wheelTurned(Vec2 pointer, Vec2 notches) override;

private:
    enum class Press { None, Inside, Outside };

    bool offerToLists(TouchPhase phase, const Touch& touch);
    void setPress(Press press);
    void announce(TouchPhase phase, const Touch& touch);
    // From 0, at rest, to 1, fully down.
    double pressDepth() const;

    Handler<> tapHandler_;
    Handler<TouchPhase, const Touch&> touchHandler_;
    Press press_ = Press::None;
    double pressZoom_ = 0, touchMargin_ = 0, depthAtChange_ = 0, pressChangedAt_ = 0;
    bool touchEnabled_ = false, swallows_ = true, enabled_ = true, bright_ = true, selected_ = false;
    bool sizeGiven_ = false, takingSize_ = false;
};

}  // namespace tess
