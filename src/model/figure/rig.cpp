/*
 * Builds the node tree of a figure, stacked by depth, and changes those of its parts that belong
 * together. The constructor reads size, team, name and quality from the figure once and keeps no
 * link to it, so later changes have to be set on the nodes themselves. The body arrives separately
 * through setBody and may be missing, so the methods that touch it check first.
 */
#include "model/figure/rig.h"

#include "data/constants/screen.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "widgets/icons.h"

namespace tess {
namespace {

// From back to front.
enum Depth {
    kShadow = -10,
    kBackStates = -5,
    kRing = -1,
    // Both bars lie below kBody, so the body covers them where they meet.
    kHpBar = 10,
    kCastBar = 12,
    kBody = 30,
    kStates = 50,
    kName = 100,
    kEffects = 500
};
// Depths inside a bar, not on the rig: the value covers the trail, which shows only where it is
// longer.
constexpr int kTrailZ = 20, kValueZ = 30;
constexpr double kShadowWidth = 80;
constexpr Colour kEnemyName{255, 0, 0};

template <class T = Node, class... Args>
Ref<T> addPart(Node& parent, int depth, Args&&... args) {
    const Ref<T> part = make<T>(std::forward<Args>(args)...);
    parent.addChild(part, depth);
    return part;
}

Ref<Sprite> addHidden(Node& parent, int depth, std::string_view picture) {
    const auto sprite = addPart<Sprite>(parent, depth, picture);
    sprite->setVisible(false);
    return sprite;
}

Ref<FillSprite> addFill(Node& ground, int depth, std::string_view picture) {
    const auto fill = addPart<FillSprite>(ground, depth, picture);
    fill->setAnchor({0, 0});
    return fill;
}

// Heavier than other labels, since it has to be read against painted scenery.
TextStyle nameStyle(const _character& figure) {
    return {.size = LABEL_TTFCONFIG.size,
            .colour = NAMECOLORS(figure.getQuality()),
            .outline = LABEL_TTFCONFIG.outline + 2.0,
            .bold = true,
            .font = LABEL_TTFCONFIG.file};
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. The
// header must therefore keep hpbarbg ahead of its icon and fills, skillbarbg ahead of
// skillbar_move, and labels ahead of nameLabel.
FigureRig::FigureRig(const _character& figure)
    : battleShowLayer(addPart(*this, kEffects)),
      stateShowLayer(addPart(*this, kStates)),
      backStateShowLayer(addPart(*this, kBackStates)),
      shadowbg(addPart<Sprite>(*this, kShadow, "battleImg/shadow.png")),
      selectImg(addHidden(*this, kRing, "units_select.png")),
      hpbarbg(addHidden(*this, kHpBar, "battleImg/bloodbg.png")),
      eimg(addPart<Sprite>(*hpbarbg, 0, GetETypeIcon(figure.getEtype()))),
      hpbar(addFill(*hpbarbg, kValueZ, figure.isPlayerTeam() ? "battleImg/bloodself.png" : "battleImg/bloodenemy.png")),
      hpbar_move(addFill(*hpbarbg, kTrailZ, "battleImg/bloodactive.png")),
      skillbarbg(addHidden(*this, kCastBar, "battleImg/bloodbg.png")),
      skillbar_move(addFill(*skillbarbg, kTrailZ, "battleImg/bloodactive.png")),
      labels(addPart(*this, kName)),
      nameLabel(addPart<Text>(*labels, 0, figure.getName(), nameStyle(figure))) {
    setScale(kScale);
    shadowbg->setPosition(0, 5);
    // A figure 120 wide stretches the shadow to 1.5.
    shadowbg->setScaleX(figure.getWidth() / kShadowWidth);
    hpbarbg->setScaleX(figure.getWidth() / Hero_Normal_Standwidth);
    eimg->setScale(0.35);
    eimg->setPosition(-0.13 * hpbarbg->width(), 5);
    skillbarbg->setPosition(0, figure.getHeight() + 35);
    nameLabel->setAnchor({0.5, 0.5});
    nameLabel->setPosition(0, figure.getNameLableHeight());
    // Replaces the quality colour that nameStyle has just given.
    if (figure.isEnemyTeam()) nameLabel->setColour(kEnemyName);
    fillHpBars();
}

void FigureRig::setBody(Ref<Skeleton> skeleton, Ref<AvatarManager> dresser) {
    // The old body has to leave the tree before the member is overwritten, or it would stay on the
    // rig beside the new one.
    if (armature) armature->removeFromParent();
    armature = std::move(skeleton);
    avatarManager = std::move(dresser);
    if (armature) addChild(armature, kBody);
}

void FigureRig::stopFades() {
    stopActions(kFadeTag);
    stopActions(kShowAgainTag);
}

void FigureRig::setBodyOpacity(int opacity) {
    if (armature) armature->setOpacity(opacity);
}

void FigureRig::showNameAndShadow(bool shown) {
    if (nameLabel) nameLabel->setVisible(shown);
    shadowbg->setVisible(shown);
    if (!shown) return;
    // A story may have faded it away.
    shadowbg->stopAllActions();
    // Set after the actions are stopped, since a fade still running would change it again.
    shadowbg->setOpacity(255);
}

void FigureRig::fillHpBars() {
    for (const auto& bar : {hpbar, hpbar_move}) {
        // A bar still moving toward an earlier value would otherwise drift away from full again.
        bar->stopAllActions();
        bar->setPercent(100);
    }
}

}  // namespace tess
