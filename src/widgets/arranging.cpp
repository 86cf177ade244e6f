/*
 * Adjusts widgets that already exist, working from their measured sizes, anchors and scales. The
 * functions are independent of one another and keep nothing between calls, so whatever a call
 * changes lives in the nodes themselves.
 */
#include "widgets/arranging.h"

#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/draw/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"

namespace tess {

Node& HelpDoLayout(Node& node, std::optional<Size> size) {
    if (size)
        node.setSize(*size);
    else
        node.fillScreen();
    return node;
}

bool NeedResolution() {
    constexpr double kNarrowerBy = 0.09;
    return decimal(1 - VisibleScale) >= kNarrowerBy;
}

void SetWidgetsOneLine(const Node& first, std::initializer_list<std::reference_wrapper<Node>> following) {
    const Node* previous = &first;
    for (Node& widget : following) {
        // The right edge of the previous widget, wherever its anchor is. With x 100, width 80,
        // anchor 0.5 and scale 1 it is 140, so a following widget 60 wide with the same anchor
        // stands at 170, or stays where it is if that is further right.
        const double edge = previous->x() + previous->width() * (1 - previous->anchor().x) * previous->scaleX();
        widget.setPosition(std::max(widget.x(), edge + widget.width() * widget.anchor().x * widget.scaleX()),
                           first.y());
        previous = &widget;
    }
}

void SetImgWidthByTxt(const Text& label, Node& image, int baseCount) {
    if (label.length() == 0) return;
    const double characterWidth = label.width() / label.length();
    // Five characters in 100 units make 20 each, so an image of 110 is below the limit of 120 and
    // grows by (5 - 1) * 20 to 190. A second call then finds it wide enough and leaves it.
    if (image.width() > label.width() + characterWidth) return;
    image.setSize({image.width() + (label.length() - baseCount) * characterWidth, image.height()});
}

void GateNameBgResolution(Node& plate) {
    constexpr double kRoomForName = 140;
    const double extra = plate.at("Txt_GateName").width() - kRoomForName;
    if (extra <= 0) return;
    Node& ground = plate.at("Image_Bg1");
    ground.setSize({ground.width() + extra, ground.height()});
    // Takes the first one's whole size, height included, whatever its own was.
    if (Node* second = plate.find("Image_Bg2")) second->setSize(ground.size());
}

Text& CreateLabelWithText(Text& widget, std::string_view text) {
    constexpr Colour kLabelOutline{27, 39, 40};
    widget.setText(text);
    // Only the colour changes: the outline keeps the width it had, so a text without one stays
    // without.
    widget.setOutline(kLabelOutline, widget.style().outline);
    return widget;
}

FillSprite& CreateProgressTimerForLoadingBar(LoadingBar& bar, Vec2 changeRate) {
    constexpr auto kName = "progressTimer";
    bar.setPercent(0);
    // A bar may be dressed more than once; the timer from last time must go, or two would lie on
    // it.
    bar.removeChild(kName);
    auto& timer = bar.add<FillSprite>(bar.picture());
    timer.setName(kName);
    timer.setAnchor({0, 0});
    timer.setSize(bar.size());
    timer.follow({}, {1, 1});
    // Any rate whose x is not positive fills upward; y is not looked at.
    timer.setDirection(changeRate.x > 0 ? FillSprite::Direction::Rightward : FillSprite::Direction::Upward);
    return timer;
}

void SetPureSkillNode(Node& panel) {
    constexpr int kSkillSlots = 5;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const Node* skill = panel.find(fmt::format("Node_Skill{}", slot));
        if (!skill) continue;
        for (const char* part : {"Panel/Text_SkillType", "Panel/Text_SkillName", "Panel/Image_SkillLevelBg"})
            skill->at(part).setVisible(false);
    }
}

}  // namespace tess
