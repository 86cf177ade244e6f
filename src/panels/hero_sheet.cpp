/*
 * Turns a hero's numbers into text and writes them, with its badges, into panels that several
 * screens share. The small functions at the top compute or format one value; the setHero functions
 * place those values in named children, and createHeroInfoAllLayer combines them into one popup.
 * Children fetched with at are used unchecked and must exist in the layout, whereas those fetched
 * with find are optional and skipped when absent.
 */
#include "panels/hero_sheet.h"

#include <cmath>

#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "panels/figure_heads.h"
#include "panels/hero_skills.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// In a title 500 wide the head is first drawn for a size of 160, then enlarged by 1 / 0.68, about
// 1.47.
constexpr double kHeadShareOfTitle = 0.32, kHeadZoom = 1 / 0.68;
constexpr auto kLoyalLabelName = "loyalLabel";
constexpr double kLoyalOutline = 2;

// The level is drawn by a label of its own, which the field keeps from the first hero on; the field shows nothing.
void showAffectionLevel(const _character& hero, Text& field) {
    field.setText("");
    // Looks the label up by name, so a later hero reuses it and no second label is stacked on the
    // first.
    auto* label = dynamic_cast<Text*>(field.child(kLoyalLabelName));
    if (!label) {
        label = &field.add<Text>(
            "", TextStyle{
                    .size = field.fontSize(), .outline = kLoyalOutline, .italic = true, .font = LABEL_TTFCONFIG.file});
        label->setName(kLoyalLabelName);
        label->setAnchor({0.5, 0.5});
        // Normalised coordinates keep the label in the middle of the field, whatever the field's
        // size.
        label->setNormalisedPosition({0.5, 0.5});
    }
    label->setText(std::to_string(hero.getLoyalvaluesLv()));
}

std::string_view cornerName(Element element) {
    switch (element) {
        case _BULLET_ETYPE_WATER: return "corner_ice";
        case _BULLET_ETYPE_ELECTRIC: return "corner_thunder";
        case _BULLET_ETYPE_FIRE: return "corner_fire";
        case _BULLET_ETYPE_WIND: return "corner_wind";
        case _BULLET_ETYPE_HOLY: return "corner_light";
        case _BULLET_ETYPE_DARK: return "corner_dark";
        // An empty name means that the figure has no corner. hasElementCorner and
        // showElementCorner both test for it, so an element added above is picked up by both.
        default: return {};
    }
}

void showLargeHead(const _character& hero, Node& title) {
    Node& node = title.at("Node_HeroHead");
    // The head must be placed first, since the zoom below multiplies the scale and position that
    // this leaves behind.
    setHeroHeadNode(hero, node, kHeadShareOfTitle * title.width());
    Node* head = node.find("Panel_HeadIcon/head");
    if (!head) return;
    head->setScale(head->scaleX() * kHeadZoom);
    // The offset grows by the same factor as the head, so that the two stay in proportion; a story
    // hero's head keeps its place.
    if (!hero.isStoryHero()) head->setPosition(head->position() * kHeadZoom);
}

}  // namespace

// Each further point of defence adds less, and the share stays below 1: defence 0 gives 0, 50
// gives 1 / 3 and 100 gives 2 / 4.
double getDamageReduction(const _character& figure) {
    const double defence = figure.stats.base.df;
    return defence >= 0 ? 0.02 * defence / (2 + 0.02 * defence) : 2 - std::pow(0.94, -defence);
}

std::string damageReductionText(const _character& figure) {
    // The share is a fraction, hence the factor: defence 50 gives 0.3333 and reads "33.3%".
    return fmt::format("{:.1f}%", getDamageReduction(figure) * 100);
}

std::string attributeText(double value) {
    value = decimal(value);
    // Whether the number is whole is judged after decimal has been applied, so the test and the
    // text see the same value.
    return value == std::floor(value) ? numberText(value) : fmt::format("{:.1f}", value);
}

double experiencePercent(const _character& hero) {
    // getLeftExp is the part already gained, not what remains: 30 of 120 gives 25. The level's
    // experience is the divisor and must not be zero.
    return 100 * hero.getLeftExp() / hero.getLevelExp();
}

void showQualityBadge(const _character& hero, Image& badge) {
    badge.setPicture(fmt::format("res/newRes/heroHouse/q_{}.png", hero.getQuality()));
    // Takes its size from the picture just set, so the order matters.
    badge.usePictureSize();
}

bool hasElementCorner(const _character& figure) {
    return !cornerName(figure.getEtype()).empty();
}

void showElementCorner(const _character& figure, Image& corner) {
    const std::string_view name = cornerName(figure.getEtype());
    corner.setVisible(!name.empty());
    // The image keeps its previous picture while hidden, as an empty name would make a path to no
    // file.
    if (!name.empty()) corner.setPicture(fmt::format("res/newRes/heroHouse/etype/{}.png", name));
}

void setHeroBaseInfo(const _character& hero, Node& panel) {
    Text& name = panel.at<Text>("Text_Name");
    name.setText(hero.getName());
    name.setTextColour(NAMECOLORS(hero.getQuality()));
    showQualityBadge(hero, panel.at<Image>("Image_Quality"));
    showElementCorner(hero, panel.at<Image>("Image_Etype"));
    // The field called power shows the exploring ability.
    panel.at<Text>("Text_Power").setText(attributeText(hero.getExploreAbility()));
    panel.at<Text>("Text_Job").setText(hero.getJobName());
    panel.at<Text>("Text_Level").setText(std::to_string(hero.getLevel()));
    panel.at<LoadingBar>("LoadingBar_Exp").setPercent(experiencePercent(hero));
    panel.at<Text>("Text_Exp").setText(attributeText(hero.getLeftExp()) + "/" + attributeText(hero.getLevelExp()));
    panel.at<Text>("Text_Show").setText(hero.getLoyalvaluesStr());
}

void setHeroAttr(const _character& hero, Node& panel) {
    const AttributeSet& has = hero.stats.base;
    const std::pair<const char*, double> values[] = {{"str", has.str},         {"agi", has.agi},   {"int", has.int_},
                                                     {"maxHp", has.mhp},       {"attack", has.at}, {"def", has.df},
                                                     {"great_damage", has.vd}, {"jink", has.jk},   {"hit", has.ht},
                                                     {"attackRange", has.ar},  {"speed", has.sp}};
    // The key completes the name of the label, so a key must match the layout: "maxHp" goes to
    // Text_maxHp.
    for (const auto& [key, value] : values) panel.at<Text>(fmt::format("Text_{}", key)).setText(attributeText(value));
    // The label's name differs from its content: it shows the damage reduction derived from
    // defence. It stands outside the table because it is finished text, not a number.
    panel.at<Text>("Text_magic_attack").setText(damageReductionText(hero));
}

void setHeroHouseTitleInfo(const _character& hero, Node& panel) {
    panel.setVisible(true);
    // Panels differ in which of these three parts they have, so each is looked up and filled
    // independently of the others.
    if (Node* portrait = panel.find("Node_Img")) loadimg(hero, *portrait);
    if (Node* model = panel.find("Node_Hero")) showHeroNode(hero, *model);
    if (Text* affection = panel.find<Text>("Btn_GiveGift/Text_Loyalvalues")) showAffectionLevel(hero, *affection);
}

Ref<Node> createHeroInfoAllLayer(const _character& hero) {
    const Ref<Node> popup = tryLoadLayout(RES.LayerHeroInfoAll);
    if (!popup) return nullptr;
    Node& title = popup->at("Image_Title");
    showLargeHead(hero, title);
    setHeroBaseInfo(hero, title);
    // The attributes sit directly in the popup, while the head and the basic facts belong to its
    // title image.
    setHeroAttr(hero, *popup);
    setHeroSkillList(hero, popup->at<ListView>("ListView_Skills"));
    onClickClose(*popup, "Button_Close");
    return popup;
}

}  // namespace tess
