#include "screens/map/global_notices.h"

#include "engine/ui/rich_text.h"
#include "widgets/rich_text.h"

namespace tess {
namespace {

constexpr Size kLine{1000, 64};
constexpr double kFontSize = 30, kCrossingSeconds = 12, kFadeSeconds = 0.1;
constexpr int kMostRepeats = 100;

}  // namespace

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
