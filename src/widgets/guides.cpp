#include "widgets/guides.h"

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

Ref<Node> darknessAround(Vec2 point) {
    const auto hole = make<Sprite>("battleImg/mask_cd.png");
    if (hole->picture()) hole->picture().texture->setNearest(true);
    hole->setPosition(point);
    const auto darkness = make<StencilClip>(hole, true);
    darkness->setAlphaThreshold(0);
    darkness->add<ColourLayer>(kBlack.withAlpha(kDarkness));
    return darkness;
}

void showGirl(Node& holder) {
    holder.removeAllChildren();
    auto& girl = holder.add<Image>("HeroImg/14.png");
    girl.setAnchor({0.5, 0});
    if (girl.picture()) girl.setScale(std::min(kGirlSize.width / girl.width(), kGirlSize.height / girl.height()));
}

// A hole that follows a figure may fall anywhere, and the hand stands above it.
void keepClearOf(Node& textBox, Rect hole) {
    constexpr double kHandHeight = 150;
    hole.height += kHandHeight;
    const Rect box = textBox.bounds();
    if (box.overlaps(hole)) textBox.setY(textBox.y() + hole.y + hole.height - box.y);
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
    Node& mask = overlay.at("Panel_Mask");
    mask.removeAllChildren();
    mask.addChild(darknessAround(VisibleSize.at(guide.hole)));

    auto& touchArea = overlay.at<Widget>("Panel_Touch");
    touchArea.setPosition(VisibleSize.at(guide.hole));
    touchArea.onTap(std::move(guide.onTap));

    overlay.at("Image_Bg").setPosition(VisibleSize.at(guide.textBox));
    keepClearOf(overlay.at("Image_Bg"), touchArea.bounds());
    showGirl(overlay.at("Node_Girl"));
    overlay.at<Text>("Text_Info").setText(guide.text);

    Node& arrow = overlay.at("Image_Arrow");
    arrow.setRotation(guide.arrowRotation);
    arrow.setPosition(VisibleSize.at(guide.arrow));
    beckon(arrow.at("Image_Hand"));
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

GuideProgress& guideProgress() {
    static GuideProgress progress;
    return progress;
}

}  // namespace tess
