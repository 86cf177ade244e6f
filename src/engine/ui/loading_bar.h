#pragma once

#include "engine/draw/texture.h"
#include "engine/ui/widget.h"

namespace tess {

// A picture of which a percentage shows: cut off or, if it is nine-sliced, shortened with both its ends.
class LoadingBar : public Widget {
public:
    // The way in which the part that shows grows.
    enum class Direction { Rightward, Leftward, Upward, Downward };

    explicit LoadingBar(std::string_view picture = {}) { setPicture(picture); }

    const Picture& picture() const { return picture_; }
    void setPicture(std::string_view name);
    void setDirection(Direction direction) { direction_ = direction; }
    // 0 to 100 (as it starts).
    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent > 0 ? std::min(percent, 100.0) : 0; }

    std::string shownText() const override;

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<LoadingBar>(*this); }

private:
    Picture picture_;
    Direction direction_ = Direction::Rightward;
    double percent_ = 100;
};

}  // namespace tess
