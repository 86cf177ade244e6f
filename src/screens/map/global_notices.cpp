#include "screens/map/global_notices.h"

#include <memory>

#include "engine/ui/rich_text.h"
#include "panels/reward_chest.h"
#include "widgets/rich_text.h"

namespace tess {
namespace {

constexpr Size kLine{1000, 64};
constexpr double kFontSize = 30, kCrossingSeconds = 12, kFadeSeconds = 0.1;
constexpr int kMostRepeats = 100;
// Between the bar and what it keeps clear of.
constexpr double kGap = 12;

// How far a box must drop to clear every one of those taken.
double dropClear(Rect box, const std::vector<Rect>& taken) {
    double drop = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : taken) {
            if (!other.overlaps(box)) continue;
            const double step = box.top() - other.y + kGap;
            box.y -= step;
            drop += step;
            moved = true;
        }
    }
    return drop;
}

// Every tick, as chests open and close. `lowered` is how far below its own place the bar stands, in its parent's
// units; its own place is found afresh each time, as a window that changes width moves it along.
void hangClear(Node& bar, Vec2& lowered) {
    if (!bar.parent()) return;
    Node& parent = *bar.parent();
    const Vec2 home = bar.position() + lowered;
    const Vec2 back = parent.toWorld(home) - parent.toWorld(bar.position());
    Rect box = bar.worldBounds();
    box.x += back.x;
    box.y += back.y;
    const double drop = dropClear(box, shownRewardPlaces());
    const Vec2 place = parent.toLocal(parent.toWorld(home) - Vec2{0, drop});
    bar.setPosition(place);
    lowered = home - place;
}

}  // namespace

GlobalNotices::GlobalNotices(Node& bar) : bar_(bar) {
    // Each round of the action starts from a copy of its step, so what it keeps lives outside.
    bar_.run(act::forever(act::call([&bar, lowered = std::make_shared<Vec2>()] { hangClear(bar, *lowered); })));
}

void GlobalNotices::showGlobalNotice(const Value& notices) {
    if (anelGlobalNoticeShow()) return;
    Node& content = bar_.at("Panel_content");
    int lines = 0;
    for (const Value& notice : notices.values()) {
        for (int left = std::min(notice["num"].integer(), kMostRepeats); left > 0; --left) {
            RichText& line = content.addChild(CreateRichText(notice["content"].text(), kFontSize, kLine));
            line.setAlign(HAlign::Left, VAlign::Centre);
            line.setAnchor({0, 0.5});
            line.setPosition(kLine.at({1, 0.5}));
            line.run({act::delay(lines++ * kCrossingSeconds), act::moveBy(kCrossingSeconds, {-2 * kLine.width, 0}),
                      act::fadeOut(kFadeSeconds)});
        }
    }
    if (lines == 0) return;
    bar_.setVisible(true);
    bar_.run({act::delay(lines * kCrossingSeconds + kFadeSeconds),
              act::call([&content] { content.removeAllChildren(); }), act::hide()});
}

}  // namespace tess
