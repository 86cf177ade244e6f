/*
 * Rebuilds a hero's look and attributes after an equipment change and shows the differences in a
 * popup that fades away by itself. The old attributes are copied first, the hero is rebuilt, and
 * the two sets are then compared. The number of lines that the comparison fills decides how far
 * the panel is cut down. Without a Panel_System the rebuild still takes place, only the popup is
 * left out.
 */
#include "panels/equipment_change_popup.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kLines = 6;
constexpr double kFadeSeconds = 0.4, kStaySeconds = 2;
constexpr Colour kGain{140, 235, 110}, kLoss{255, 120, 100};

// The name of `ar` is joined from two texts, every other name is a single text found by the
// attribute's own name.
std::string nameOf(Attribute attribute) {
    if (attribute == Attribute::ar) return L("Text_Attr_at") + L("Text_Attr_al");
    return L(fmt::format("Text_Attr_{}", attributeName(attribute)));
}

// Gives the number of lines that it has filled.
int showChanges(Node& panel, const AttributeSet& before, const AttributeSet& after) {
    int lines = 0;
    // Goes by the order of the enum, up to and including `ex`. Once six lines are filled, later
    // changes are not shown.
    for (int index = 0; index <= static_cast<int>(Attribute::ex) && lines < kLines; ++index) {
        const auto attribute = static_cast<Attribute>(index);
        // Rounded before the test, so that a difference that rounds to nothing takes up no line.
        const double change = Round2(after[attribute] - before[attribute]);
        if (change == 0) continue;
        panel.at<Text>(fmt::format("Text_label{}", ++lines)).setText(nameOf(attribute));
        auto& value = panel.at<Text>(fmt::format("Text_{}", lines));
        value.setText((change > 0 ? "+" : "") + numberText(change));
        value.setTextColour(change > 0 ? kGain : kLoss);
    }
    return lines;
}

// Cuts the ground off at the first empty line, keeping what is left in the middle.
void shorten(Node& panel, int lines) {
    // With six lines filled there is no empty one to measure from: the lookup below would ask for
    // a seventh.
    if (lines == kLines) return;
    Node& ground = panel.at("Image_bg");
    const double height = ground.y() - panel.at(fmt::format("Text_{}", lines + 1)).y();
    // Half of what is cut off goes to each side: a ground of 300 cut to 200 lowers the panel by
    // 50.
    panel.setY(panel.y() - (ground.height() - height) / 2);
    ground.setSize({ground.width(), height});
    for (int line = lines + 1; line <= kLines; ++line) {
        for (const char* column : {"Text_label", "Text_"})
            panel.at(fmt::format("{}{}", column, line)).setVisible(false);
    }
}

}  // namespace

void ShowUpdateEquipProp(_character& hero) {
    // Has to be a copy taken here, since the rebuild below changes these same attributes.
    const AttributeSet before = hero.stats.base;
    hero.showEquipments();
    hero.buildAttributes();
    if (!Panel_System) return;

    Node& popup = Panel_System->at("Panel_Setting").addChild(GetNodeTree(RES.WearEquipLayer));
    onClickClose(popup, "Panel_Mask");
    Node& panel = popup.at("Panel");
    const int lines = showChanges(panel, before, hero.stats.base);
    shorten(panel, lines);
    if (lines == 0) panel.at<Text>("Text_t").setText(L("Txt_PropNotChange"));

    // Lets the children fade along with the popup, whose own opacity is all that the actions
    // change.
    popup.setCascadeOpacity(true);
    popup.setOpacity(0);
    popup.run({act::fadeIn(kFadeSeconds), act::delay(kStaySeconds), act::fadeOut(kFadeSeconds), act::removeSelf()});
}

}  // namespace tess
