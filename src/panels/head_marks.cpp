#include "panels/head_marks.h"

#include "data/constants/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "widgets/shaders.h"

namespace tess {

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
    auto& label =
        head.add<Text>(text, TextStyle{.size = 25, .colour = colour, .outline = 2, .font = LABEL_TTFCONFIG.file});
    label.setAnchor({0.5, 0.5});
    label.setNormalisedPosition({0.8, 0.1});
}

}  // namespace tess
