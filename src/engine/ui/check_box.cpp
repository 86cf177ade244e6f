/*
 * Shows a box and, while selected, a mark over it; the end of a touch flips the state first and
 * then calls the handler, which therefore sees the new one.
 */
#include "engine/ui/check_box.h"

#include "engine/draw/draw_list.h"

namespace tess {

CheckBox::CheckBox(std::string_view box, std::string_view mark) {
    setTouchEnabled(true);
    setPictures(box, mark);
}

void CheckBox::setPictures(std::string_view box, std::string_view mark) {
    box_ = pictures().get(box);
    mark_ = pictures().get(mark);
    offerSize(box_.size());
}

void CheckBox::touched(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Ended) return;
    setChecked(!checked());
    changeHandler_(checked());
}

void CheckBox::draw(DrawList& list, const Paint& paint) {
    list.picture(box_, {0, 0, width(), height()}, paint);
    // A box 40 high shown at 60 scales the mark by 1.5. An empty picture would divide by zero.
    const double scale = box_.area.empty() ? 1 : height() / box_.area.height;
    if (checked()) list.picture(mark_, centredOn(size().centre(), mark_.size() * scale), paint);
}

}  // namespace tess
