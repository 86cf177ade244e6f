/*
 * Draws a monster's head into a list entry and fills the one tips card in the overlay that all
 * monsters share. A head with tips is an ordinary head whose tap makes the card visible and then
 * calls setMonsterTips(). Since the card is reused, skills and picture of the previous monster are
 * removed before new ones go in. Its height follows from the skills and its position from its
 * height, so listing, fitting and placing must run in that order.
 */
#include "panels/monster_panels.h"

#include "core/run_state.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "model/figure/templates.h"
#include "panels/figure_heads.h"
#include "panels/hero_sheet.h"
#include "widgets/buttons.h"
#include "widgets/icons.h"

namespace tess {
namespace {

constexpr double kHeadMaskScale = 0.95, kTipsMaskScale = 0.8;
constexpr Vec2 kUsualTipsPlace{0.3, 0.2};
// Where the monster's feet stand in the frame of its tips, as shares of the frame.
constexpr Vec2 kTipsFigurePlace{0.5, 0.1};
// The card is as tall as its skills need, up to its layout's height, beyond which they scroll.
constexpr double kTallestTips = 720;

// Stand in for the head position of a figure that has no soldier row.
constexpr double kHeadPosX = 0, kHeadPosY = 0.3;

// The picture seen through a mask round the origin.
Ref<Node> masked(const Ref<Node>& picture, std::string_view maskName, double maskScale) {
    // The mask's shape decides what is visible. The picture keeps its own offset inside the
    // window, so a caller can shift it behind the mask first and then place the window as a whole.
    const auto mask = make<Sprite>(maskName);
    mask->setScale(maskScale);
    const auto window = make<StencilClip>(mask);
    window->addChild(picture);
    return window;
}

// The monster's face at the middle of an icon of that size; null without a head picture.
Ref<Node> facedHead(const _character& monster, Size icon) {
    const Ref<Node> head = getHeadPic(monster);
    if (!head) return nullptr;
    const Soldier* sheet = monster.identity.soldier.get();
    const double x = sheet ? sheet->getHeadPosX() : kHeadPosX, y = sheet ? sheet->getHeadPos() : kHeadPosY;
    // The shorter side of the icon decides, so the head fits into an icon that is not square: one
    // of 90 by 120 is scaled for 90.
    const double scale = std::min(icon.width, icon.height) / Hero_Normal_HeadImgWidth;
    head->setScale(scale);
    // Moves the picture so that the face, and not the feet, lies at the origin where the mask is.
    // With a scale of 0.5, a head position of 0.3, a body 200 high and an icon 100 high, it goes
    // down by (60 + 50) * 0.5 = 55.
    head->setPosition(scale * x * monster.body.width, -(y * monster.body.height + icon.height / 2) * scale);
    return masked(head, "res/newRes/heroCharge/bg_head_monster.png", kHeadMaskScale);
}

void showResistances(const _character& monster, Node& card) {
    const std::pair<const char*, double> percentages[] = {{"ice", monster.getCR()},   {"wind", monster.getWR()},
                                                          {"elec", monster.getER()},  {"fire", monster.getFR()},
                                                          {"light", monster.getLR()}, {"dark", monster.getDR()}};
    for (const auto& [element, percent] : percentages) {
        card.at<Text>(fmt::format("Text_{}", element)).setText(numberText(percent));
    }
}

void listSkills(const _character& monster, Node& card) {
    ListView& list = card.at<ListView>("ListView_Skills");
    list.removeAllItems();
    // Generic, so that it takes passive and active skills alike. The counter starts anew in each
    // group, so both begin with "1:".
    const auto addGroup = [&](const auto& skills, const char* label) {
        int place = 0;
        for (const auto& shown : skills) {
            // Panel_Skill is the pattern for the rows; it is copied and itself left unchanged.
            Node& row = list.pushCopy(card.at("Panel_Skill"));
            row.at<Text>("Text_Skill").setText(fmt::format("{}:{}", ++place, shown->getName()));
            row.at<Text>("Text_Skill_Label").setText(L(label));
            row.at<Text>("Text_Des").setText("\t\t" + translateFormula(monster, shown->getDes(), *shown));
        }
    };
    addGroup(monster.arts.passiveSkills, "Txt_PassiveSkill");
    addGroup(monster.arts.skills, "Txt_Skill");
}

void fitToSkills(Node& tips, Node& card) {
    ListView& list = card.at<ListView>("ListView_Skills");
    // What the card needs besides the list: the strip above it and the strip below it. With 200
    // above, 20 below, a margin of 10 and rows of 100, three rows give 200 + 320 + 20 = 540. Five
    // would give 760 and are cut to 720.
    const double above = card.height() - list.bounds().top(), below = list.bounds().y;
    // There is one margin fewer than there are rows; max() keeps an empty list from giving a
    // negative one.
    double skills = list.itemMargin() * std::max(0, list.itemCount() - 1);
    for (const auto& row : list.items()) skills += row->height();
    tips.setSize({tips.width(), std::min(kTallestTips, above + skills + below)});
}

void placeTips(Node& tips, std::optional<Vec2> position) {
    // The tips must have a parent, as its size is the room they have to fit into.
    const Size room = tips.parent()->size();
    const Vec2 wanted = position.value_or(Vec2{room.width * kUsualTipsPlace.x, room.height * kUsualTipsPlace.y});
    // Pushes the card back inside the right and upper edges, then never below 0. In a room 1280
    // wide a card of 400 asked to stand at 1000 ends up at 880; one larger than the room starts at
    // 0.
    tips.setPosition(std::max(0.0, std::min(wanted.x, room.width - tips.width())),
                     std::max(0.0, std::min(wanted.y, room.height - tips.height())));
}

}  // namespace

Widget* setMonsterHeadPanel(const _character& monster, Widget& panel, std::function<void()> onTap) {
    panel.setVisible(true);
    Node& icon = panel.at("Panel_HeadIcon");
    const Ref<Node> head = facedHead(monster, icon.size());
    // The panel has been made visible by now, even if null is returned; the caller decides what
    // becomes of it.
    if (!head) return nullptr;
    icon.addChild(head).setPosition(icon.size().centre());
    if (onTap) onClick(panel, std::move(onTap));
    return &panel;
}

Widget* setMonsterHeadPanelWithTips(const _character& monster, Widget& panel) {
    // The tap may come long after this call, so the handler holds the monster itself. The panel is
    // asked for its place at the time of the tap, so a head that has moved since, as in a scrolled
    // list, still gets its tips beside it.
    return setMonsterHeadPanel(monster, panel, [monster = pin(monster), &panel] {
        Panel_System->at("Panel_Tips/Panel_Mask").setVisible(true);
        Panel_System->at("Panel_Tips/Node_MonsterTips").setVisible(true);
        setMonsterTips(*monster, panel.toWorld({}));
    });
}

void setMonsterTips(const _character& monster, std::optional<Vec2> position) {
    // Without the overlay, or for a figure without a soldier row, the card is left as it was.
    if (!Panel_System || !monster.identity.soldier) return;
    Node& tips = Panel_System->at("Panel_Tips/Node_MonsterTips");
    Node& card = tips.at("Image_Bg");
    card.at<Text>("Text_Name").setText(monster.getName());
    card.at<Text>("Text_Weight").setText(numberText(monster.body.weight));
    card.at<Image>("Image_eType").setPicture(GetETypeIcon(monster.getEtype()));
    card.at("Image_eType").setVisible(hasElementCorner(monster));
    card.at<Text>("Text_Description").setText(monster.identity.soldier->getDes());

    Node& frame = card.at("Image_ItemFrame");
    frame.removeAllChildren();
    // Without a head picture the frame stays empty, rather than showing the previous monster.
    if (const Ref<Node> figure = getHeadPic(monster)) {
        frame.addChild(masked(figure, "res/newRes/tips/bg_monster.png", kTipsMaskScale))
            .setPosition(frame.width() * kTipsFigurePlace.x, frame.height() * kTipsFigurePlace.y);
    }
    showResistances(monster, card);
    listSkills(monster, card);
    fitToSkills(tips, card);
    placeTips(tips, position);
}

}  // namespace tess
