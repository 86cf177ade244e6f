#include "widgets/guides.h"

#include "base/keeping_clear.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/tables.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tess {
namespace {

constexpr uint8_t kDarkness = 150;
constexpr Size kGirlSize{340, 400};
// The round hole's size, in screen units; one laid over a control is wider than it by this on each side, which is
// enough for its round ends to take in the control's corners too.
constexpr double kRoundHole = 170, kHoleMargin = 30;
// How far the hand swings, and how far its middle stands from the hole's edge when it points from beside it: near
// enough for the fingertip to reach over the ring.
constexpr double kSwing = 22, kHandReach = 60;
// Between the text box and what it keeps clear of.
constexpr double kTextGap = 12;

Size holeBox(Size laidOpen) {
    if (laidOpen == Size{}) return {kRoundHole, kRoundHole};
    return {std::max(kRoundHole, laidOpen.width + 2 * kHoleMargin),
            std::max(kRoundHole, laidOpen.height + 2 * kHoleMargin)};
}

// The stencil is a round picture, whose quarters stay round when it is stretched to a longer hole.
Ref<Node> darknessAround(Vec2 point, Size box) {
    const auto hole = make<Image>("battleImg/mask_cd.png");
    if (hole->picture()) {
        hole->picture().texture->setNearest(true);
        const double half = hole->picture().size().width / 2 - 1;
        hole->setSlice({half, half, half, half});
    }
    hole->setAnchor({0.5, 0.5});
    hole->setSize(box);
    hole->setPosition(point);
    const auto darkness = make<StencilClip>(hole, true);
    darkness->setAlphaThreshold(0);
    darkness->add<ColourLayer>(kBlack.withAlpha(kDarkness));
    return darkness;
}

// The turning ring of a round hole, or a still one around a longer hole.
void ringHole(Node& touchArea, Size box) {
    Node& turning = touchArea.at("Image_Ring");
    auto& still = touchArea.at<Image>("Image_Edge");
    const bool round = box.width == box.height;
    turning.setVisible(round);
    still.setVisible(!round);
    if (round || !still.picture()) return;
    const Size picture = still.picture().size();
    const double half = picture.width / 2 - 1;
    still.setSlice({half, half, half, half});
    still.setAnchor({0.5, 0.5});
    still.setSize({box.width + picture.width - kRoundHole, box.height + picture.height - kRoundHole});
    still.setPosition(box.centre());
}

void showGirl(Node& holder) {
    holder.removeAllChildren();
    auto& girl = holder.add<Image>("HeroImg/14.png");
    girl.setAnchor({0.5, 0});
    if (girl.picture()) girl.setScale(std::min(kGirlSize.width / girl.width(), kGirlSize.height / girl.height()));
}

Rect grown(Rect rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// The box, with the girl who stands on it, keeps off the hole, the hand at either end of its swing and the target.
void keepClear(Node& textBox, const Node& touchArea, const Node& hand, const std::optional<Rect>& target) {
    const Node& girl = textBox.at("Node_Girl");
    Rect words = textBox.worldBounds();
    for (const auto& picture : girl.children()) words = words.united(picture->worldBounds());
    std::vector<Rect> taken{touchArea.worldBounds(), grown(hand.worldBounds(), kSwing)};
    if (target) taken.push_back(*target);
    const Rect screen{0, 0, VisibleSize.width, VisibleSize.height};
    auto by = shortestMoveClear(words, screen, taken, kTextGap);
    if (!by) by = shortestMoveClear(words, screen, {});
    if (by) textBox.setPosition(textBox.position() + *by);
}

void beckon(Node& hand) {
    const auto swing = [](double by) { return act::moveBy(0.4, {0, by}).eased(ease::sineInOut); };
    if (!hand.hasActions()) hand.run(act::forever(act::sequence({swing(22), swing(-22)})));
}

}  // namespace

bool NeedShowGuide() {
    return GetSystemPar("ShowGuide") == 1.0;
}

bool HasFinishGuide(int step) {
    return step <= guideProgress().step();
}

void FinishGuide(int step) {
    UnShowGuide();
    guideProgress().finish(step);
}

void CreateGuide(Guide guide) {
    if (!Panel_System) return;
    Node& overlay = Panel_System->at("Panel_Guide");
    overlay.setVisible(true);
    // One offered again while it shows replaces itself, so the darkness never doubles.
    const Size box = holeBox(guide.holeSize);
    Node& mask = overlay.at("Panel_Mask");
    mask.removeAllChildren();
    mask.addChild(darknessAround(VisibleSize.at(guide.hole), box));

    auto& touchArea = overlay.at<Widget>("Panel_Touch");
    touchArea.setSize(box);
    touchArea.setPosition(VisibleSize.at(guide.hole));
    touchArea.onTap(std::move(guide.onTap));
    ringHole(touchArea, box);

    Node& arrow = overlay.at("Image_Arrow");
    arrow.setRotation(guide.arrowRotation);
    arrow.setPosition(VisibleSize.at(guide.arrow));
    Node& hand = arrow.at("Image_Hand");
    beckon(hand);

    Node& textBox = overlay.at("Image_Bg");
    textBox.setPosition(VisibleSize.at(guide.textBox));
    showGirl(overlay.at("Node_Girl"));
    overlay.at<Text>("Text_Info").setText(guide.text);
    keepClear(textBox, touchArea, hand, guide.target);
}

void UnShowGuide() {
    if (!Panel_System) return;
    Node& overlay = Panel_System->at("Panel_Guide");
    overlay.at("Panel_Mask").removeAllChildren();
    overlay.setVisible(false);
}

std::optional<Rect> shownGuideHole() {
    if (!Panel_System) return std::nullopt;
    const Node& overlay = Panel_System->at("Panel_Guide");
    if (!overlay.showing()) return std::nullopt;
    return overlay.at("Panel_Touch").worldBounds();
}

Vec2 screenFraction(Vec2 point) {
    return {point.x / VisibleSize.width, point.y / VisibleSize.height};
}

Vec2 handLeftOf(const Guide& guide) {
    const Vec2 hole = VisibleSize.at(guide.hole);
    return screenFraction({hole.x - holeBox(guide.holeSize).width / 2 - kHandReach, hole.y});
}

GuideProgress& guideProgress() {
    static GuideProgress progress;
    return progress;
}

}  // namespace tess
