/*
 * Shows the field where heroes play or train, one activity at a time, with a host, a list of
 * options and the experience an option yields. setHangupType switches the activity and rebuilds
 * everything that depends on it. The field's width follows the number of heroes in that activity:
 * refreshBg sets the pages and walking bounds, brings back heroes left outside, and lets
 * restOnPage settle the scroll. Heroes of the other activity stay in the layer, hidden.
 */
#include "screens/town/hangup_layer.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "model/town/home_town.h"
#include "rules/walking_areas.h"
#include "screens/town/idle_exp_popup.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kPlayersOnAPage = 3;
constexpr Size kBackdropSize{1920, 568};
// Of the screen's height.
constexpr double kSceneShare = 0.5259;
// Left of the walking bounds, which begin at 0, so a newcomer walks in from outside the field.
constexpr Vec2 kEntrance{-100, 110};
constexpr double kOptionPitch = 120;

struct ActivityLook {
    const char *title, *label, *hostName, *hostPicture, *backdrop;
};

// Whatever isn't training gets the look of playing.
ActivityLook lookOf(HeroTaskState activity) {
    if (activity == _HERO_TASK_TRAINING) {
        return {"Txt_Feel_act_3", "Text_Discuss", "Txt_RoyalGuard", "res/newRes/hangUp/head_soldier.png",
                "res/newRes/hangUp/bg_practice.png"};
    }
    return {"Txt_Feel_act_2", "Text_Tourism", "Text_Hunter", "res/newRes/hangUp/head_man.png",
            "res/newRes/hangUp/bg_play.png"};
}

// Called before a hero is placed anew or sent on another walk, so that nothing of the former act
// runs on.
void halt(_character& hero) {
    hero.stopCurrentAct();
    hero.clearActAndMind();
    hero.showWait();
}

// A screen 1600 wide has pages of 1600; one 2400 wide has pages of 1920, a backdrop's width.
double pageWidth() {
    return std::min(VisibleSize.width, kBackdropSize.width);
}

}  // namespace

HangupLayer::HangupLayer(Node& node, std::function<void()> onClose) : root_(node), scene_(node.at("Panel_Scene")) {
    root_.at("Image_head").setScale(VisibleScale);
    root_.at<Widget>("Button_close").onTap(std::move(onClose));
    Node &list = root_.at("Panel_list"), &help = root_.at("Panel_help");
    onClick(root_, "Button_choice", [&list] { list.setVisible(true); });
    onClick(root_, "Panel_list", [&list] { list.setVisible(false); });
    // One toggle serves both: the button opens the help and a tap on the open panel closes it.
    for (const auto name : {"Button_help", "Panel_help"})
        onClick(root_, name, [&help] { help.setVisible(!help.visible()); });
    onClick(root_, "Button_reward_exp", guard([this] { openExperiencePopup(); }));
    onClick(root_, "Button_Toleft", guard([this] { turnPage(-1); }));
    onClick(root_, "Button_Toright", guard([this] { turnPage(1); }));
    setHangupType(_HERO_TASK_PLAYING);
}

void HangupLayer::show() {
    SendEventDispatcher(EVENT_UNSHOW_WORLD_UI);
    // The number of heroes may have changed since the layer was last seen.
    refreshBg();
    showEssence();
    root_.setVisible(true);
}

void HangupLayer::unShow() {
    // Ends a scroll under way, so that the layer isn't left between two pages.
    restOnPage();
    root_.setVisible(false);
    SendEventDispatcher(EVENT_SHOW_WORLD_UI);
}

void HangupLayer::setHangupType(HeroTaskState type) {
    // The new type is stored at once, because all the steps below read hangupType_. Choosing the
    // same type again changes nothing.
    if (std::exchange(hangupType_, type) == type) return;
    // Forced, since both activities may have the same number of pages but differ in backdrop.
    refreshBg(true);
    showHost();
    listOptions();
    righViewLayout(std::nullopt);
    for (const auto& hero : heroesHere()) scatter(*hero);
}

// --- The host and his options ---

void HangupLayer::showHost() {
    const ActivityLook look = lookOf(hangupType_);
    root_.at<Text>("Image_title/Text_title").setText(L(look.title));
    Node& left = root_.at("Panel_left");
    left.at<Image>("Image_head").setPicture(look.hostPicture);
    left.at<Text>("Image_label/Text_2").setText(L(look.label));
    left.at<Text>("Text_name").setText(L(look.hostName));
    left.at("Text_tishi").setVisible(hangupType_ == _HERO_TASK_TRAINING);
}

void HangupLayer::showEssence() {
    root_.at<Text>("Text_jinghua_v").setText(numberText(User->getExpEssence()));
}

void HangupLayer::listOptions() {
    Node& list = root_.at("Panel_list");
    list.removeAllChildren();
    const std::vector<Value> rows = GetConfigData(hangupType_);
    // The first option is on top and the last ends at a quarter of the screen's height plus 50.
    // With four rows on a height of 1080, they run from 480 + 270 - 70 = 680 down to 320.
    double y = kOptionPitch * rows.size() + VisibleSize.height / 4 - 70;
    for (const Value& row : rows) {
        const auto option = fromValue<OnHookRow>(row);
        Node& entry = list.addChild(GetNodeTree(RES.HangUpTypeNode));
        entry.setPosition(VisibleSize.width / 2, std::exchange(y, y - kOptionPitch));
        entry.at<Text>("Image_bg/Text_1").setText(option.onHookText);
        // The option is captured by value, as the loop's own is gone by the time of the tap.
        onClick(entry, "Image_bg", guard([this, option, &list] {
                    righViewLayout(option);
                    list.setVisible(false);
                }));
    }
}

// Without an option the five values become dashes and showData_ is empty, which also stops
// openExperiencePopup.
void HangupLayer::righViewLayout(const std::optional<OnHookRow>& option) {
    showData_ = option;
    Node& right = root_.at("Panel_right");
    const auto value = [&right](int line) -> Text& { return right.at<Text>("Text_r_" + std::to_string(line) + "_v"); };
    right.at<Widget>("Button_reward_exp").setBright(option.has_value());
    right.at("Text_r_2_v_0").setVisible(option.has_value());
    if (!option) {
        for (int line = 1; line <= 5; ++line) value(line).setText("-");
        return;
    }
    // Worked out at the player's level when the option is chosen, and kept so that the popup gets
    // the same figure as is shown here.
    addExp_ = option->experience(User->getLevel());
    value(1).setText(option->onHookText);
    value(2).setText(numberText(option->minutes()));
    value(3).setText(std::to_string(addExp_));
    value(4).setText("-" + numberText(option->onHookCost));
    value(5).setText(numberText(option->essence()));
    // Done after the value is set, since the label's place depends on how wide the text is.
    SetWidgetsOneLine(value(2), {right.at("Text_r_2_v_0")});
}

void HangupLayer::openExperiencePopup() {
    if (!showData_) return;
    // The essence is read again on the popup's callback, as it may have changed by then.
    Panel_System->at("Panel_Pop").addChild(createHeroexpGetLayer(*showData_, addExp_, guard([this] {
        showEssence();
    })));
}

// --- Heroes ---

Node* HangupLayer::getCharacterLayer() {
    return scene_.child("Panel_Characters");
}

// Ignores the hero and always gives a place, so callers use the result unchecked. The bounds must
// have been set by refreshBg; with one page of 1920, x lies between 100 and 1720.
std::optional<Vec2> HangupLayer::getRandomNearCanRunPosition(_character&) {
    return Vec2{wholeBetween(HANGUP_MOVE_MINX + 100, HANGUP_MOVE_MAXX - 200),
                wholeBetween(HANGUP_MOVE_MINY, HANGUP_MOVE_MAXY)};
}

Figures HangupLayer::heroesHere() {
    return allThat(User->heros, [this](const _character& hero) { return hero.atLayer == this; });
}

void HangupLayer::gatherHeroes() {
    // Sets the bounds from which scatter draws its places.
    refreshBg();
    for (const auto& hero : User->getPlayingAndTrainingHeros()) {
        hero->putInLayer(*this, kEntrance);
        scatter(*hero);
    }
}

// Somewhere on the field, or out of sight if its activity is not the one shown.
void HangupLayer::scatter(_character& hero) {
    if (!hero.isInTask(hangupType_)) return hero.showHide(true, true);
    halt(hero);
    hero.setPosition(*getRandomNearCanRunPosition(hero));
    hero.resetZorder();
    hero.unShowHide();
}

void HangupLayer::addHeroToLayer(_character& hero) {
    // Pages are counted by the heroes' tasks, not by who is in the layer, so a hero already given
    // the task is counted here and can be sent to a page added for him.
    refreshBg();
    hero.putInLayer(*this, kEntrance);
    if (!hero.isInTask(hangupType_)) return hero.showHide(true, true);
    hero.unShowHide();
    walkTo(hero, *getRandomNearCanRunPosition(hero));
}

// Hidden heroes are stepped as well.
void HangupLayer::stepHeroes(int tick) {
    for (const auto& hero : heroesHere()) hero->doAI(tick);
}

// --- Pages ---

int HangupLayer::getSceneNum() const {
    if (hangupType_ == _HERO_TASK_TRAINING) return 1;
    const int heroNum = User->getHeroNum([this](const _character& hero) { return hero.isInTask(hangupType_); });
    // Up to three heroes need one page, the fourth begins a second and the seventh a third. With
    // none, max keeps the result at one page.
    return std::max(heroNum - 1, 0) / kPlayersOnAPage + 1;
}

void HangupLayer::refreshBg(bool force) {
    const int pages = getSceneNum();
    HANGUP_MOVE_MINX = 0;
    HANGUP_MOVE_MAXX = pages * pageWidth();
    // The bounds above are set on every call; the backdrops and heroes are touched only if the
    // page count has changed or the caller forces it.
    if (std::exchange(sceneNum_, pages) == pages && !force) return;

    Node& ground = scene_.at("Panel_ImgBg");
    ground.removeAllChildren();
    // A screen wider than a backdrop sees beyond the last page.
    const int backdrops = pages + (VisibleSize.width > kBackdropSize.width ? 1 : 0);
    for (int i = 0; i < backdrops; ++i) {
        Image& backdrop = ground.addChild(make<Image>(lookOf(hangupType_).backdrop), 0, i + 1);
        backdrop.setAnchor({0, 0});
        // Backdrops are spaced by their own width even if pages are narrower: two pages of 1600
        // span 3200 of the 3840 laid out.
        backdrop.setPosition(i * kBackdropSize.width, 0);
        backdrop.setScaleY(VisibleSize.height * kSceneShare / kBackdropSize.height);
    }
    // Nobody may stand on a page that has gone, or be bound for one, where it would never arrive.
    for (const auto& hero : heroesHere()) {
        if (hero->getPositionX() > HANGUP_MOVE_MAXX) scatter(*hero);
        // Idle heroes on a remaining page stay where they are. Busy ones get a new goal within the
        // new bounds.
        if (!hero->isBusy()) continue;
        halt(*hero);
        walkTo(*hero, *getRandomNearCanRunPosition(*hero));
    }
    restOnPage();
}

void HangupLayer::turnPage(int step) {
    const int page = curSceneIndex_ + step;
    // Turns are ignored during a scroll, so that moves don't pile up. Pages count from 1.
    if (scene_.hasActions() || page < 1 || page > sceneNum_) return;
    // Set before the scroll starts, so that a restOnPage in the middle of it lands on the page
    // being turned to.
    curSceneIndex_ = page;
    scene_.run({act::moveBy(1, {-step * pageWidth(), 0}), act::call(guard([this] { restOnPage(); }))});
}

// Ends any scroll, on a page that is still there.
void HangupLayer::restOnPage() {
    // Only the upper end needs limiting, as turnPage never goes below 1 and there is at least one
    // page.
    curSceneIndex_ = std::min(curSceneIndex_, sceneNum_);
    scene_.stopAllActions();
    // Page 3 with pages of 1600 puts the scene at -3200. Setting the place outright also removes
    // any drift left by the scroll.
    scene_.setX((1 - curSceneIndex_) * pageWidth());
    root_.at("Button_Toleft").setVisible(curSceneIndex_ > 1);
    root_.at("Button_Toright").setVisible(curSceneIndex_ < sceneNum_);
}

}  // namespace tess
