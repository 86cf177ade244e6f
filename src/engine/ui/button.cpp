/*
 * Draws a picture chosen by the button's state with a title over it. The title is not a child, so
 * the button itself places it on each change of size or offset and draws it after the picture.
 */
#include "engine/ui/button.h"

namespace tess {
namespace {

constexpr Colour kPushed{205, 205, 205};
// The title keeps this far from the sides, or this share of the width on a small button.
constexpr double kTitleMargin = 20, kTitleMarginShare = 0.08;

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view dimmed)
    : title_({}, TextStyle{.size = 34, .outline = 2}) {
    setTouchEnabled(true);
    title_.setAlign(HAlign::Centre);
    setPicture(normal);
    setPressedPicture(pressed);
    setDimmedPicture(dimmed);
}

void Button::setPicture(std::string_view name) {
    normal_ = pictures().get(name);
    offerSize(normal_.size());
}

void Button::setTitle(std::string_view title) {
    title_.setText(title);
}

void Button::setTitleOffset(Vec2 offset) {
    titleOffset_ = offset;
    placeTitle();
}

void Button::resized() {
    Widget::resized();
    placeTitle();
}

void Button::placeTitle() {
    // A width of 300 leaves 260 for the title, and one of 100 leaves 84; the margin stops growing
    // at 250.
    title_.setMaxWidth(width() - 2 * std::min(kTitleMargin, width() * kTitleMarginShare));
    title_.setPosition(size().centre() + titleOffset_);
}

Colour Button::stateTint() const {
    // The tint stands in for a missing picture, so a state that has its own is not darkened too.
    if (!bright()) return dimmed_ ? kWhite : Widget::stateTint();
    return (pressed() || selected()) && !pressed_ ? kPushed : kWhite;
}

void Button::draw(DrawList& list, const Paint& paint) {
    const Picture& forState = !bright() ? dimmed_ : pressed() || selected() ? pressed_ : normal_;
    list.picture(forState ? forState : normal_, {0, 0, width(), height()}, paint);
    title_.drawTree(list, paint);
}

}  // namespace tess
