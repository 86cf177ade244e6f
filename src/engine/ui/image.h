#pragma once

#include "engine/draw/texture.h"
#include "engine/ui/widget.h"

namespace tess {

// A picture that can take touches. Once it has been given a size, every picture is stretched or nine-sliced to it.
class Image : public Widget {
public:
    Image() = default;
    // A sheet frame or a file.
    explicit Image(std::string_view name) { setPicture(name); }

    const Picture& picture() const { return picture_; }
    // Empty for a picture that did not come by name.
    const std::string& pictureName() const { return pictureName_; }
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    // Overrides the borders that came with the picture.
    void setSlice(Insets slice) { picture_.slice = slice; }
    // Takes the size of this picture, and of those to come, again.
    void usePictureSize();
    // Shows the picture undistorted, as large as fits, in the middle of its rectangle.
    void setKeepsAspect(bool keeps) { keepsAspect_ = keeps; }
    // Mirrors the picture within its rectangle, leaving the children alone.
    void setFlipped(bool x, bool y = false) { mirror_ = {x ? -1.0 : 1.0, y ? -1.0 : 1.0}; }

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<Image>(*this); }

private:
    Picture picture_;
    std::string pictureName_;
    Vec2 mirror_{1, 1};
    bool keepsAspect_ = false;
};

}  // namespace tess
