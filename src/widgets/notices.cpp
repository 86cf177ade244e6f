#include "widgets/notices.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "core/view_base.h"
#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kNoticeZOrder = 900;
constexpr double kFadeSeconds = 0.1;
// The ground is at least this much wider than the text.
constexpr double kGroundMargin = 100;

Ref<Node> makeNotice(std::string_view text) {
    const Ref<Node> notice = GetNodeTree("System/FloatTextInfo.csb");
    auto& label = notice->at<Text>("Text_info");
    label.setMaxWidth(VisibleSize.width - 2 * kGroundMargin);
    label.setText(text);
    Node& ground = notice->at("Image_Bg");
    ground.setSize({std::max(ground.width(), label.width() + kGroundMargin), ground.height()});
    notice->setCascadeOpacity(true);
    notice->setOpacity(0);
    return notice;
}

// One that is about a point of the screen does not run off its sides.
void keepOnScreen(Node& notice) {
    const Rect ground = notice.at("Image_Bg").worldBounds();
    if (ground.centre().x < 0 || ground.centre().x > VisibleSize.width) return;
    notice.setX(notice.x() + std::max(0.0, -ground.x) - std::max(0.0, ground.right() - VisibleSize.width));
}

}  // namespace

void ShowNoticeTip(Node* parent, Vec2 position, std::string_view text, const NoticeTiming& timing) {
    if (!parent) return;
    const bool parentWasHidden = !parent->visible();
    parent->setVisible(true);
    if (GameState == GAME_STATE_MAIN) PlayEffect("SE_P_SOUND");

    Node& notice = parent->addChild(makeNotice(text), kNoticeZOrder);
    notice.setScale(timing.scale);
    notice.setPosition(position);
    keepOnScreen(notice);

    const auto leave = [&notice, parentWasHidden] {
        if (parentWasHidden) notice.parent()->setVisible(false);
        notice.removeFromParent();
    };
    const Action appear = act::sequence({act::delay(timing.delay.value_or(0)), act::fadeIn(kFadeSeconds),
                                         act::moveBy(timing.riseTime, {0, timing.rise})});
    if (timing.delay == 0.0) {
        notice.run(appear);
        onClick(notice, "Image_Bg", leave);
    } else {
        notice.run({appear, act::delay(timing.hold), act::call(leave)});
    }
}

void ShowSystemInfo(std::string_view text) {
    if (Panel_System) ShowNoticeTip(NowRunScene.get(), VisibleSize.centre(), text, kUsualNotice);
}

}  // namespace tess
