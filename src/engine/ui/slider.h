#pragma once

#include "engine/ui/loading_bar.h"

namespace tess {

// A thumb on a track. It runs from left to right or, if the slider is taller than wide, from top to bottom.
class Slider : public Widget {
public:
    Slider();
    // The fill covers the track up to the thumb; any of the three may be empty.
    void setPictures(std::string_view track, std::string_view fill, std::string_view thumb);

    double percent() const { return percent_; }
    // Does not call the handler.
    void setPercent(double percent);
    // Keeps the thumb between these percentages of the track.
    void setLimits(double lowest, double highest);
    // The player has put the thumb somewhere.
    void onChange(std::function<void(double percent)> handler) { changeHandler_ = std::move(handler); }

    std::string shownText() const override;

protected:
    void touched(TouchPhase phase, const Touch& touch) override;
    bool holdsTouch() const override { return true; }
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<Slider>(*this); }

private:
    bool upright() const { return height() > width(); }

    Picture track_, thumb_;
    LoadingBar fill_;
    Handler<double> changeHandler_;
    double percent_ = 0, lowest_ = 0, highest_ = 100;
};

}  // namespace tess
