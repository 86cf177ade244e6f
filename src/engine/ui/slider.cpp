/*
 * Turns a finger's place on the track into a percentage, and the percentage into a picture.
 * touched() measures along the longer side, setPercent() clamps the result to the limits, and
 * draw() places the fill and the thumb afresh from percent_.
 */
#include "engine/ui/slider.h"

#include "engine/draw/draw_list.h"

namespace tess {
namespace {

// A track is thinner than a finger.
constexpr double kTouchMargin = 28;

}  // namespace

Slider::Slider() {
    setTouchEnabled(true);
    setTouchMargin(kTouchMargin);
    fill_.setAnchor({0, 0});
}

void Slider::setPictures(std::string_view track, std::string_view fill, std::string_view thumb) {
    track_ = pictures().get(track);
    thumb_ = pictures().get(thumb);
    fill_.setPicture(fill);
    offerSize(track_.size());
}

void Slider::setPercent(double percent) {
    // NaN, as from 0 / 0 on a slider without a size, fails the comparison and becomes lowest_.
    percent_ = percent > lowest_ ? std::min(percent, highest_) : lowest_;
}

void Slider::setLimits(double lowest, double highest) {
    lowest_ = lowest;
    highest_ = highest;
    setPercent(percent_);
}

std::string Slider::shownText() const {
    return fmt::format("{:.0f}%", percent_);
}

void Slider::touched(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
    const Vec2 point = toLocal(touch.position);
    // On a slider 200 high, a touch at y 150 gives 25, since the top counts as 0.
    setPercent(100 * (upright() ? 1 - point.y / height() : point.x / width()));
    changeHandler_(percent_);
}

void Slider::draw(DrawList& list, const Paint& paint) {
    list.picture(track_, {0, 0, width(), height()}, paint);
    // A fill whose picture is thinner than the track's lies that far inside it.
    const double inset = track_ ? std::max(0.0, track_.area.height - fill_.picture().area.height) / 2 : 0;
    // A track 20 high with a fill 12 high gives an inset of 4 on every side.
    fill_.setPosition(inset, inset);
    fill_.setSize({width() - 2 * inset, height() - 2 * inset});
    fill_.setDirection(upright() ? LoadingBar::Direction::Downward : LoadingBar::Direction::Rightward);
    fill_.setPercent(percent_);
    fill_.drawTree(list, paint);

    // Measured over the whole widget as in touched(), not over the inset fill, so the thumb
    // follows the finger.
    const double share = percent_ / 100;
    list.picture(thumb_, centredOn(size().at(upright() ? Vec2{0.5, 1 - share} : Vec2{share, 0.5}), thumb_.size()),
                 paint);
}

}  // namespace tess
