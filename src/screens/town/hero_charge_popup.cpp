/*
 * Runs the popup that gathers heroes for a task. describe fills in the texts from the task, open
 * clears the list and plays the entrance with Button_Go disabled, and showHeroChargeList can then
 * be called again and again as the task's ready heroes grow. Tapping an entry moves the selection
 * mark and stores the hero as the choice. Both the entry and the hero are held weakly, so the
 * popup keeps neither alive.
 */
#include "screens/town/hero_charge_popup.h"

#include "core/node_tree.h"
#include "core/sound.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "rules/travel.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr Colour kLacking{255, 0, 0}, kEnough{133, 243, 59}, kPrice{255, 183, 69};
constexpr double kTiny = 0.01, kOpeningSeconds = 1, kEntrySeconds = 0.5;
constexpr int kArrivalSounds = 4;

// A positive gate id means that the task aims at a player's gate. If that gate can't be found, the
// task type stands alone; without a gate id, the angle and distance are put into words instead.
std::string destinationOf(const _task& task) {
    if (task.getToPlayerGateId() > 0) {
        const auto gate = task.targetGate();
        return task.getTaskTypeStr() + (gate ? gate->getGateName() : "");
    }
    return task.getTaskTypeStr() + wayText(task.getTaskAngle(), task.getTaskDistanse());
}

// A smaller square than the head cell's own, whose painted head moves in towards its corner as the cell shrinks.
void showHead(const _character& hero, Node& node) {
    constexpr double kSideShare = 0.65, kHeadShift = 0.6;
    auto& panel = node.at<Widget>("Panel");
    setHeroHeadNode(hero, node, kSideShare * panel.width());
    panel.setTouchEnabled(false);
    Node* head = node.find("Panel_HeadIcon/head");
    // Only story heroes have their head moved: a head at (50, 50) goes to (30, 30).
    if (head && hero.isStoryHero()) head->setPosition(head->position() * kHeadShift);
}

void setHeroChargeNode(const _character& hero, Node& card) {
    showHead(hero, card.at("Node_HeroHead"));
    card.at<Text>("Text_Name").setText(hero.getName());
    card.at<Text>("Text_Job").setText(fmt::format("{}{} {}", L("Text_lv"), hero.getLevel(), hero.getJobName()));
    card.at<Text>("Text_Power").setText(L("Text_Energy") + " " + numberText(hero.getEnergy()));
}

}  // namespace

HeroChargePopup::HeroChargePopup(std::function<void()> onGo, std::function<void()> onClose) {
    setName("HeroChargeNode");
    setNormalisedPosition({0.5, 0.5});
    setVisible(false);
    addChild(GetNodeTree(RES.HeroChargeNode));
    onClick(*this, "Button_Go", std::move(onGo));
    onClick(*this, "Button_Close", std::move(onClose));
}

void HeroChargePopup::describe(const _task& task) {
    at<Text>("Text_location").setText(destinationOf(task));
    // The count starts at a red 0 and turns green in checkChargeGo.
    at<Text>("Text_HeroNumJoin").setText("0");
    at("Text_HeroNumJoin").setColour(kLacking);
    at<Text>("Text_CostEnergy").setText(numberText(task.getNeedEnergy().value_or(0)));
    refreshChargeGold(task);
}

void HeroChargePopup::open() {
    // Closing first drops entries, choice and any running animation, so reopening starts from an
    // empty list and the tiny scale.
    close();
    setVisible(true);
    setScale(kTiny);
    run(act::scaleTo(kOpeningSeconds, 1).eased(ease::backOut));
    // Stays disabled until showHeroChargeList runs.
    at<Widget>("Button_Go").setAvailable(false);
}

void HeroChargePopup::close() {
    setVisible(false);
    stopAllActions();
    at<ListView>("ListView_chargeHeros").removeAllItems();
    nowSelectHeroCharge_.reset();
    chosen_.reset();
}

void HeroChargePopup::showHeroChargeList(const _task& task) {
    auto& list = at<ListView>("ListView_chargeHeros");
    // Picked once, before anything is added, so all who arrive in one call share a sound. An empty
    // list gives hero_come1, and five entries give 5 % 4 + 1, hero_come2.
    const std::string sound = fmt::format("hero_come{}", list.itemCount() % kArrivalSounds + 1);
    for (const auto& hero : task.getReadyHeros()) {
        // Entries are tagged with the player hero id in addEntry, which lets repeated calls skip
        // those already listed.
        if (list.childByTag(hero->getPlayerHeroId())) continue;
        addEntry(*hero);
        PlayEffect(sound);
    }
    at<Text>("Text_HeroNumJoin").setText(std::to_string(task.getReadyHeros().size()));
    // The order matters: checkChargeGo enables the button unconditionally, and refreshChargeGold
    // then takes that back if the gold is short.
    checkChargeGo();
    refreshChargeGold(task);
}

void HeroChargePopup::addEntry(_character& hero) {
    Node& entry = at<ListView>("ListView_chargeHeros").pushItem(GetNodeTree(RES.HeroChargeHeroNode));
    entry.setTag(hero.getPlayerHeroId());
    auto& card = entry.at<Widget>("Node_HeroCharge");
    setHeroChargeNode(hero, card);
    card.setScale(0.1);
    card.run(act::scaleTo(kEntrySeconds, 1));
    onClick(card, hero.guard([this, &card, &hero] { choose(card, hero); }));
}

void HeroChargePopup::choose(Node& entry, _character& hero) {
    // The old mark is cleared before the new one is set, so tapping the same entry twice leaves it
    // selected.
    if (nowSelectHeroCharge_) nowSelectHeroCharge_->at("Image_select").setVisible(false);
    entry.at("Image_select").setVisible(true);
    nowSelectHeroCharge_ = &entry;
    chosen_ = &hero;
}

void HeroChargePopup::checkChargeGo() {
    at<Widget>("Button_Go").setAvailable(true);
    at("Text_HeroNumJoin").setColour(kEnough);
}

// Can only disable Button_Go, never enable it.
void HeroChargePopup::refreshChargeGold(const _task& task) {
    const int cost = task.getRechargeGold();
    const bool affordable = User->isEnoughGold(cost);
    at<Text>("Text_CostGold").setText(std::to_string(cost));
    at("Text_CostGold").setColour(affordable ? kPrice : kLacking);
    if (!affordable) at<Widget>("Button_Go").setAvailable(false);
}

}  // namespace tess
