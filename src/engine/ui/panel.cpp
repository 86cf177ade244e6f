/*
 * Paints the ground over the panel's whole rectangle, multiplying its colour by the paint's and
 * skipping the fill at zero alpha.
 */
#include "engine/ui/panel.h"

#include "engine/draw/draw_list.h"

namespace tess {

Panel::Panel(Size size) {
    setAnchor({0, 0});
    takeSize(size);
}

void Panel::draw(DrawList& list, const Paint& paint) {
    const Rect whole{0, 0, width(), height()};
    if (groundColour_.a > 0) list.fill(whole, {paint.transform, paint.colour * groundColour_, paint.shader});
    list.picture(groundPicture_, whole, paint);
}

}  // namespace tess
