/*
 * Shows the player's name, money, head and title in the top bar and keeps the last two current
 * through callbacks set on the user. showUserInfo does the wiring: gained experience leads to
 * showExp, a new level to setLevelUpUI. Money is written only when showMoney is called, so whoever
 * changes it has to call that again.
 */
#include "panels/top_bar.h"

#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// The circle is cut wide and then shrunk, so that the hair shows too.
constexpr double kHeadDiameter = 70, kHeadScale = 0.5;

// A dash stands for a level that has no title.
void showGrowth(Node& panel, std::string_view label, std::string_view column, int level) {
    // The label and the side make up the widget's name, as in Text_MaxHeroesFrom. At level 5 the
    // From text reads the row of level 4 and the To text that of level 5.
    const auto show = [&](std::string_view side, int atLevel) {
        const Value limit = GetTitle(atLevel)[column];
        panel.at<Text>(fmt::format("{}{}", label, side))
            .setText(limit.present() ? std::to_string(limit.integer()) : "-");
    };
    show("From", level - 1);
    show("To", level);
}

}  // namespace

void showUserInfo(_user& user, Node& bar) {
    bar.at<Text>("Text_nickname").setText(user.getNickName());
    onClick(bar, "Panel_Head", [] { SendEventDispatcher(EVENT_SHOW_SETTING); });
    showMoney(user, bar.at<Text>("Text_Gold"), bar.at<Text>("Text_Coin"));
    bar.at<Widget>("Button_add").onTap([] {
        PlayEffect("openui");
        CreateDiamondBuyLayer(Panel_System ? Panel_System->find("Panel_Setting") : nullptr);
    });
    // The user has one slot for each callback, so wiring another bar takes these over from the one
    // before.
    user.onExpGained = bar.guard([&user, &bar] { showExp(user, bar); });
    user.onLevelUp = bar.guard([&user] { setLevelUpUI(user); });
    // The callbacks fire only on later changes, so the first state is drawn here.
    showExp(user, bar);
}

void showMoney(const _user& user, Text& goldText, Text& coinText) {
    goldText.setText(std::to_string(user.getGold()));
    coinText.setText(std::to_string(user.getCoin()));
}

void showExp(const _user& user, Node& bar) {
    setHeadImg(user, bar);
    bar.at<Text>("Panel_title/Text_title").setText(user.getTitle());
}

void setHeadImg(const _user& user, Node& bar) {
    Node& holder = bar.at("Panel_title/Panel_Head");
    // Runs on every gain of experience, so the former head has to go first or heads would pile up.
    // If no new head can be made, the holder stays empty.
    holder.removeAllChildren();
    // A diameter of 70 / 0.5 = 140 is cut here, and the scale of 0.5 below brings it back to 70 on
    // screen.
    const auto head = createCircleHeadImg(*createCharacter({.heroId = user.getHeadImg()}), kHeadDiameter / kHeadScale);
    if (!head) return;
    head->setScale(kHeadScale);
    holder.addChild(head).setPosition(holder.size().centre());
}

void setNickName(_user& user, const std::string& name, Node& bar) {
    user.setNickName(name);
    bar.at<Text>("Panel_title/Text_nickname").setText(name);
}

void setLevelUpUI(const _user& user) {
    Node* panel = Panel_System ? Panel_System->find("Panel_LevelUp") : nullptr;
    if (!panel) return;
    PlayEffect("levelup");
    panel->at<Image>("Image_LvLast").setPicture(fmt::format("lvImg/{}.png", user.getLastMetallurgyLevel()));
    panel->at<Text>("Text_LvLast").setText(user.getLastTitle());
    panel->at<Image>("Image_LvNow").setPicture(user.getTitleIcon());
    panel->at<Text>("Text_LvNow").setText(user.getTitle());
    // The user must have reached the new level by now, as the growth is shown from getLevel() - 1
    // to getLevel().
    showGrowth(*panel, "Text_MaxHeroes", "maxHeroes", user.getLevel());
    showGrowth(*panel, "Text_MaxExporeNum", "maxExporeNum", user.getLevel());
    panel->setVisible(true);
}

}  // namespace tess
