#include "widgets/notices.h"

#include <algorithm>
#include <vector>

#include "base/keeping_clear.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "core/view_base.h"
#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "widgets/buttons.h"
#include "widgets/guides.h"

namespace tess {
namespace {

constexpr int kNoticeZOrder = 900;
constexpr double kFadeSeconds = 0.1;
// The ground is at least this much wider than the text.
constexpr double kGroundMargin = 100;
// Between notices that have had to make room for each other.
constexpr double kStackGap = 6;
constexpr int kRiseTag = 1;

// A notice that is still up, where it comes to rest in its parent once it has risen, and how far it stands, in its
// parent, from where it would be if nothing were in its way. One that showed in part at first is kept on the screen.
struct LiveNotice {
    Weak<Node> notice;
    double restingY = 0;
    Vec2 nudge;
    bool inSight = true;
};
std::vector<LiveNotice> liveNotices;

struct TakenOnParent {
    Weak<Node> parent;
    std::function<std::vector<Rect>()> taken;
};
std::vector<TakenOnParent> takenOnParents;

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

Rect groundNow(const Node& notice) {
    return notice.parent()->worldTransform().inverse().bounds(notice.at("Image_Bg").worldBounds());
}

// The newest keeps the place it was given. Any other on the same parent that it would meet on the way up, or that
// would meet one that has moved, rests at once above them instead, so that none ever covers another.
void makeRoomFor(Node& newest, double restingY) {
    std::erase_if(liveNotices, [](const LiveNotice& live) { return !live.notice || !live.notice->parent(); });
    const auto onItsWay = [](const Node& notice, double rest) {
        Rect ground = groundNow(notice);
        ground.height += std::max(0.0, rest - notice.y());
        return ground;
    };
    std::vector<Rect> taken{onItsWay(newest, restingY)};
    std::vector<LiveNotice*> others;
    for (LiveNotice& live : liveNotices)
        if (live.notice->parent() == newest.parent()) others.push_back(&live);
    std::ranges::sort(others, {}, &LiveNotice::restingY);
    for (LiveNotice* other : others) {
        Node& notice = *other->notice;
        const Rect way = onItsWay(notice, other->restingY);
        if (std::ranges::none_of(taken, [&](const Rect& place) { return place.overlaps(way); })) {
            taken.push_back(way);
            continue;
        }
        Rect resting = groundNow(notice);
        resting.y += other->restingY - notice.y();
        const double lift = riseClear(resting, taken, kStackGap);
        other->restingY += lift;
        resting.y += lift;
        notice.stopActions(kRiseTag);
        notice.setY(other->restingY);
        taken.push_back(resting);
    }
}

// What a notice on this parent keeps out of: the hole of a guide, which shows what is to be tapped, and what the
// parent's screen has asked for.
std::vector<Rect> takenAround(const Node& parent) {
    std::vector<Rect> taken;
    if (const auto hole = shownGuideHole()) taken.push_back(*hole);
    for (const TakenOnParent& entry : takenOnParents) {
        if (entry.parent.get() == &parent) std::ranges::copy(entry.taken(), std::back_inserter(taken));
    }
    return taken;
}

Rect screenRect() {
    return {0, 0, VisibleSize.width, VisibleSize.height};
}

// Moves a notice, which stands `nudge` away from where it would be, to the nearest place to that which lies on the
// screen and clear of what is taken; says how far away that is. One about a place out of sight is left where it is.
Vec2 nudgeClear(Node& notice, Vec2 nudge, bool inSight) {
    constexpr double kGap = 12;
    Node& parent = *notice.parent();
    const Vec2 natural = notice.position() - nudge;
    const Vec2 back = parent.toWorld(natural) - parent.toWorld(notice.position());
    Rect ground = notice.at("Image_Bg").worldBounds();
    ground.x += back.x;
    ground.y += back.y;
    const Rect screen = screenRect();
    std::optional<Vec2> by;
    if (inSight) {
        by = shortestMoveClear(ground, screen, takenAround(parent), kGap);
        if (!by) by = shortestMoveClear(ground, screen, {});
    }
    const Vec2 fresh = parent.toLocal(parent.toWorld(natural) + by.value_or(Vec2{})) - natural;
    notice.setPosition(natural + fresh);
    return fresh;
}

// Every tick, as notices rise and guides and the HUD come and go.
void keepClear(Node& notice) {
    const auto live = std::ranges::find(liveNotices, &notice, [](const LiveNotice& each) { return each.notice.get(); });
    if (live == liveNotices.end() || !notice.parent()) return;
    const Vec2 before = live->nudge;
    live->nudge = nudgeClear(notice, before, live->inSight);
    // Where it comes to rest moves with it, so that the others still make room for it.
    live->restingY += live->nudge.y - before.y;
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
    const bool inSight = notice.at("Image_Bg").worldBounds().overlaps(screenRect());
    const Vec2 nudge = nudgeClear(notice, {}, inSight);
    makeRoomFor(notice, notice.y() + timing.rise);
    liveNotices.push_back({&notice, notice.y() + timing.rise, nudge, inSight});

    const auto leave = [&notice, parentWasHidden] {
        if (parentWasHidden) notice.parent()->setVisible(false);
        notice.removeFromParent();
    };
    const double delay = timing.delay.value_or(0);
    notice.run({act::delay(delay), act::fadeIn(kFadeSeconds)});
    notice.run({act::delay(delay + kFadeSeconds), act::moveBy(timing.riseTime, {0, timing.rise})}, kRiseTag);
    if (timing.delay == 0.0) {
        onClick(notice, "Image_Bg", leave);
    } else {
        notice.run({act::delay(delay + kFadeSeconds + timing.riseTime + timing.hold), act::call(leave)});
    }
    // After the rise in each tick.
    notice.run(act::forever(act::call([&notice] { keepClear(notice); })));
}

void keepNoticesClearOf(Node& parent, std::function<std::vector<Rect>()> taken) {
    std::erase_if(takenOnParents, [](const TakenOnParent& entry) { return !entry.parent; });
    takenOnParents.push_back({&parent, std::move(taken)});
}

void ShowSystemInfo(std::string_view text) {
    if (Panel_System) ShowNoticeTip(NowRunScene.get(), VisibleSize.centre(), text, kUsualNotice);
}

}  // namespace tess
