/*
 * Gives each page the view's size before the list measures it, and replaces the free fling with a
 * timed scroll to a whole page.
 */
#include "engine/ui/page_view.h"

namespace tess {
namespace {

// A flick faster than this turns the page however short it was.
constexpr double kFlickSpeed = 400;
constexpr double kSettleSeconds = 0.3;

}  // namespace

PageView::PageView(Size size) : ListView(size, Axis::Horizontal) {
    setScrollBar(false);
}

int PageView::page() const {
    // At offset 500 in a view 800 long, 0.625 rounds to page 1.
    return viewLength() > 0 ? static_cast<int>(std::lround(std::clamp(offset(), 0.0, maxOffset()) / viewLength())) : 0;
}

void PageView::arrange(bool force) {
    for (const auto& page : content().children()) page->setSize(size());
    ListView::arrange(force);
}

void PageView::released(double speed) {
    const double pages = offset() / viewLength();
    const double target = speed > kFlickSpeed ? std::ceil(pages) : speed < -kFlickSpeed ? std::floor(pages) : page();
    scrollTo(target * viewLength(), kSettleSeconds);
}

void PageView::animate(double seconds) {
    ListView::animate(seconds);
    // The new page is stored before the handler runs, so each change is announced once.
    if (std::exchange(announcedPage_, page()) != page()) turnHandler_(page());
}

void PageView::resized() {
    ListView::resized();
    // The old offset belonged to the old page length.
    scrollToPage(announcedPage_, 0);
}

}  // namespace tess
