/*
 * Prepares a player's turn against the boss. The constructor builds all that stays the same, the
 * boss card, the slots and the buttons, and leaves the layer hidden; show then fills in what
 * changes with the party. A timer of one second renews the time left and the lent hero's offers.
 * Both the close button and a successful start end in close, which hides the layer and keeps it
 * for the next show.
 */
#include "screens/world_boss/prepare_layer.h"

#include "core/clock.h"
#include "core/events.h"
#include "core/node_tree.h"
#include "core/timers.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/hero_skills.h"
#include "screens/map/launch.h"
#include "screens/map/stage_shelves.h"
#include "screens/world_boss/lent_hero_slot.h"
#include "screens/world_boss/party_views.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kHeadSide = 154, kNarrowHeadSide = 140;

}  // namespace

// The figure is made from the member gate_, since the parameter has been moved from by then; gate_
// therefore has to stay declared before boss_.
WorldMonsterPrepareLayer::WorldMonsterPrepareLayer(Ref<_gate> gate, const BossParty& party,
                                                   std::function<void()> onClose)
    : gate_(std::move(gate)),
      boss_(createBossFigure(*gate_)),
      onClose_(std::move(onClose)),
      endTime_(party.createTime + systemPar("BOSSDuration")) {
    setName("BossPrepareLayer");
    fillScreen();
    setVisible(false);
    addChild(GetNodeTree(RES.WorldMonsterPrepare));
    // The party's maximum replaces the one worked out from the stage's unit, and show tests it.
    boss_->setMaxHP(party.maxHp);
    gate_->_initTeam();
    heroes_ = make<PartySlots>(*this, at<ListView>("ListView_Hero"), gate_,
                               PartySlots::Manner{.fillsGaps = true,
                                                  .chooserLayout = RES.WorldMonsterChooseHero,
                                                  .headSides = std::pair{kHeadSide, kNarrowHeadSide}});
    items_ = make<BattleItemSlots>(*this, at<ListView>("ListView_Item"),
                                   BattleItemSlots::Manner{.capToBattle = false, .suggests = false});
    // The slot keeps a reference to the boss. Being declared after boss_, lentHero_ is released
    // before it.
    lentHero_ = make<LentHeroSlot>(*this, gate_, *boss_);

    onClick(*this, "Button_close", [this] { close(); });
    onClick(*this, "Button_Go", [this] { go(); });
    onClick(*this, "Button_help", [this] { at("Panel_help").setVisible(true); });
    onClick(*this, "Panel_help", [this] { at("Panel_help").setVisible(false); });
    showBoss();
    // Shown once here, so that the text is right before the timer's first tick.
    showTimeLeft();
    STARTTIMER(
        *this,
        [this] {
            showTimeLeft();
            if (visible()) lentHero_->refresh();
        },
        1);
}

void WorldMonsterPrepareLayer::show(const BossParty& party) {
    // Tests the maximum set in the constructor, and leaves the layer as it was.
    // createBossPrepareLayer gives the same party to both, so for it a maximum of 0 never reaches
    // the division in showHp.
    if (boss_->getMaxHp() <= 0) return;
    setVisible(true);
    at<Image>("Image_Title1")
        .setPicture(fmt::format("res/newRes/worldMonster/title{}.png", gate_->userIsLeader() ? 1 : 2));
    heroes_->_refreshMyTeam();
    showMembers(*this, party, true);
    showHp(party);
    lentHero_->show(party);
    showRewardPreview(at<ListView>("ListView_reward"), gate_->getWinDropDisplay());
    items_->show();
}

void WorldMonsterPrepareLayer::showBoss() {
    showBossCard(*this, *boss_, "Node_Head", "Text_Boss_0");
    at<Text>("Text_Detail").setText(gate_->getGateDescription());
    setSimpleSkill(*boss_, at("Panel_Skills"));
    SetPureSkillNode(at("Panel_Skills"));
}

// With 300000 left of 1200000, the bar stands at 25 and the text says "25.00%". The gate is given
// the same remainder, so its value is as old as the last show.
void WorldMonsterPrepareLayer::showHp(const BossParty& party) {
    const double left = party.hpLeft();
    Node& panel = at("Panel_Blood");
    panel.at<LoadingBar>("LoadingBar").setPercent(100 * left / party.maxHp);
    panel.at<Text>("Text_Percent").setText(shareText(left, party.maxHp));
    panel.at<Text>("Text_Blood_v").setText(numberText(left) + " / " + numberText(party.maxHp));
    gate_->setBossHp(left);
}

void WorldMonsterPrepareLayer::showTimeLeft() {
    // Once the end has passed, the difference is negative and is held at 0.
    const TimeParts left = ToTimeStr(std::max(0.0, endTime_ - GetFixedClientTime()));
    at<Text>("Text_Time_0")
        .setText(fmt::format("{}{} {}{} {}{}", left.hours, L("Txt_Hour"), left.minutes, L("Txt_Minute"), left.seconds,
                             L("Txt_Second")));
}

// The first hero with a reason to stay home stops the start, and the layer remains open with the
// picks unchanged. An id for which User has no hero is passed over.
void WorldMonsterPrepareLayer::go() {
    for (const int playerHeroId : gate_->team) {
        const auto hero = User->getHeroById(playerHeroId);
        if (const auto reason = hero ? reasonToStayHome(*hero, gate_->needEnergy()) : std::nullopt)
            return ShowSystemInfo(L("Txt_In_Team") + *reason);
    }
    SendEventDispatcher(EVENT_GO_CHARGE, toValue(gate_->team), gate_->getPlayerGateId());
    close();
}

// The owner is told before the layer is hidden. onClose_ has to hold a function, as calling an
// empty one throws.
void WorldMonsterPrepareLayer::close() {
    onClose_();
    setVisible(false);
}

// Returns the layer even when show has declined to make it visible.
Ref<WorldMonsterPrepareLayer> createBossPrepareLayer(Node& parent, const Ref<_gate>& gate, const BossParty& party,
                                                     std::function<void()> onClose) {
    auto& screen = parent.add<WorldMonsterPrepareLayer>(gate, party, std::move(onClose));
    screen.show(party);
    return pin(screen);
}

}  // namespace tess
