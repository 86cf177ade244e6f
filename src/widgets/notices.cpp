#include "widgets/notices.h"

#include <algorithm>
#include <vector>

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

// A notice that is still up, and where it comes to rest in its parent once it has risen.
struct LiveNotice {
    Weak<Node> notice;
    double restingY = 0;
};
std::vector<LiveNotice> liveNotices;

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

Rect groundNow(const Node& notice) {
    return notice.parent()->worldTransform().inverse().bounds(notice.at("Image_Bg").worldBounds());
}

// Lifts a rectangle until it clears every one of those taken.
double liftClear(Rect place, const std::vector<Rect>& taken) {
    double lift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : taken) {
            if (!other.overlaps(place)) continue;
            const double step = other.top() + kStackGap - place.y;
            place.y += step;
            lift += step;
            moved = true;
        }
    }
    return lift;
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
        const double lift = liftClear(resting, taken);
        other->restingY += lift;
        resting.y += lift;
        notice.stopActions(kRiseTag);
        notice.setY(other->restingY);
        taken.push_back(resting);
    }
}

// The hole of a guide shows what is to be tapped, so a notice moves up or down out of it, whichever is the shorter way
// that stays on the screen; it is looked at every tick, as notices rise and guides come and go.
void keepClearOfGuide(Node& notice) {
    constexpr double kGap = 12;
    const auto hole = shownGuideHole();
    if (!hole || !notice.parent()) return;
    const Rect ground = notice.at("Image_Bg").worldBounds();
    if (!ground.overlaps(*hole)) return;
    const double up = hole->top() + kGap - ground.y, down = hole->y - kGap - ground.top();
    const bool upFits = ground.top() + up <= VisibleSize.height, downFits = ground.y + down >= 0;
    const double by = upFits && (!downFits || up <= -down) ? up : down;
    Node& parent = *notice.parent();
    const double before = notice.y();
    notice.setPosition(parent.toLocal(parent.toWorld(notice.position()) + Vec2{0, by}));
    // Where it comes to rest moves with it, so that the others still make room for it.
    for (LiveNotice& live : liveNotices) {
        if (live.notice.get() == &notice) live.restingY += notice.y() - before;
    }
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
    makeRoomFor(notice, position.y + timing.rise);
    liveNotices.push_back({&notice, position.y + timing.rise});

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
    notice.run(act::forever(act::call([&notice] { keepClearOfGuide(notice); })));
}

void ShowSystemInfo(std::string_view text) {
    if (Panel_System) ShowNoticeTip(NowRunScene.get(), VisibleSize.centre(), text, kUsualNotice);
}

}  // namespace tess
