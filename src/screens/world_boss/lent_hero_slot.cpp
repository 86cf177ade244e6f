/*
 * Fills the fourth place of a boss party with a hero lent by another player. Offers gather in
 * User's list, which is shared by three sources: the party record, the server's list asked for by
 * a tap, and chat answers, which come in without any slot being involved. setHelpList turns that
 * list into the badge and the chooser's rows, and choose asks the server before the figure goes to
 * the gate. Once `check` is set, refresh leaves the slot alone and the call button stays locked.
 */
#include "screens/world_boss/lent_hero_slot.h"

#include <algorithm>

#include "core/node_tree.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "net/reply_codes.h"
#include "panels/figure_heads.h"
#include "rules/world_names.h"
#include "screens/map/hub.h"
#include "widgets/buttons.h"
#include "widgets/icons.h"
#include "widgets/layout_widget.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kSecondsBetweenCalls = 20;

// A chat answer names only the lender and the hero, so the hero itself is asked of the server. The
// offer lands in the list of the user who was current when the request went out, and a slot shows
// it at its next refresh.
void fetchLentHero(WorldMapScene&, const EventMessage& event) {
    const auto answer = HeroLent::read(event.id.text());
    if (!answer) return;
    SendServerMsg(
        {"Heros", "getHeroByUUID", {{"tuuid", answer->lender}, {"tpheroId", std::to_string(answer->playerHeroId)}}},
        [user = User](const Reply& reply) {
            WorldBossStateHandler(reply, [&] {
                // The list of offers may have been fetched since the loan was made.
                const auto offer = LentHero::from(reply.data());
                // One lender has one place in the list, whichever way the offer came first.
                if (std::ranges::count(user->getHelpHeros(), offer.aUUID, &LentHero::aUUID) == 0)
                    user->addHelpHeros(offer);
                ShowSystemInfo(L("Txt_HelpResponse", shownName(reply["nickName"].text())));
            });
        });
}

const Routes routes({{EVENT_CHAT_WORLDBOSS_RESPONSE, fetchLentHero}});

// It has an id of this client's making, and none of the life that it leads in its own town.
Ref<_character> createLentHero(HeroRecord record) {
    // The task is cleared and the id replaced before the figure is built; the other fields of the
    // record go in as they came.
    record.taskStartTime.reset();
    record.taskState = _HERO_TASK_NONE;
    record.id = User->getNextTeamIndex();
    return User->createHero(record);
}

// Replaces the list rather than adding to it, so offers missing from the new one disappear.
// Whoever calls this has to call setHelpList afterwards to show the change.
void takeOffers(const std::vector<LentHero>& offers) {
    User->clearHelpHeros();
    for (const LentHero& offer : offers) User->addHelpHeros(offer);
}

void describe(Node& row, const _character& hero) {
    const auto showValue = [&](const char* name, const char* caption, double value) {
        row.at<Text>(name).setText(fmt::format("{}:{}", L(caption), toInt(value)));
    };
    row.at<Text>("Text_Name").setText(hero.getName());
    showValue("Text_Att", "Txt_Simple_Att", hero.getAttack());
    showValue("Text_Def", "Txt_Simple_Def", hero.getDef());
    showValue("Text_Hp", "Txt_Simple_Hp", hero.getMaxHp());
    showValue("Text_GreatDamage", "Txt_Simple_GreatDamage", hero.getGreateAttack());
    setHeroHeadNode(hero, row.at("Node_Head"));
    row.at<Image>("Image_etype").setPicture(GetETypeIcon(hero.getEtype()));
    row.at<Text>("Text_Level").setText(fmt::format("LV {}", hero.getLevel()));
}

}  // namespace

// The boss is held by reference and has to outlive the slot. The caption is read from the button
// here, before any countdown overwrites it, so that showCallLock can put it back.
LentHeroSlot::LentHeroSlot(Node& screen, Ref<_gate> gate, const _character& boss)
    : screen_(screen),
      slot_(screen.at<Widget>("Image_Help")),
      call_(screen.at<Button>("Button_Help")),
      gate_(std::move(gate)),
      boss_(boss),
      callCaption_(call_.title()) {
    onClick(slot_, [this] { askForOffers(); });
    onClick(call_, [this] { callForHelp(); });
}

void LentHeroSlot::show(const BossParty& party) {
    // A figure lasts for one battle.
    if (party.heroData) gate_->setHelpHero(createLentHero(*party.heroData));
    takeOffers(party.helpList);
    setHelpList(gate_->getHelpHero().get());
}

void LentHeroSlot::refresh() {
    // With a hero chosen, an empty list would pass null on to setHelpIcon, clear `check` and let
    // the player call again.
    if (!check) setHelpList();
}

// --- The call ---

void LentHeroSlot::callForHelp() {
    showCallLock(kSecondsBetweenCalls);
    const std::string words = L("Txt_NeedMember", "|ff0000# " + boss_.getName() + "| ");
    sendChat(chat::kBossCall, BossCall{gate_->getPlayerGateId(), words, boss_.getSoldierId()}.write());
}

// Calls itself once a second. From 20 it counts down to 0, still locked, and the step with -1
// restores the caption and frees the button. If a hero is chosen meanwhile, the next step restores
// the caption, leaves the button locked and sets no further timer.
void LentHeroSlot::showCallLock(int secondsLeft) {
    const bool locked = secondsLeft >= 0 && !check;
    call_.setAvailable(!locked && !check);
    call_.setTitle(locked ? fmt::format("{}...({})", L("Txt_SeekHelp"), secondsLeft) : callCaption_);
    if (locked) call_.after(1, guard([this, secondsLeft] { showCallLock(secondsLeft - 1); }));
}

// --- The offers ---

void LentHeroSlot::askForOffers() {
    SendServerMsg({"Events", "getHerosHelpList", {{"playerGateId", gate_->getPlayerGateId()}}},
                  guard([this](const Reply& reply) {
                      WorldBossStateHandler(reply, [&] {
                          takeOffers(fromValue<std::vector<LentHero>>(reply.data()));
                          // The chooser opens for an empty list too; offers that come by chat are
                          // added to it later.
                          openChooser();
                      });
                  }));
}

void LentHeroSlot::openChooser() {
    // The old chooser is dropped, not reused: setHelpList only appends rows, and after takeOffers
    // the rows already there might not match the list.
    if (helpHeroLayer) helpHeroLayer->removeFromParent();
    helpHeroLayer = &screen_.addChild(GetNodeTree(RES.WorldMonsterChooseHelp));
    onClickClose(*helpHeroLayer, "Panel_Mask");
    setHelpList();
}

// `held` counts only when there are no offers: then it becomes the icon, or null clears the
// choice. The badge is set after that, since setHelpIcon hides it.
void LentHeroSlot::setHelpList(const _character* held) {
    const auto& offers = User->getHelpHeros();
    if (offers.empty()) setHelpIcon(held);
    slot_.at("Image_BG_Num").setVisible(!offers.empty());
    slot_.at<Text>("Text_Num").setText(std::to_string(offers.size()));
    if (!helpHeroLayer) return;
    // Offers only ever join the end, and a row that stays keeps a finger that is on it.
    ListView& list = helpHeroLayer->at<ListView>("ListView_Main");
    // The number of rows is also the index of the first offer not yet shown: with 2 rows and 5
    // offers, offers 2, 3 and 4 are added.
    for (size_t next = list.itemCount(); next < offers.size(); ++next) addOffer(list, offers[next]);
}

void LentHeroSlot::addOffer(ListView& list, const LentHero& offer) {
    const auto hero = createLentHero(offer.hero);
    Node& row = list.pushItem(loadLayoutWidget(RES.WorldMonsterHelpHero));
    describe(row, *hero);
    // The lender's id is copied because the offer lives in User's list, which takeOffers may clear
    // while the row is still there. The row keeps its figure, so the one chosen is the one that
    // was shown.
    onClick(row, "Button_change", [this, hero, lender = offer.aUUID] { choose(hero, lender); });
}

void LentHeroSlot::choose(const Ref<_character>& hero, const std::string& lender) {
    SendServerMsg(
        {"Events",
         "teamerSureHelpHero",
         {{"playerGateId", gate_->getPlayerGateId()}, {"tuuid", lender}, {"helpPheroId", hero->getPlayerHeroId()}}},
        guard([this, hero](const Reply& reply) {
            WorldBossStateHandler(reply, [&] {
                // If the chooser was closed before the answer came, nothing changes here. This
                // also ignores the answer to a second tap, since the first has already removed the
                // chooser.
                if (!helpHeroLayer || !helpHeroLayer->parent()) return;
                helpHeroLayer->removeFromParent();
                setHelpIcon(hero.get());
                gate_->setHelpHero(hero);
            });
        }));
}

void LentHeroSlot::setHelpIcon(const _character* hero) {
    slot_.at("Image_BG_Num").setVisible(false);
    check = hero != nullptr;
    if (!hero) return;
    // The name given below lets the next head find and replace this one instead of lying on top of
    // it.
    slot_.removeChild("head");
    Node& head = setHeroHeadPanel(*hero, slot_.addChild(loadLayoutWidget(RES.HeroHead)), slot_.size());
    head.setName("head");
    slot_.setEnabled(false);
    call_.setAvailable(false);
}

}  // namespace tess
