/*
 * Writes values into named text widgets and lines each up behind its caption; the four hero counts
 * all go through showAfterCaption, which sets the text first so that the line is arranged around
 * the new value.
 */
#include "panels/profile_views.h"

#include "engine/ui/text.h"
#include "widgets/arranging.h"

namespace tess {

void showHeroCounts(Node& panel, const HeroCounts& counts) {
    const auto show = [&](const std::string& name, int count) {
        showAfterCaption(panel, name, name + "_Label", std::to_string(count));
    };
    show("Text_Hero_Num", counts.heroNum);
    show("Text_SSR_Num", counts.SSR);
    show("Text_SR_Num", counts.SR);
    show("Text_R_Num", counts.R);
}

void showAfterCaption(Node& panel, const std::string& name, const std::string& caption, const std::string& text) {
    auto& value = panel.at<Text>(name);
    value.setText(text);
    SetWidgetsOneLine(panel.at(caption), {value});
}

}  // namespace tess
