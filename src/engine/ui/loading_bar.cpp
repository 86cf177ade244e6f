/*
 * Draws the part of a picture that matches a percentage, working in fractions of the whole until
 * the widget's size and the texture area are applied.
 */
#include "engine/ui/loading_bar.h"

#include "engine/draw/draw_list.h"

namespace tess {
namespace {

// The part that shows, in fractions of the whole.
Rect shownPart(LoadingBar::Direction direction, double share) {
    // A share of 0.25 growing leftward gives {0.75, 0, 0.25, 1}, the right-hand quarter.
    switch (direction) {
        case LoadingBar::Direction::Leftward: return {1 - share, 0, share, 1};
        case LoadingBar::Direction::Upward: return {0, 0, 1, share};
        case LoadingBar::Direction::Downward: return {0, 1 - share, 1, share};
        default: return {0, 0, share, 1};
    }
}

}  // namespace

void LoadingBar::setPicture(std::string_view name) {
    picture_ = pictures().get(name);
    offerSize(picture_.size());
}

std::string LoadingBar::shownText() const {
    return fmt::format("{:.0f}%", percent_);
}

void LoadingBar::draw(DrawList& list, const Paint& paint) {
    if (!picture_ || percent_ == 0) return;
    const Rect part = shownPart(direction_, percent_ / 100), area = picture_.area;
    const Rect where = Transform{width(), 0, 0, height()}.bounds(part);
    if (picture_.sliced()) return list.picture(picture_, where, paint);
    // The negative height turns the part over: its y of 0 falls on area.top(), and 1 falls a whole
    // area height below that value.
    list.region(*picture_.texture, Transform{area.width, 0, 0, -area.height, area.x, area.top()}.bounds(part), where,
                paint);
}

}  // namespace tess
