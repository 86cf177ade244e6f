/*
 * Turns a tap on a stage's marker into the right screen. showGate looks the stage up, makes it the
 * selected one and then branches: rivals and world bosses first ask the server and open their
 * layer from the reply, while other stages fill a panel at once. Panels are made on first use and
 * only hidden afterwards; the two boss layers are kept until a different boss is opened. Closing a
 * rival's or boss's layer comes back here through a callback that takes the selection off the
 * marker. Two guide steps can be laid over this, the second pointing at the Go button.
 */
#include "screens/map/gate_popup.h"

#include "core/sound.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/player/user.h"
#include "net/reply_codes.h"
#include "screens/castle/pvp_info_layer.h"
#include "screens/map/gate_panel.h"
#include "screens/map/launch.h"
#include "screens/map/markers.h"
#include "screens/map/world_map_scene.h"
#include "screens/world_boss/prepare_layer.h"
#include "screens/world_boss/recruit_layer.h"
#include "widgets/arranging.h"
#include "widgets/guides.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kPartyGuide = 3, kGoGuide = 4;

}  // namespace

// An id that User doesn't know changes nothing. The selection is made before the battle count is
// checked, so a stage whose battles are used up is still selected and gets a notice in place of a
// panel.
void GatePopup::showGate(int playerGateId) {
    const auto gate = User->getGateById(playerGateId);
    if (!gate) return;
    PlayEffect("openui");
    scene_.gate = gate;
    scene_.unShowGateAndTempPath();
    scene_.markers->selectGate(playerGateId);
    if (const Node* icon = scene_.markers->gateIcon(playerGateId)) icon->at("Image_New").setVisible(false);
    offerGuides(gate);

    if (!User->checkBattleNum(gate->getGateType())) return ShowSystemInfo(L("Txt_battlenum_max"));
    if (gate->isEnemyCastleGate()) return askForRival(gate);
    // The kinds that need the server return earlier, so only stages with a local panel get here.
    // The story test chooses which of the two panels is made or reused.
    if (gate->isWorldMonsterGate()) return askForBossTeam(gate);
    (gate->isStoryGate() ? getPanelStoryGate() : getPanelGate()).setUI(gate);
}

// A panel that was never opened is still null and is passed over. Hidden ones stay in the scene
// for the next setUI.
void GatePopup::hidePanels() {
    for (const auto& panel : {Panel_Story_Gate, Panel_Gate}) {
        if (panel) panel->setVisible(false);
    }
}

void GatePopup::forgetBoss() {
    // The member is emptied before the layer is removed, so code that runs during the removal
    // already finds no layer here.
    if (bossPrepare) std::exchange(bossPrepare, nullptr)->removeFromParent();
    if (bossRecruitLayer) std::exchange(bossRecruitLayer, nullptr)->removeFromParent();
}

void GatePopup::offerGuides(const Ref<_gate>& gate) {
    if (!guideIsDue(kPartyGuide)) return;
    const auto goOn = guard([this, gate] {
        FinishGuide(kPartyGuide);
        // The second guide is built inside the tap, not beforehand, because goGuide measures the
        // Go button, and the panel is only filled after offerGuides returns.
        if (guideIsDue(kGoGuide)) CreateGuide(goGuide(gate));
    });
    CreateGuide(
        {.onTap = goOn, .hole = {0.62, 0.25}, .arrow = {0.62, 0.4}, .textBox = {0.45, 0.55}, .text = L("guide3")});
}

// Over the whole of the Go button, as the stage's panel shows it, with the hand at its left.
Guide GatePopup::goGuide(const Ref<_gate>& gate) {
    // Used when the button can't be measured, as when the story panel hasn't been made or its
    // button isn't showing. Like the other guide positions, it is a fraction of the screen.
    constexpr Vec2 kGoButton{0.88, 0.095};
    Guide go{.onTap = guard([this, gate] {
                 FinishGuide(kGoGuide);
                 PlayEffect("button");
                 scene_.launch->goCharge(gate->getStoryGateTeam(), gate->getPlayerGateId());
             }),
             .hole = kGoButton,
             .arrowRotation = -90,
             .textBox = {0.45, 0.35},
             .text = L("guide4")};
    // Reads the member directly; getPanelStoryGate would make a panel merely to measure it.
    const Node* button = Panel_Story_Gate ? Panel_Story_Gate->find("Button_Go") : nullptr;
    if (button && button->showing()) {
        go.hole = screenFraction(button->worldBounds().centre());
        go.holeSize = button->worldBounds().size();
    }
    // Comes last because the hand is placed from the hole, whose place and size may just have been
    // replaced.
    go.arrow = handLeftOf(go);
    return go;
}

void GatePopup::askForRival(const Ref<_gate>& castle) {
    SendServerMsg({"Player", "randomPvpHeroList", {{"targetUUID", castle->getTpUUID()}}},
                  guard([this, castle](const Reply& reply) {
                      // A failed or empty reply opens no card.
                      if (!reply.succeeded() || !reply.data().present()) return;
                      scene_.settingPanel().addChild(createPvpInfoLayerLayer(
                          fromValue<RivalRecord>(reply.data()), castle->getWinDropDisplay(),
                          guard([this] { scene_.markers->unSelectGate(); }), castle->getPlayerGateId()));
                  }),
                  Blocking());
}

void GatePopup::askForBossTeam(const Ref<_gate>& boss) {
    SendServerMsg({"Events", "matchingWorldBossTeam", {{"playerGateId", boss->getPlayerGateId()}}},
                  guard([this, boss](const Reply& reply) {
                      WorldBossStateHandler(reply, [&] {
                          BossParty party = BossParty::from(reply.data());
                          // The hero lies beside the reply's data, not within it, so it is added
                          // to the party separately. It is optional.
                          party.heroData = fromValue<std::optional<HeroRecord>>(reply["heroData"]);
                          showBossTeam(boss, party, reply["isMatch"].flag());
                      });
                  }),
                  Blocking());
}

void GatePopup::showBossTeam(const Ref<_gate>& boss, const BossParty& party, bool isMatch) {
    // Layers belong to one boss. The first boss, say 12, replaces 0 and there is nothing to
    // remove; 12 again keeps the layers; 15 removes both, and new ones are made for it.
    if (std::exchange(bossOfScreens_, party.playerGateId) != party.playerGateId) forgetBoss();
    const auto onClose = guard([this, boss] {
        scene_.markers->setWorldBossIcon(*boss);
        scene_.markers->unSelectGate();
    });
    // A matched team skips recruiting and goes straight to the preparation.
    if (isMatch) return showPreparation(boss, party, onClose);
    if (bossRecruitLayer) return bossRecruitLayer->show(party);
    // Going on from there shows the party as it was last seen.
    const auto onGo = guard([this, boss, onClose](const BossParty& seen) { showPreparation(boss, seen, onClose); });
    bossRecruitLayer = createBossRecruitLayer(scene_.root(), party, *boss, onClose, onGo);
}

void GatePopup::showPreparation(const Ref<_gate>& boss, const BossParty& party, std::function<void()> onClose) {
    // A kept layer is only given the new party. It goes on with the onClose it was made with,
    // which is for the same boss, and the one passed now is dropped.
    if (bossPrepare) return bossPrepare->show(party);
    bossPrepare = createBossPrepareLayer(scene_.root(), boss, party, std::move(onClose));
}

GatePanel& GatePopup::getPanelStoryGate() {
    if (!Panel_Story_Gate) Panel_Story_Gate = createStoryGatePanel(scene_);
    return *Panel_Story_Gate;
}

GatePanel& GatePopup::getPanelGate() {
    if (!Panel_Gate) Panel_Gate = createTeamGatePanel(scene_);
    return *Panel_Gate;
}

void setFinishGateUI(const _gate& gate, Node& mark) {
    mark.setPosition(gate.position());
    mark.at<Text>("Txt_GateName").setText(gate.getGateName());
    // Called once the name is set, so that it works on the new text.
    GateNameBgResolution(mark);
}

}  // namespace tess
