/*
 * Follows a touch from press to release, offers it to scrolling ancestors on the way, and draws
 * the widget zoomed and tinted for its state. press_ holds where the touch stands, and
 * pressDepth() works out the zoom from the time since it last changed. The size methods keep a
 * size given from outside apart from one taken from the content: once sizeGiven_ is set, offers
 * are ignored.
 */
#include "engine/ui/widget.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

constexpr double kPressSeconds = 0.06;
constexpr Colour kDimmed{155, 155, 160};

}  // namespace

Widget::Widget() {
    setAnchor({0.5, 0.5});
    setCascadeOpacity(true);
}

void Widget::cloned() {
    // The copy has no finger on it, and a depth of 0 keeps it from playing the end of a press.
    press_ = Press::None;
    depthAtChange_ = 0;
}

// --- Touches ---

void Widget::onTap(std::function<void()> handler) {
    // Taking a handler away leaves touches enabled, as something else may need them.
    if (handler) touchEnabled_ = true;
    tapHandler_ = std::move(handler);
}

void Widget::onTouch(std::function<void(TouchPhase, const Touch&)> handler) {
    if (handler) touchEnabled_ = true;
    touchHandler_ = std::move(handler);
}

Claim Widget::touchBegan(const Touch& touch) {
    // The qualified call asks this class's own test, whatever a derived class makes of tappable().
    if (!Widget::tappable() || !reaches(touch.position)) return Claim::None;
    setPress(Press::Inside);
    offerToLists(TouchPhase::Began, touch);
    announce(TouchPhase::Began, touch);
    return swallows_ ? Claim::Swallow : Claim::Share;
}

void Widget::touchContinued(TouchPhase phase, const Touch& touch) {
    // Comes before the test of press_, so that a list goes on scrolling after the widget's own
    // touch was cancelled.
    const bool scrolled = offerToLists(phase, touch);
    if (press_ == Press::None) return;

    const bool inside = holdsTouch() || reaches(touch.position);
    // A release counts as a tap only if the widget is still hit, enabled and showing at that
    // moment.
    if (scrolled || (phase == TouchPhase::Ended && !(inside && Widget::tappable() && showing())))
        phase = TouchPhase::Cancelled;
    setPress(phase != TouchPhase::Moved ? Press::None : inside ? Press::Inside : Press::Outside);
    announce(phase, touch);
    if (phase == TouchPhase::Ended) tapHandler_();
}

bool Widget::offerToLists(TouchPhase phase, const Touch& touch) {
    if (holdsTouch()) return false;
    bool scrolled = false;
    // Each node is pinned while it is asked, since scrolling may run code that removes it.
    for (Ref<Node> node = pin(this); node; node = pin(node->parent())) {
        if (auto* widget = dynamic_cast<Widget*>(node.get()); widget && widget->scrollByTouch(phase, touch)) {
            scrolled = true;
            // A move goes to the innermost list that scrolls by it; the other phases reach every
            // ancestor.
            if (phase == TouchPhase::Moved) break;
        }
    }
    return scrolled;
}

void Widget::announce(TouchPhase phase, const Touch& touch) {
    touched(phase, touch);
    touchHandler_(phase, touch);
}

bool Widget::wheelTurned(Vec2 pointer, Vec2 notches) {
    if (!Widget::tappable() || !reaches(pointer)) return false;
    for (Node* node = this; node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->scrollByWheel(notches)) return true;
    }
    return swallows_;
}

// --- Look ---

void Widget::setPress(Press press) {
    // Must be read before the two fields below change, as it depends on both. A press let go after
    // 0.03 seconds starts back from 0.5 instead of jumping.
    depthAtChange_ = pressDepth();
    pressChangedAt_ = stage().seconds();
    press_ = press;
}

// Read from the stage's steady clock, so that buttons answer while the game is paused.
double Widget::pressDepth() const {
    if (!Stage::exists() || (!pressed() && depthAtChange_ == 0)) return 0;
    const double moved = (stage().seconds() - pressChangedAt_) / kPressSeconds;
    // From 0.5, a released widget is at 0.25 after 0.015 seconds and at rest after 0.03.
    return std::clamp(depthAtChange_ + (pressed() ? moved : -moved), 0.0, 1.0);
}

Colour Widget::stateTint() const {
    return bright_ ? kWhite : kDimmed;
}

void Widget::drawContents(DrawList& list, const Paint& own, const Paint& forChildren) {
    const Colour tint = stateTint();
    const double zoom = pressZoom_ == 0 ? 0 : pressZoom_ * pressDepth();
    if (tint == kWhite && zoom == 0) return Node::drawContents(list, own, forChildren);

    // The shift keeps the centre in place: at a zoom of 0.1, a width of 200 becomes 220 and begins
    // 10 further left.
    const Transform zoomed{1 + zoom, 0, 0, 1 + zoom, -zoom * width() / 2, -zoom * height() / 2};
    const auto changed = [&](Paint paint) {
        paint.transform = paint.transform * zoomed;
        paint.colour = paint.colour * tint;
        return paint;
    };
    Node::drawContents(list, changed(own), changed(forChildren));
}

// --- Size ---

void Widget::fixSize(Size size) {
    setSize(size);
    // Set here too, for a size that equals the present one and so need not reach resized().
    sizeGiven_ = true;
}

void Widget::offerSize(Size size) {
    if (!sizeGiven_) takeSize(size);
}

void Widget::takeSize(Size size) {
    // Lets resized() tell the widget's own change from one made outside.
    takingSize_ = true;
    setSize(size);
    takingSize_ = false;
}

void Widget::resized() {
    if (takingSize_) return;
    sizeGiven_ = true;
    sizeGiven();
}

}  // namespace tess
