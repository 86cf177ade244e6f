#pragma once

#include "engine/draw/texture.h"
#include "engine/ui/widget.h"

namespace tess {

// A container, anchored at its bottom left, with an optional ground. To clip, see Node::setClips; to keep
// touches from what lies below, setTouchEnabled(true).
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    // The colour's alpha counts. With both, the picture lies over the colour.
    void setGroundColour(Colour colour) { groundColour_ = colour; }
    void setGroundPicture(std::string_view name) { groundPicture_ = pictures().get(name); }
    void setGroundPicture(Picture picture) { groundPicture_ = std::move(picture); }

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<Panel>(*this); }

private:
    Colour groundColour_ = kBlack.withAlpha(0);
    Picture groundPicture_;
};

}  // namespace tess
