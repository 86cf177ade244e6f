/*
 * Shows one picture, stretched to the widget or fitted inside it, and mirrored if asked.
 */
#include "engine/ui/image.h"

#include "engine/draw/draw_list.h"

namespace tess {

void Image::setPicture(std::string_view name) {
    std::string kept(name);  // `name` may be a view of the present one
    setPicture(pictures().get(kept));
    // Set last, because the other overload clears the name.
    pictureName_ = std::move(kept);
}

void Image::setPicture(Picture picture) {
    picture_ = std::move(picture);
    pictureName_.clear();
    offerSize(picture_.size());
}

void Image::usePictureSize() {
    forgetGivenSize();
    offerSize(picture_.size());
}

void Image::draw(DrawList& list, const Paint& paint) {
    if (!picture_ || picture_.area.empty()) return;
    const Size own = picture_.size();
    // Fitted into 100 by 100, a picture of 200 by 100 is shown at 100 by 50.
    const Size shown = keepsAspect_ ? own * std::min(width() / own.width, height() / own.height) : size();
    Paint centred = paint;
    // The origin moves to the middle, so mirroring flips the picture in place.
    centred.transform = paint.transform * Transform{mirror_.x, 0, 0, mirror_.y, width() / 2, height() / 2};
    list.picture(picture_, centredOn({}, shown), centred);
}

}  // namespace tess
