#pragma once

namespace tess {

class ListView;
class Slider;

// Each follows the other, the thumb keeping `margin` percent from the ends of its track. The slider rests, dimmed, when
// the whole list shows.
void linkSlider(Slider& slider, ListView& list, double margin = 10);

}  // namespace tess
