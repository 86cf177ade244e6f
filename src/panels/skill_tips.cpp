/*
 * Records which skill the tips are about and then fills their widgets on Panel_System. The upper
 * part, with icon, name, texts and level, is filled for every skill. The lower part switches
 * between an unlocked look and a barred one, for which showUnlockCondition adds a line of rich
 * text that the next call removes again.
 */
#include "panels/skill_tips.h"

#include "core/run_state.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "model/combat/skill_base.h"
#include "model/figure/character.h"
#include "panels/skill_tips_subject.h"

namespace tess {
namespace {

constexpr Colour kDark{27, 39, 40}, kRed{255, 0, 15}, kGreyed{100, 100, 100};
constexpr double kLockedIconScale = 0.71;
constexpr std::string_view kConditionLine = "rich";

Image& showIcon(Node& tips, std::string_view name, std::string_view frameName, const skillBase& shown) {
    // The icon is fitted to its frame with one unit to spare on each side: a frame of 60 by 60
    // gives 58 by 58.
    const Size frame = tips.at(frameName).size();
    Image& icon = tips.at<Image>(name);
    icon.setPicture(shown.getIcon());
    icon.setSize({frame.width - 2, frame.height - 2});
    return icon;
}

void showUnlockCondition(Node& tips, const skillBase& shown) {
    Image& icon = showIcon(tips, "Image_Skill2", "Image_Frame2", shown);
    icon.setColour(kGreyed);
    icon.setScale(kLockedIconScale);

    Text& model = tips.at<Text>("Text_Condition");
    // Text_Condition only lends its style and position. Its own text is emptied so that it does
    // not show beneath the rich text, which is needed because the star number has another colour
    // than the words.
    model.setText("");
    RichText& line = tips.add<RichText>();
    const auto write = [&](const std::string& text, Colour colour) {
        TextStyle style = model.style();
        style.colour = colour;
        line.addText(text, style);
    };
    write(L("Txt_UnlockCondition") + ":" + L("Txt_HeroLevelReach"), kDark);
    write(std::to_string(shown.getStar()), kRed);
    write(L("Text_star"), kDark);
    line.setName(std::string(kConditionLine));
    // With this anchor the line's upper left corner lies on the model's position.
    line.setAnchor({0, 1});
    line.setPosition(model.position());
}

}  // namespace

void setTipsUI(const skillBase& shown, const _character& hero, bool locked, bool unhired) {
    // Leaves before the subject is touched, so without the overlay skillTipsSubject keeps its
    // former value.
    if (!Panel_System) return;
    const bool passive = shown.isPassive();
    skillTipsSubject.playerHeroId = hero.getPlayerHeroId();
    skillTipsSubject.skillId = passive ? 0 : shown.getId();
    skillTipsSubject.passiveSkillId = passive ? shown.getId() : 0;

    Node& tips = Panel_System->at("Panel_Tips/Node_SkillTips/Image_Bg");
    tips.at("Image_Initiative").setVisible(!passive);
    tips.at("Image_Passive").setVisible(passive);
    showIcon(tips, "Image_Skill1", "Image_Frame1", shown);
    tips.at<Text>("Text_Name").setText(shown.getName());
    tips.at<Text>("Text_Description").setText(translateFormula(hero, shown.getDes(), shown));
    tips.at<Text>("Text_effect_0").setText(translateFormula(hero, shown.getFormulaInfo(), shown));
    tips.at<Text>("Text_Level").setText(L("Text_lv2") + std::to_string(shown.getLevel()));

    const bool barred = locked || unhired;
    // Has to come before showUnlockCondition, which adds a new line under this name on each call.
    // It is done for an unlocked skill too, which would otherwise keep the condition of the skill
    // shown before.
    tips.removeChild(kConditionLine);
    for (const char* name : {"Image_Skill2", "Image_Frame2", "Image_Lock", "Text_Condition", "Text_Lock"}) {
        tips.at(name).setVisible(barred);
    }
    tips.at("Text_Unlock").setVisible(!barred);
    if (barred) showUnlockCondition(tips, shown);
}

}  // namespace tess
