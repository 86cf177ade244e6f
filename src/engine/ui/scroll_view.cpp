/*
 * Moves a content node under a clipped window according to one offset. Touches, the wheel and
 * timed scrolls set the motion state, and animate carries a fling or glide on at each tick. Their
 * steps go through step, which shows the bar and calls the scrolling handler, while jumps go
 * straight to setOffset. Both end in placeContent, which turns the offset into a position. Outside
 * a drag or fling the offset is clamped to the ends.
 */
#include "engine/ui/scroll_view.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

// A finger that moves less than this is still tapping.
constexpr double kDragSlop = 14;
// The share of a drag that moves the content while it is beyond an end.
constexpr double kOverdragGive = 0.4;
// A fling loses its speed at this rate a second, and is over below this speed.
constexpr double kFriction = 3.2, kRestSpeed = 25, kTopSpeed = 6000;
constexpr double kBrakingBeyondEnd = 40, kSpringBackSeconds = 0.3;
// The share that the newest tick has in the finger's speed.
constexpr double kSpeedSmoothing = 0.35;
constexpr double kWheelStep = 130, kWheelSeconds = 0.18;
constexpr double kBarThickness = 8, kShortestBar = 40, kBarSeconds = 0.9, kBarFadeSeconds = 0.3;
constexpr Colour kBarColour = Colour::hex(0x52381f, 170);

class Content : public Node {
public:
    Content() {
        setCascadeOpacity(true);
        setCascadeColour(true);
    }

protected:
    Ref<Node> cloneSelf() const override { return make<Content>(*this); }
};

}  // namespace

ScrollView::ScrollView(Size size, Axis axis) : Panel(size), axis_(axis) {
    setTouchEnabled(true);
    setClips(true);
    setAnimated(true);
    content();
}

// --- Content ---

Node& ScrollView::content() {
    if (!content_ || content_->parent() != this) {
        // content_ must be set before placeContent, which calls content() again. Node::add is
        // named because this class's own add would put the node inside the content.
        content_ = &Node::add<Content>();
        placeContent();
    }
    return *content_;
}

void ScrollView::cloned() {
    Panel::cloned();
    motion_ = Motion::Still;
    held_ = false;
    // The copied pointer still refers to the pattern's content; the copy's own is found among its
    // children by type.
    content_.reset();
    for (const auto& child : children()) {
        if (dynamic_cast<Content*>(child.get())) content_ = child;
    }
}

Size ScrollView::innerSize() const {
    return {std::max(innerSize_.width, width()), std::max(innerSize_.height, height())};
}

void ScrollView::setInnerSize(Size size) {
    innerSize_ = size;
    // A drag or fling may be beyond an end and must not be snapped back here.
    if (motion_ == Motion::Still) offset_ = clamped(offset_);
    placeContent();
}

void ScrollView::setAxis(Axis axis) {
    axis_ = axis;
    offset_ = 0;
    arrange(true);
    placeContent();
}

void ScrollView::resized() {
    Panel::resized();
    arrange(true);
    // The same size is set again because a new view size changes the furthest offset.
    setInnerSize(innerSize_);
}

void ScrollView::placeContent() {
    const Size inner = innerSize();
    // y runs upward, so a content of 1000 in a view of 400 starts at -600 to align the tops; a
    // growing offset raises it.
    const Vec2 atStart{0, height() - inner.height};
    content().setSize(inner);
    content().setPosition(atStart + (axis_ == Axis::Vertical ? Vec2{0, offset_} : Vec2{-offset_, 0}));
}

// --- Position ---

double ScrollView::maxOffset() const {
    const double beyond = (axis_ == Axis::Vertical ? innerSize().height : innerSize().width) - viewLength();
    // Half a unit or less counts as rounding, not as something to scroll.
    return beyond > 0.5 ? beyond : 0;
}

void ScrollView::setOffset(double offset) {
    if (std::exchange(offset_, offset) == offset) return;
    placeContent();
    movedHandler_();
}

void ScrollView::scrollTo(double offset, double seconds, bool slowsDown) {
    // Handlers called below may remove the view, so it is kept alive until the return.
    const Ref<ScrollView> pinned = pin(this);
    arrange(false);
    if (seconds > 0) {
        glide_ = {offset_, clamped(offset), seconds, 0, slowsDown};
        motion_ = Motion::Gliding;
        return;
    }
    // A jump during a drag leaves the drag going.
    if (motion_ != Motion::Dragged) comeToRest();
    setOffset(clamped(offset));
    // Keeps the jump out of the finger's measured speed.
    offsetLastTick_ = offset_;
}

void ScrollView::scrollToPercent(double percent, double seconds, bool slowsDown) {
    arrange(false);
    scrollTo(maxOffset() * percent / 100, seconds, slowsDown);
}

void ScrollView::step(double offset) {
    if (offset == offset_) return;
    barSecondsLeft_ = kBarSeconds;
    setOffset(offset);
    scrollingHandler_();
}

void ScrollView::comeToRest() {
    // The state is already Still when the handler runs, so the handler may start another scroll.
    if (std::exchange(motion_, Motion::Still) != Motion::Still) endedHandler_();
}

// --- Dragging ---

double ScrollView::along(Vec2 from, Vec2 to) const {
    const Vec2 moved = toLocal(to) - toLocal(from);
    return axis_ == Axis::Vertical ? moved.y : -moved.x;
}

bool ScrollView::startsDrag(const Touch& touch) const {
    for (const Node* above = parent(); above; above = above->parent()) {
        const auto* outer = dynamic_cast<const ScrollView*>(above);
        if (outer && outer->motion_ == Motion::Dragged) return false;
    }
    const double lengthwise = std::abs(along(touch.start, touch.position));
    const double travelled = toLocal(touch.start).distanceTo(toLocal(touch.position));
    // The drag must run mostly along the axis: 20 along and 15 across travels 25, and 20 exceeds
    // 17.5; with 25 across it would fail.
    return maxOffset() > 0 && lengthwise > kDragSlop && lengthwise > travelled * 0.7;
}

bool ScrollView::scrollByTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        held_ = tappable();
        dragged_ = false;
        // A finger put down on a fling stops it; the next coast step then rests or springs back.
        if (held_ && motion_ == Motion::Coasting) speed_ = 0;
        return false;
    }
    if (phase != TouchPhase::Moved) {
        letGo();
        return dragged_;
    }
    if (held_ && motion_ != Motion::Dragged && startsDrag(touch)) {
        motion_ = Motion::Dragged;
        // A timed scroll may have taken over in the middle of this drag.
        finger_ = dragged_ ? touch.previous : touch.start;
        offsetLastTick_ = offset_;
        speed_ = 0;
    }
    if (motion_ != Motion::Dragged) return false;
    dragged_ = true;
    drag(touch.position);
    return true;
}

void ScrollView::drag(Vec2 finger) {
    const double wanted = offset_ + along(std::exchange(finger_, finger), finger);
    if (!bounces_) return step(clamped(wanted));
    // Only what the drag adds to the way beyond an end is resisted.
    const double beyond = wanted - clamped(wanted), beyondBefore = offset_ - clamped(offset_);
    const bool further = std::abs(beyond) > std::abs(beyondBefore);
    // Pulling 10 past the start from offset 0 gives -4. Moving back towards the end is not
    // resisted.
    step(further ? wanted - (beyond - beyondBefore) * (1 - kOverdragGive) : wanted);
}

void ScrollView::letGo() {
    held_ = false;
    // If a timed scroll has taken over, the finger's speed is ignored.
    if (motion_ == Motion::Dragged) released(std::clamp(speed_, -kTopSpeed, kTopSpeed));
}

void ScrollView::released(double speed) {
    motion_ = Motion::Coasting;
    speed_ = speed;
}

double ScrollView::wheelStep() const {
    return kWheelStep;
}

bool ScrollView::scrollByWheel(Vec2 notches) {
    if (!tappable() || maxOffset() == 0 || motion_ == Motion::Dragged) return false;
    const double turned = axis_ == Axis::Vertical ? -notches.y : notches.x - notches.y;
    // Notches add to the target of a running glide, so two quick ones from 0 aim at 130 and then
    // 260 instead of losing the distance still to go.
    scrollTo((motion_ == Motion::Gliding ? glide_.to : offset_) + turned * wheelStep(), kWheelSeconds);
    return true;
}

// --- Moving by itself ---

void ScrollView::animate(double seconds) {
    // Brings the inner size up to date before any motion is clamped against it.
    arrange(false);
    barSecondsLeft_ = std::max(0.0, barSecondsLeft_ - seconds);
    // The widget that was passing the touch on may have been removed under the finger.
    if (held_ && !stage().touches().down()) letGo();
    if (motion_ == Motion::Dragged && seconds > 0)
        speed_ += ((offset_ - std::exchange(offsetLastTick_, offset_)) / seconds - speed_) * kSpeedSmoothing;
    // Coasting comes first, so a spring back that it starts takes its first step in this tick.
    if (motion_ == Motion::Coasting) coast(seconds);
    if (motion_ == Motion::Gliding) glide(seconds);
}

void ScrollView::coast(double seconds) {
    const bool beyond = offset_ != clamped(offset_);
    // The exponential makes the slowing depend on time passed, not on the number of ticks.
    speed_ *= std::exp(-(beyond ? kBrakingBeyondEnd : kFriction) * seconds);
    const double next = offset_ + speed_ * seconds;
    // scrollTo clamps its target, so passing the present offset of -30 glides back to 0.
    if (std::abs(speed_) < kRestSpeed) return beyond ? scrollTo(offset_, kSpringBackSeconds) : comeToRest();
    if (!bounces_ && next != clamped(next)) speed_ = 0;
    step(bounces_ ? next : clamped(next));
}

void ScrollView::glide(double seconds) {
    glide_.elapsed += seconds;
    // The target is clamped again, since the content may have shrunk on the way.
    const double done = glide_.elapsed / glide_.seconds, to = clamped(glide_.to);
    // The tolerance absorbs rounding in the summed ticks. When slowing down, half the time covers
    // 0.875 of the way.
    if (done < 1 - 1e-9) return step(std::lerp(glide_.from, to, glide_.slowsDown ? 1 - std::pow(1 - done, 3) : done));
    step(to);
    // A handler may have sent it on its way again.
    if (glide_.elapsed > 0) comeToRest();
}

// --- Look ---

void ScrollView::drawContents(DrawList& list, const Paint& own, const Paint& forChildren) {
    Panel::drawContents(list, own, forChildren);
    if (showsBar_ && barSecondsLeft_ > 0 && maxOffset() > 0) drawBar(list, own);
}

void ScrollView::drawBar(DrawList& list, Paint paint) const {
    // The bar takes the view's share of the content: a view of 400 with 600 beyond gives 160, and
    // the bar's start runs from 0 to 240.
    const double view = viewLength(), length = std::max(kShortestBar, view * view / (view + maxOffset()));
    const double start = (view - length) * offset_ / maxOffset();
    const double fade = std::min(1.0, barSecondsLeft_ / kBarFadeSeconds);
    paint.colour = paint.colour * kBarColour.withAlpha(static_cast<uint8_t>(kBarColour.a * fade));
    list.fill(axis_ == Axis::Vertical ? Rect{width() - kBarThickness, view - start - length, kBarThickness, length}
                                      : Rect{start, 0, length, kBarThickness},
              paint);
}

}  // namespace tess
