/*
 * Draws a hero into the hero house: a skill tab, a data tab and the attribute growth of a
 * level-up. The skill tab lets the slots of the hero_skills module report a tap, then describes
 * that skill and sets up its upgrade button. A tap on the button stores the skill in the shared
 * skillTipsSubject and then posts an event without arguments, so listeners must read the subject
 * from there. The level-up view has two steps: setHeroHouseLevelUpDetail writes the values and
 * blanks the increases, after which showIncrease fills them in.
 */
#include "panels/hero_detail.h"

#include "core/events.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/combat/skill_base.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/hero_sheet.h"
#include "panels/hero_skills.h"
#include "panels/skill_tips_subject.h"
#include "rules/hero_stars.h"
#include "rules/lookups/figures.h"
#include "widgets/arranging.h"

namespace tess {
namespace {

constexpr Colour kDark{27, 39, 40}, kTooDear{255, 0, 0};

// --- The skill tab ---

void offerUpgrade(const _character& hero, const skillBase& shown, Node& panel) {
    // A skill's star is also the hero star that unlocks it. It is capped at HeroSkillMaxLevel
    // before it is shown and compared, so the text and the check use the same number.
    const int star = std::min(shown.getStar(), HeroSkillMaxLevel);
    const bool starred = star <= hero.getStar();
    panel.at<Text>("Text_Condition_0").setText(L("Txt_SkillUpgradeCondition", star));
    panel.at("Text_Enough").setVisible(starred);
    SetWidgetsOneLine(panel.at("Text_Condition"), {panel.at("Text_Condition_0"), panel.at("Text_Enough")});

    const int gold = GetUpCostGold(hero.getQuality(), shown.getLevel());
    const bool affordable = User->isEnoughGold(gold);
    Text& cost = panel.at<Text>("Text_Cost_0");
    cost.setText(std::to_string(gold));
    cost.setTextColour(affordable ? kDark : kTooDear);
    // Back to the left first, as a line only ever pushes.
    panel.at("coins").setX(0);
    SetWidgetsOneLine(panel.at("Text_Cost"), {cost, panel.at("coins")});

    // One of the two ids is set and the other stays 0: a passive skill 7 gives skillId 0 and
    // passiveSkillId 7. tipsAreOpenFor in the skill slots relies on this split.
    const SkillTipsSubject subject{.playerHeroId = hero.getPlayerHeroId(),
                                   .skillId = shown.isPassive() ? 0 : shown.getId(),
                                   .passiveSkillId = shown.isPassive() ? shown.getId() : 0,
                                   .skillLv = shown.getLevel()};
    Widget& upgrade = panel.at<Widget>("Button_Upgrade");
    // The subject is captured by value, so the tap needs neither the hero nor the skill to be
    // alive still. It must be stored before the event goes out, because the event carries no data.
    upgrade.onTap([subject] {
        skillTipsSubject = subject;
        SendEventDispatcher(EVENT_UP_SKILL);
    });
    // Both the star and the gold must suffice; the cost turning red tells the player about the
    // gold alone.
    upgrade.setAvailable(starred && affordable);
}

void describeSkill(const _character& hero, const skillBase& shown, Node& panel) {
    panel.at<Text>("Text_Skill_0").setText(shown.getName());
    panel.at<Text>("Text_Detail_0").setText(translateFormula(hero, shown.getDes(), shown));
    panel.at<Text>("Text_Effect_0").setText(translateFormula(hero, shown.getFormulaInfo(), shown));
    offerUpgrade(hero, shown, panel);
}

// selectedSlot counts from 1 and must be at least that, since it is compared with the number of
// skills alone. With three skills, slot 3 reads skills[2], while slot 4 hides the detail panel.
void showSkillTab(const _character& hero, Node& panel, int selectedSlot, std::function<void(int)> onSelect) {
    // Holds the hero and the panel by reference, so both must exist whenever it runs. The caller
    // hears of the slot before the description is redrawn.
    const auto select = [&hero, &panel, onSelect = std::move(onSelect)](int slot, const skillBase& shown) {
        onSelect(slot);
        describeSkill(hero, shown, panel);
    };
    // The list comes back in the order in which the slots were filled, which is why the slot
    // number can index it below.
    const SkillList skills = setHeroSkillNodeDetail(hero, panel, selectedSlot, hero.guard(select));
    const bool hasSkill = selectedSlot <= std::ssize(skills);
    panel.at("Panel_SkillDetail").setVisible(hasSkill);
    if (hasSkill) describeSkill(hero, *skills[selectedSlot - 1], panel);
}

// --- The detail tab ---

void showName(const _character& hero, Node& panel) {
    const auto [title, name] = hero.getTitleAndName();
    Text& label = panel.at<Text>("Text_Name");
    // With the title enabled, title T and name N read 「T」N.
    label.setText(hero.isTitleEnabled() ? "「" + title + "」" + name : name);
    label.setTextColour(NAMECOLORS(hero.getQuality()));
    panel.at<Text>("Text_Job").setText(hero.getJobName());
    // Writes the filled and the empty stars alike, so a panel used before for a hero with more
    // stars is corrected: 3 stars fill star1 to star3 and empty the rest.
    for (int star = 1; star <= kMostStars; ++star) {
        panel.at<Image>(fmt::format("star{}", star))
            .setPicture(star <= hero.getStar() ? "ui/star.png" : "ui/star_empty.png");
    }
    showQualityBadge(hero, panel.at<Image>("Image_Quality"));
}

void showCondition(const _character& hero, Node& panel) {
    // These are the data tab's own skill slots, apart from those of the skill tab, and they show
    // no selection.
    setSimpleSkill(hero, panel);
    panel.at<Text>("Panel_Bars/Text_Level").setText(fmt::format("{}:{}", L("Text_lv"), hero.getLevel()));
    panel.at<Text>("Text_Energy").setText(L("Text_Energy") + ":" + attributeText(hero.getEnergy()));
    panel.at<LoadingBar>("LoadingBar_Exp").setPercent(experiencePercent(hero));
    // Energy is used directly as a percentage, so 40 fills 40 hundredths of the bar.
    panel.at<LoadingBar>("LoadingBar_Energy").setPercent(hero.getEnergy());
}

// Position alone ties a value to its label: the first goes to Image_Property_1, the second to
// Image_Property_2. Reordering a caller's list therefore moves numbers under other captions.
void showProperties(Node& panel, std::initializer_list<std::string> values) {
    int place = 0;
    for (const std::string& value : values) {
        panel.at<Text>(fmt::format("Image_Property_{}/Text_Num", ++place)).setText(value);
    }
}

void showDataTab(const _character& hero, Node& list) {
    const AttributeSet& has = hero.stats.base;
    const auto text = attributeText;
    showName(hero, list.at("namePanel"));
    showCondition(hero, list.at("skillPanel"));
    showProperties(list.at("mainPanel"), {text(has.str), text(has.agi), text(has.int_)});
    // Fills places 1 to 10. The fourth is derived from defence, the third value, and arrives as
    // finished text with a percent sign.
    showProperties(list.at("secondaryPanel"),
                   {text(has.mhp), text(has.at), text(has.df), damageReductionText(hero), text(has.vd), text(has.ht),
                    text(has.jk), text(has.ar), text(has.sp), text(hero.getExploreAbility())});
}

// --- Growth ---

void actionBulingBuling(Node& label) {
    // Fading down and fading back take 1.5 each, so a full pulse lasts 3.
    constexpr double kHalfPulse = 1.5, kFaintest = 120;
    // The pulse never ends by itself, so without this a second call on the same label would run
    // two of them against each other.
    label.stopAllActions();
    label.run(act::forever(act::sequence({act::fadeTo(kHalfPulse, kFaintest), act::fadeIn(kHalfPulse)})));
}

// For "str" and "add" this finds Panel_up_attribute/Text_str_add; "v" in place of "add" gives the
// label of the value.
Text& growthText(Node& panel, const char* attribute, const char* part) {
    return panel.at<Text>(fmt::format("Panel_up_attribute/Text_{}_{}", attribute, part));
}

}  // namespace

// The tap handlers set up here refer to the hero and to nodes inside the content, and they keep
// onSelect for later taps.
void setHeroHouseDetailInfoNew(const _character& hero, Node& content, int selectedSlot,
                               std::function<void(int slot)> onSelect) {
    showSkillTab(hero, content.at("Panel_skill"), selectedSlot, std::move(onSelect));
    showElementCorner(hero, content.at<Image>("Image_Etype"));
    showDataTab(hero, content.at("Panel_data/ListView"));
}

void setHeroHouseLevelUpDetail(const _character& hero, Node& panel) {
    for (const auto& [attribute, value] :
         {std::pair{"str", hero.getStr()}, {"agi", hero.getAgi()}, {"int", hero.getInt()}}) {
        growthText(panel, attribute, "v").setText(attributeText(value));
        // Clears an increase left from an earlier showing. For the same reason this function has
        // to run before showIncrease, not after it.
        growthText(panel, attribute, "add").setText(" ");
    }
}

// The amount comes formatted and without a sign: "3" is shown as "+3".
void showIncrease(Node& panel, const char* attribute, const std::string& amount) {
    Text& label = growthText(panel, attribute, "add");
    label.setText("+" + amount);
    actionBulingBuling(label);
}

}  // namespace tess
