/*
 * Turns a figure into a portrait, a head or a standing model. Heads start from getHeadPic, which
 * takes a soldier's rig or shifts and shrinks the portrait from getCharTexture until the head lies
 * on the origin. getHeadImg then fits that head into a node, and createCircleHeadImg clips it to a
 * circle. The panel functions at the end add the frame and ground of the figure's quality round
 * it. A missing picture is passed on as null, and the head is then left out.
 */
#include "panels/figure_heads.h"

#include "data/strings.h"
#include "data/tables.h"
#include "engine/draw/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/character.h"
#include "model/figure/templates.h"
#include "rules/animation_names.h"
#include "rules/lookups/figures.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

// The second scale replaces the first when a random hero's head goes into a circle.
constexpr double kHeadScale = 0.5, kCircleHeadScale = 0.4;
// The width at which the mask picture counts as unscaled: a circle of 43 halves it.
constexpr double kMaskDiameter = 86;
constexpr double kModelScale = 1.8, kShadowWidth = 40;
constexpr int kStars = 5;

// Where a random hero's portrait lies for its head to show, before scaling; and how it shifts within a circle.
struct HeadOffsets {
    Vec2 square, circle;
};
constexpr HeadOffsets kMaleOffsets{{-349.89, -683.89}, {-30, 20}}, kFemaleOffsets{{-449.89, -723.89}, {-10, 20}};

const HeadOffsets& offsetsOf(const _character& figure) {
    return figure.isFemale() ? kFemaleOffsets : kMaleOffsets;
}

// One layer of the portraits of random heroes. An id of 0 suits any.
struct PortraitPart {
    int id = 0, jobId = 0, faceId = 0, avatarHairId = 0, zOrder = 0;
    std::string sex, file;
    double x = 0, y = 0;
    TESS_ROW(PortraitPart, "normalheroimg", id, jobId, faceId, avatarHairId, zOrder, sex, file, x, y)
};

// Gives null for an unknown picture, so that callers can leave it out instead of adding an empty
// sprite.
Ref<Sprite> spriteOrNull(std::string_view name) {
    const Picture picture = pictures().get(name);
    return picture ? make<Sprite>(picture) : nullptr;
}

// Anchored at the bottom left corner, so that positions and offsets count from there.
Ref<Sprite> fromCorner(std::string_view name) {
    const Ref<Sprite> sprite = spriteOrNull(name);
    if (sprite) sprite->setAnchor({0, 0});
    return sprite;
}

// Stacks every part that suits the figure. The result is not null even when no part fits or has a
// picture: it is then a node without children.
Ref<Node> stackedPortrait(const _character& figure) {
    const AvatarManager* dresser = figure.getAvatarManager();
    // A figure without a dresser has its hair derived from its head image.
    const int hairId = dresser ? dresser->getHair() : GetAvatarHairByHead(figure.look.headImg);
    const auto suits = [](int wanted, int actual) { return wanted <= 0 || wanted == actual; };

    const auto portrait = make<Node>();
    // The layers are children of a plain node, so a fade or tint of the portrait reaches them only
    // by cascading.
    portrait->setCascadeOpacity(true);
    portrait->setCascadeColour(true);
    for (const auto& part : allRows<PortraitPart>()) {
        // The sex has to match exactly, while the ids may be left open in the table. A figure
        // without a face id counts as 0 and so gets only parts that are open to any face.
        const bool fits = part->sex == figure.getSex() && suits(part->jobId, figure.getJobId()) &&
                          suits(part->faceId, figure.look.faceId.value_or(0)) && suits(part->avatarHairId, hairId);
        const Ref<Sprite> layer = fits ? fromCorner(fmt::format("NormalHeroImg/{}.png", part->file)) : nullptr;
        if (!layer) continue;
        layer->setPosition(part->x, part->y);
        layer->setName(fmt::format("imgNode{}", part->id));
        portrait->addChild(layer, part->zOrder);
    }
    return portrait;
}

void setPicture(Node& panel, std::string_view child, std::string_view kind, const std::string& quality) {
    panel.at<Image>(child).setPicture(fmt::format("res/newRes/heroCharge/{}_head_{}.png", kind, lowerCase(quality)));
}

}  // namespace

Ref<Node> getCharTexture(const _character& figure) {
    const std::string& img = figure.getImg();
    // A soldier that uses a hero's look is treated like a painted hero. This test comes before the
    // one on the path, so a figure with a hero id is never stacked from parts.
    if (figure.getHeroId() > 0 || (figure.identity.soldier && figure.look.useHeroId > 0)) return fromCorner(img);
    if (img.find("NormalHeroImg/") != img.npos) return stackedPortrait(figure);
    return spriteOrNull(img);
}

Node* showHeroNode(const _character& figure, Node& node) {
    node.removeAllChildren();
    const auto [model, dresser] = figure.createArmature();
    if (!model) return nullptr;
    model->setScale(kModelScale);
    // The name of the idle animation depends on whether the model has a dresser.
    model->setAnimation(dresser ? dresser->getAnimationName(CharacterActionName_IDLE)
                                : GetNoAvatarHeroAnimationName(CharacterActionName_IDLE),
                        true);
    Node& shadow = node.addChild(make<Sprite>("battleImg/shadow.png"), -10);
    shadow.setPosition(0, 5);
    // The shadow widens with the body: a body 80 wide stretches it to 80 / 40 = 2.
    shadow.setScale(figure.body.width / kShadowWidth, 1.5);
    return &node.addChild(model, 10);
}

Node* loadimg(const _character& figure, Node& node) {
    constexpr double kFrameWidth = 1000;
    node.removeAllChildren();
    const Ref<Node> portrait = getCharTexture(figure);
    if (!portrait) return nullptr;
    if (figure.getHeroId() > 0) {
        // Centres a painted portrait in the frame: one 600 wide starts at 200.
        portrait->setPosition((kFrameWidth - portrait->width()) / 2, 0);
    } else {
        portrait->setScale(GetSystemPar("NormalHeroImgScale").value_or(1));
        portrait->setPosition(0, 0);
    }
    return &node.addChild(portrait);
}

Ref<Node> getHeadPic(const _character& figure) {
    // The rig is given back unscaled and unplaced, which leaves both to the caller.
    if (figure.identity.soldier) return figure.createArmature().armature;
    const Ref<Node> portrait = getCharTexture(figure);
    if (!portrait) return nullptr;
    portrait->setScale(kHeadScale);
    if (figure.identity.hero) {
        // Anchoring at the head puts it on the node's origin at any scale, so a painted hero needs
        // no offset.
        portrait->setAnchor(figure.identity.hero->getHeadPos());
    } else {
        // The offsets are measured on the unscaled portrait and shrink with it: a male x of
        // -349.89 becomes -174.945.
        portrait->setPosition(offsetsOf(figure).square * kHeadScale);
    }
    return portrait;
}

void getHeadImg(const _character& figure, Node& node, bool gray) {
    node.removeAllChildren();
    const Ref<Node> head = getHeadPic(figure);
    if (!head) return;
    if (figure.identity.soldier) {
        // Its feet sink below the node's bottom edge, so that its upper body fills the node.
        const double scale = node.width() / Hero_Normal_HeadImgWidth;
        head->setScale(scale);
        head->setPosition(node.width() / 2, -figure.identity.soldier->getHeadPos() * scale * figure.body.height);
    } else if (figure.identity.hero) {
        // A random hero has no branch here, because it keeps the offset that getHeadPic gave it.
        head->setPosition(node.size().centre());
    }
    head->setName("head");
    node.addChild(head);

    if (!gray && !figure.isDead()) return;
    SetShaderRecursive(head.get(), "Gray");
    // The ground is the node's sibling, not its child, so it is greyed separately and only where
    // the parent has one.
    if (Node* ground = node.parent() ? node.parent()->child("Image_BgNormal") : nullptr) SetShader(*ground, "Gray");
}

Ref<Node> createCircleHeadImg(const _character& figure, double diameter) {
    const Ref<Node> head = getHeadPic(figure);
    if (!head) return nullptr;
    if (figure.identity.soldier) {
        head->setY(-figure.identity.soldier->getHeadPos() * figure.body.height);
    } else if (figure.getHeroId() == 0) {
        // The position still holds the offset taken at scale 0.5, and the circle's shift is added
        // to it unscaled: a male x goes from -174.945 to -204.945. Only then does the scale drop
        // to 0.4, which leaves the position alone.
        head->setPosition(head->position() + offsetsOf(figure).circle);
        head->setScale(kCircleHeadScale);
    }
    const auto mask = make<Sprite>("res/Res/BattleUi/mask_cd.png");
    mask->setScale(diameter / kMaskDiameter);
    const auto circle = make<StencilClip>(mask);
    circle->setAlphaThreshold(0);
    circle->addChild(head);
    return circle;
}

Node& setHeroHeadPanel(const _character& figure, Node& panel, std::optional<Size> size) {
    setPicture(panel, "Image_FrameNormal", "frame", figure.getQuality());
    setPicture(panel, "Image_BgNormal", "bg", figure.getQuality());
    setPureHead(panel);
    // Filled at the panel's own size, which a layout gives as the size that its callers ask for: the head keeps the
    // place and scale that it took, while the frame round it takes the size.
    getHeadImg(figure, panel.at("Panel_HeadIcon"));
    if (size) panel.setSize(*size);
    return panel;
}

void setHeroHeadNode(const _character& figure, Node& node, std::optional<double> size) {
    Node& panel = node.at("Panel");
    std::optional<Size> panelSize;
    // For a panel of 120 by 120, 0.5 gives 60 by 60 and 90 gives 90 by 90. Exactly 1 is already a
    // side, not a factor.
    if (size) panelSize = *size < 1 ? panel.size() * *size : Size{*size, *size};
    setHeroHeadPanel(figure, panel, panelSize);
}

void setPureHead(Node& panel) {
    const auto hide = [&](std::string_view name) {
        // Parts that a panel's layout does not have are passed over.
        if (Node* part = panel.find(name)) part->setVisible(false);
    };
    for (int star = 1; star <= kStars; ++star) {
        hide(fmt::format("Img_star_on{}", star));
        hide(fmt::format("Img_star_off{}", star));
    }
    hide("Text_Loyalvalues");
}

}  // namespace tess
