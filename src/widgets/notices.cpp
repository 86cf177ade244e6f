#include "widgets/notices.h"

#include <algorithm>
#include <memory>

#include "base/keeping_clear.h"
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

Rect screenRect() {
    return {0, 0, VisibleSize.width, VisibleSize.height};
}

// Moves a notice, which stands `nudge` away from its own place, to the nearest place to that which lies wholly on the
// screen; says how far away that is.
Vec2 keepOnScreen(Node& notice, Vec2 nudge) {
    Node& parent = *notice.parent();
    const Vec2 own = notice.position() - nudge;
    const Vec2 back = parent.toWorld(own) - parent.toWorld(notice.position());
    Rect ground = notice.at("Image_Bg").worldBounds();
    ground.x += back.x;
    ground.y += back.y;
    const Vec2 by = shortestMoveClear(ground, screenRect(), {}).value_or(Vec2{});
    const Vec2 fresh = parent.toLocal(parent.toWorld(own) + by) - own;
    notice.setPosition(own + fresh);
    return fresh;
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

    const auto leave = [&notice, parentWasHidden] {
        if (parentWasHidden) notice.parent()->setVisible(false);
        notice.removeFromParent();
    };
    const double delay = timing.delay.value_or(0);
    notice.run({act::delay(delay), act::fadeIn(kFadeSeconds)});
    notice.run({act::delay(delay + kFadeSeconds), act::moveBy(timing.riseTime, {0, timing.rise})});
    if (timing.delay == 0.0) {
        onClick(notice, "Image_Bg", leave);
    } else {
        notice.run({act::delay(delay + kFadeSeconds + timing.riseTime + timing.hold), act::call(leave)});
    }
    // One that would show only in part, at the edge of the screen or rising past it, is kept wholly on it. One about a
    // place out of sight is left there.
    if (!notice.at("Image_Bg").worldBounds().overlaps(screenRect())) return;
    // After the rise in each tick. Each round of the action starts from a copy of its step, so the nudge lives outside.
    const auto nudge = std::make_shared<Vec2>(keepOnScreen(notice, {}));
    notice.run(act::forever(act::call([&notice, nudge] { *nudge = keepOnScreen(notice, *nudge); })));
}

void ShowSystemInfo(std::string_view text) {
    if (Panel_System) ShowNoticeTip(NowRunScene.get(), VisibleSize.centre(), text, kUsualNotice);
}

}  // namespace tess
