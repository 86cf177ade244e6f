// Picking one of the tavern's guests, and hiring it or sending it away.
#include <fmt/format.h>

#include "core/clock.h"
#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "model/town/crowds.h"
#include "net/request.h"
#include "panels/hero_sheet.h"
#include "rules/tavern.h"
#include "screens/buildings/pot_house_layer.h"
#include "screens/map/world_map_scene.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The panel's text, the gold check in hire and the amount deducted all round the price through
// here, so they cannot differ by a rounding.
int priceOf(const _character& hero) {
    return roundToInt(hero.getHirePrice());
}

// A panel has room for the first entry only.
void setDismissResource(Node& panel, const ItemCounts& refund) {
    // An empty refund hides its parts and stops before front(), which must not be called on an
    // empty list. Node_Refund is looked up with find because a panel may lack that group.
    for (const char* part : {"Image_MoneyIcon", "Text_Number"}) panel.at(part).setVisible(!refund.empty());
    if (Node* group = panel.find("Node_Refund")) group->setVisible(!refund.empty());
    if (refund.empty()) return;
    panel.at<Image>("Image_MoneyIcon").setPicture(createResource(refund.front().resourceId)->getIcon());
    panel.at<Text>("Text_Number").setText(fmt::format("*{}", refund.front().num));
}

// The question and what the hero brought read as one line across the middle of the panel.
void setOnOneLine(Node& panel) {
    Node &question = panel.at("Text_Question"), &icon = panel.at("Image_MoneyIcon"), &number = panel.at("Text_Number");
    // The centring below adds its shift to the current x, so the parts go back to 0 first;
    // otherwise the shifts of earlier openings would add up.
    question.setX(0);
    icon.setX(0);
    number.setX(0);
    SetWidgetsOneLine(question, {icon, number});
    const Node& last = number.visible() ? number : question;
    // The right edge of the last visible part, allowing for its anchor and scale. A number at x
    // 300, 40 wide, anchored at 0.5 and unscaled ends at 320; in a panel 500 wide each part then
    // moves right by 90.
    const double width = last.x() + last.width() * (1 - last.anchor().x) * last.scaleX();
    for (Node* part : {&question, &icon, &number}) part->setX(part->x() + (panel.width() - width) / 2);
}

// The files of men's voices are the ones that begin with "f".
void playHireEffect(const _character& hero) {
    PlayEffect(fmt::format("{}attack_{}_1", hero.getSex() == _Sex_Male ? "f" : "m", hero.getWordTypeId()));
}

// Both ways out share this move and differ only in the state passed; isNearPoint accepts those two
// states at the door.
void walkOut(_character& hero, HeroTaskState state, Vec2 door) {
    hero.setTaskState(state);
    hero.commandToMoveTo(
        door, {.force = true, .priority = PRIORITY_MAX, .runType = ACT_RUNTYPE_CROSS, .ignoreControl = true});
}

}  // namespace

// --- Picking ---

void PotHouseLayer::wirePanels() {
    // The selection is a weak reference, so the hero may be gone by the time a button is tapped.
    // The tap then does nothing; otherwise the locked reference keeps the hero alive while the
    // action runs.
    const auto onChoice = [this](const char* button, std::function<void(const Ref<_character>&)> action) {
        onClick(root, button, guard([this, action = std::move(action)] {
                    if (const auto hero = selectedHero_.lock()) action(hero);
                }));
    };
    root.at<Widget>("Panel_Mask").onTap(handler(this, &PotHouseLayer::closePanels));
    onClick(root, "Image_Recurit/Button_Sure", handler(this, &PotHouseLayer::hire));
    onChoice("Image_Recurit/Button_Refuse", [this](const auto& hero) {
        closePanels();
        sendServerCastOut(hero);
    });
    onChoice("Image_Recurit/Button_Check", [](const auto& hero) {
        if (const auto popup = createHeroInfoAllLayer(*hero)) Panel_System->at("Panel_Setting").addChild(popup);
    });
    // A duplicate goes without a request, being unknown to the server. It is sent walking before
    // its entry is erased, because from then on checkWaitingTimes no longer skips it as a
    // duplicate.
    onChoice("Image_Converted/Button_Refuse", [this](const auto& hero) {
        showOut(*hero);
        alreadyHaveT_.erase(hero->getPlayerHeroId());
    });
}

bool PotHouseLayer::onTouchBegan(const Touch& touch) {
    if (GameState != GAME_STATE_MAIN || !isVisible()) return false;
    // Hides the talk of all the guests, but leaves selectedHero_ as it was; that changes only when
    // a guest who can be operated is touched.
    unSelectCharacter();
    const auto hero = getTouchCharacter(touch.position);
    if (!hero) return true;
    if (hero->canBeOperated()) {
        PlayEffect("button");
        // Must come before the panel is shown, since setEnsurePanelVisible reads the hero through
        // selectedHero_.
        selectedHero_ = hero;
        setEnsurePanelVisible(true, isDuplicate(*hero));
    }
    return false;
}

// Where guests overlap, the earliest in inPothouseMoveCharacters_ is taken, whichever is drawn in
// front.
Ref<_character> PotHouseLayer::getTouchCharacter(Vec2 point) const {
    return firstThat(inPothouseMoveCharacters_, [&](const _character& hero) {
        return hero.getTeamIndex() != 0 && !hero.isDeathEnd() && covers(hero, hero.getHeight(), point);
    });
}

void PotHouseLayer::setEnsurePanelVisible(bool visible, bool duplicate) {
    Node& panel = root.at(duplicate ? "Image_Converted" : "Image_Recurit");
    root.at("Panel_Mask").setVisible(visible);
    panel.setVisible(visible);
    // Hiding stops here, before the selection is read, so closePanels works with nobody selected.
    if (!visible) return;

    const _character& hero = *selectedHero_;
    auto& question = panel.at<Text>("Text_Question");
    if (duplicate) {
        question.setText(L("Txt_HeroAutoConvert", hero.getName()));
        // Indexing the map would insert an entry for an unknown id and so turn that hero into a
        // duplicate. Pass duplicate as true only for a hero that isDuplicate confirms, as
        // onTouchBegan does.
        setDismissResource(panel, alreadyHaveT_[hero.getPlayerHeroId()].res);
        setOnOneLine(panel);
    } else {
        question.setText(L("recurit_ensure_question", hero.getQuality(), hero.getName()));
        panel.at<Text>("Text_Job").setText(hero.getJobName());
        panel.at<Text>("Text_Price").setText(std::to_string(priceOf(hero)));
        setDismissResource(panel, partingGiftOf(hero.getHeroId()));
    }
}

void PotHouseLayer::closePanels() {
    for (const bool duplicate : {false, true}) setEnsurePanelVisible(false, duplicate);
}

// --- Hiring ---

void PotHouseLayer::hire() {
    closePanels();
    // closePanels does not clear the selection, so the hero can still be locked after it.
    const auto hero = selectedHero_.lock();
    if (!hero) return;
    const int price = priceOf(*hero);
    if (!User->isEnoughGold(price)) return ShowSystemInfo(L("Txt_Not_Enough_Of", createResource(kGoldId)->getName()));
    // A full roster already refuses: with a maximum of 30, the player who has 30 heroes gets the
    // notice and no request is sent.
    if (User->getHeroNum() >= User->maxHeroesNum()) return ShowSystemInfo(L("Err_PlayerHeroFull"));
    sendServerHire(root.at<Widget>("Button_Sure"), hero, price);
}

void PotHouseLayer::sendServerHire(Widget& button, const Ref<_character>& hero, int price) {
    // Tests and raises the flag in one step. The flag is shared with show and sendServerCastOut,
    // so a hire during any of their requests is dropped without a notice.
    if (std::exchange(isSendingServer_, true)) return;
    button.setAvailable(false);
    const auto onReply = [this, &button, hero, price](const Reply& reply) {
        // Lowered before the result is looked at, so that a refused hire does not block later
        // requests.
        isSendingServer_ = false;
        button.setAvailable(true);
        if (!reply.succeeded()) return;
        playHireEffect(*hero);
        hero->hideHireTimeBar();
        goOutPotHouse(*hero);
        // The price captured with the request, which is the one hire checked against the player's
        // gold.
        User->decreaseResource(kGoldId, price);
        // Frees the slot at once, while the figure is still walking to the door.
        clearHero(*hero);
    };
    SendServerMsg({"Heros", "Hire", {{"playerHeroId", hero->getPlayerHeroId()}}}, guard(onReply));
}

void PotHouseLayer::goOutPotHouse(_character& hero) {
    hero.unShowTalk();
    walkOut(hero, _HERO_TASK_GOING_OUT_POTHOUSE, getDoorPosition());
    hero.showSay("hired");
}

// --- Sending away ---

void PotHouseLayer::sendServerCastOut(const Ref<_character>& hero) {
    if (std::exchange(isSendingServer_, true)) return;
    const auto onReply = [this, hero](const Reply& reply) {
        isSendingServer_ = false;
        // A refusal leaves the guest seated. If its wait has run out, checkWaitingTimes asks again
        // on a later pass.
        if (!reply.succeeded()) return;
        showOut(*hero);
        User->addResource(fromValue<ItemCounts>(reply.data()));
        // A wait can run out while the team editor is open, whose unsaved edits are not to be undone.
        if (reply["teamData"].present() && !worldMap()->teamLayer)
            User->setTeams(fromValue<std::vector<TeamRecord>>(reply["teamData"]));
    };
    SendServerMsg({"Heros", "deleteHero", {{"playerHeroId", hero->getPlayerHeroId()}}}, guard(onReply));
}

// Sends nothing itself, so it serves both a duplicate and a guest whose dismissal the server has
// confirmed.
void PotHouseLayer::showOut(_character& hero) {
    hero.showSay("bye");
    walkOut(hero, _HERO_TASK_GOING_OUT_FROM_POTHOUSE, getDoorPosition());
    hero.hideHireTimeBar();
    clearHero(hero);
}

void PotHouseLayer::checkWaitingTimes() {
    for (const auto& hero : inPothouseMoveCharacters_) {
        if (!hero->isWaitingToHire() || isDuplicate(*hero)) continue;
        // Start plus allowed wait minus now. With a start of 1000 and a wait of 3600, time 4000
        // leaves 600 seconds to show, and from 4600 on the guest is sent away.
        const int left = toInt(hero->getTaskStartTime() + systemPar("PotHouseHeroWaitTime") - GetFixedClientTime());
        if (left > 0) {
            hero->showHireTimeBar(GetLeftTimeStr(left));
        } else {
            hero->hideHireTimeBar();
            // Guests whose waits end together leave one by one: the first request raises
            // isSendingServer_, the others are dropped, and later passes try them again.
            sendServerCastOut(hero);
        }
    }
}

}  // namespace tess
