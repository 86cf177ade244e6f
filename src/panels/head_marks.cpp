#include "panels/head_marks.h"

#include <algorithm>

#include "data/constants/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

constexpr Vec2 kTaskStatePlace{0.8, 0.1};
// The share of a head's width and height that its frame takes on each side.
constexpr double kFrameBorder = 0.08;

// A word in a head's lower right corner that stays within the head's frame: a long one grows smaller, down to half,
// and where it would still reach over the frame on the right or below, it ends at the frame's inner edge instead.
class TaskStateLabel : public Text {
public:
    using Text::Text;

    void fitInto(const Node& head) {
        if (head.width() <= 0) return;
        setMaxWidth((1 - 2 * kFrameBorder) * head.width());
        const double roomRight = (1 - kFrameBorder - kTaskStatePlace.x) * head.width();
        const double roomBelow = (kTaskStatePlace.y - kFrameBorder) * head.height();
        setAnchor({width() > 0 ? std::max(0.5, 1 - roomRight / width()) : 0.5,
                   height() > 0 ? std::clamp(roomBelow / height(), 0.0, 0.5) : 0.5});
    }

protected:
    // Lists give a head its size once it is made.
    void onEnter() override {
        if (parent()) fitInto(*parent());
    }
    Ref<Node> cloneSelf() const override { return make<TaskStateLabel>(*this); }
};

}  // namespace

void setGrayForHead(Node& head) {
    SetShader(head.at("Image_BgNormal"), "Gray");
    SetShaderRecursive(head.find("Panel_HeadIcon/head"), "Gray");
    SetShader(head.at("Image_FrameNormal"), "Gray");
}

void setPoorEnergyUI(Node& head) {
    auto& tag = head.add<Sprite>("res/newRes/team/image_tired.png");
    tag.setName("tiredIcon");
    tag.setAnchor({0.5, 0});
    tag.setNormalisedPosition({0.5, 0.07});
}

void setStateUI(const _character& hero, Node& head) {
    if (hero.isNoneTask()) return;
    const auto [text, colour] = hero.getTaskStateStr();
    auto& label = head.add<TaskStateLabel>(
        text, TextStyle{.size = 25, .colour = colour, .outline = 2, .font = LABEL_TTFCONFIG.file});
    label.setName("Text_TaskState");
    label.setNormalisedPosition(kTaskStatePlace);
    label.fitInto(head);
}

}  // namespace tess
