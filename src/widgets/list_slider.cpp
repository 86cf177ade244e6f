/*
 * Ties a slider and a list together, mapping 0 to 100 percent of the list onto the track between
 * the margins: with a margin of 10 the travel is 80, so a thumb at 30 means 25 percent.
 */
#include "widgets/list_slider.h"

#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"

namespace tess {

void linkSlider(Slider& slider, ListView& list, double margin) {
    const double travel = 100 - 2 * margin;
    list.layOutItems();
    slider.setLimits(margin, margin + travel);
    slider.setPercent(margin);
    slider.setTouchEnabled(list.maxOffset() > 0);
    slider.setBright(list.maxOffset() > 0);
    // Both handlers hold references, so neither widget may be used after the other is gone.
    slider.onChange([&list, margin, travel](double percent) { list.jumpToPercent((percent - margin) / travel * 100); });
    list.onMoved([&slider, &list, margin, travel] { slider.setPercent(margin + travel * list.percent() / 100); });
}

}  // namespace tess
