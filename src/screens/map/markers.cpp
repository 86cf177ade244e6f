/*
 * Puts the icons of stages and rewards on the map, and finds, marks and removes them again.
 * gateIcons_ holds the stages by playerGateId and mapResourceNodes the rewards, and placing an
 * icon also opens the fog around it. LastSelectGateNode names the selected stage, with 0 for none,
 * and is cleared when that stage's icon is removed. A refresh of the rewards first replaces the
 * list in the player model and then posts EVENT_REFRESH_REWARDS, whose route adds the icons that
 * are still lacking.
 */
#include "screens/map/markers.h"

#include "core/clock.h"
#include "core/node_tree.h"
#include "data/constants/items.h"
#include "data/constants/layouts.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/animation.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/reward_views.h"
#include "screens/map/camera.h"
#include "screens/map/flag.h"
#include "screens/map/fog.h"
#include "screens/map/gate_popup.h"
#include "screens/map/hub.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/magic_well.h"
#include "screens/town/town_layer.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kFadeInSeconds = 2;
constexpr int kOpaque = 255;
constexpr Colour kEnemyCastleName{255, 42, 0};
constexpr int kPointerAnimation = 221;
constexpr Vec2 kPointerOffset{0, -130};

const Routes routes({
    {EVENT_CLEAR_GATE, [](WorldMapScene& scene, const EventMessage&) { scene.markers->clearGate(); }},
    {EVENT_REFRESH_FINISHED_GATES, [](WorldMapScene& scene, const EventMessage&) { scene.markers->showFinishGates(); }},
    {EVENT_EVENTCOUNT_MESDO_1,
     [](WorldMapScene& scene, const EventMessage& event) { scene.markers->pointOutGate(event.id.integer()); }},
    {EVENT_REFRESH_REWARDS,
     [](WorldMapScene& scene, const EventMessage&) {
         scene.markers->showMapRewards();
         scene.markers->showInformationRewards();
     }},
});

// Starts from full transparency, so gateIconIsClear stays false for a stage until the two seconds
// are over.
void fadeIn(Node& icon) {
    icon.setOpacity(0);
    icon.run(act::fadeIn(kFadeInSeconds));
}

// One, two or three stars stand centred, so two use marks of their own.
void showStars(Node& icon, int rating) {
    // A rating of 1 shows star_1, 2 shows star_4 and star_5, and 3 shows star_1 to star_3. Any
    // other rating shows none.
    const bool shown[] = {rating == 1 || rating == 3, rating == 3, rating == 3, rating == 2, rating == 2};
    for (int star = 1; star <= 5; ++star) icon.at(fmt::format("star_{}", star)).setVisible(shown[star - 1]);
}

}  // namespace

// gates_ is looked up here, so the scene's Panel_Map must be ready before the markers are made.
Markers::Markers(WorldMapScene& scene) : scene_(scene), gates_(scene.Panel_Map.at("Panel_Gates")) {}

// --- Stages ---

Node& Markers::showGateIcon(const _gate& gate, bool isNew) {
    const int id = gate.getPlayerGateId();
    // A stage never has two icons: the earlier one goes first, and if it was selected, the
    // selection goes with it.
    removeGateIcon(id);
    Node& icon = gates_.addChild(GetNodeTree("WorldMap/MonsterHouse.csb"), 0, MapGateIndex + id);
    gateIcons_[id] = &icon;
    icon.setPosition(gate.position());
    icon.at<Image>("Image_Gate").setPicture(fmt::format("MonsterhouseIcon/{}.png", gate.img));
    // Captures the id and not the gate, which is a reference that may no longer be valid at the
    // click.
    onClick(icon, "Panel_Gate", [this, id] { scene_.showGate(id); });

    Text& name = icon.at<Text>("Txt_GateName");
    name.setText(gate.getGateName());
    if (gate.isEnemyCastleGate()) name.setTextColour(kEnemyCastleName);
    GateNameBgResolution(icon);
    showStars(icon, gate.getStar());
    icon.at("Image_New").setVisible(isNew);
    if (!isNew) setWorldBossIcon(gate);
    // Only a helper in someone else's boss fight gets the sign on the map button, and only when
    // the stage is new.
    if (isNew && gate.isWorldMonsterGate() && !gate.userIsLeader()) {
        const auto help = make<Image>("res/newRes/worldMonster/text_help.png");
        // addIconOnMapButton uses the name to find and replace an earlier sign.
        help->setName("helpIcon");
        help->setAnchor({1, 1});
        help->setNormalisedPosition({1, 1});
        addIconOnMapButton(help);
    }

    scene_.fog->reveal(gate.position(), GateEyeShot);
    fadeIn(icon);
    return icon;
}

Node* Markers::gateIcon(int playerGateId) const {
    const auto found = gateIcons_.find(playerGateId);
    return found == gateIcons_.end() ? nullptr : found->second.get();
}

// True only when the icon exists, has faded in fully, has lost its last cloud puff and is not
// covered by fog.
bool Markers::gateIconIsClear(int playerGateId) const {
    const Node* icon = gateIcon(playerGateId);
    return icon && icon->opacity() == kOpaque && !icon->child(kCloudPuff) && !scene_.fog->covers(icon->position());
}

// The node is detached before its entry is erased, as the entry is needed to find it. An id
// without an icon is harmless.
void Markers::removeGateIcon(int playerGateId) {
    if (Node* icon = gateIcon(playerGateId)) icon->removeFromParent();
    gateIcons_.erase(playerGateId);
    if (LastSelectGateNode == playerGateId) LastSelectGateNode = 0;
}

// Does nothing for other kinds of stage. The leader's label is the challenge picture, a helper's
// the help picture.
void Markers::setWorldBossIcon(const _gate& gate) {
    const Node* icon = gateIcon(gate.getPlayerGateId());
    if (!icon || !gate.isWorldMonsterGate()) return;
    Image& label = icon->at<Image>("Image_Challenge");
    label.setPicture(gate.userIsLeader() ? "res/newRes/worldMonster/text_challenge.png"
                                         : "res/newRes/worldMonster/text_help2.png");
    label.setVisible(true);
}

void Markers::addIconOnMapButton(const Ref<Node>& icon) {
    Node& button = scene_.Panel_UI.at("Panel_Buttons/Button_Map");
    // Removing the child of the same name first keeps repeated calls from piling up icons on the
    // button.
    button.removeChild(icon->name());
    button.addChild(icon);
}

void Markers::showFinishGates() {
    Node& marks = scene_.Panel_Map.at("Panel_Bg/Panel_FinishGates");
    // The marks are rebuilt from nothing, so a repeated refresh event adds no duplicates.
    marks.removeAllChildren();
    const int chapter = User->getLastChapterId();
    for (const auto& gate : User->getFinishGates()) {
        // Only story stages of the player's last chapter are marked.
        if (!gate->isStoryGate() || gate->getStoryChapterId() != chapter) continue;
        setFinishGateUI(*gate, marks.addChild(GetNodeTree(RES.NodeFinishedGate)));
    }
}

// The town closes and the buttons return even when no stage is found and only the notice follows.
void Markers::pointOutGate(int gateType) {
    scene_.closeTown();
    scene_.showAllUI();
    for (const auto& gate : User->getGates()) {
        // The first match in the order of getGates wins. Stages with an x of 0 or less are passed
        // over.
        if (!gate->canBeAttacked() || gate->getGateType() != gateType || gate->getX() <= 0) continue;
        scene_.camera->lockGate(gate->getPlayerGateId());
        gates_.addChild(createPassingAnimation(kPointerAnimation)).setPosition(gate->position() + kPointerOffset);
        return;
    }
    ShowSystemInfo(L("txt_can_not_find_gate"));
}

// The old icon must be reset first, since showSelected works on whatever LastSelectGateNode names
// at that moment.
void Markers::selectGate(int playerGateId) {
    unSelectGate();
    LastSelectGateNode = playerGateId;
    showSelected(true);
}

void Markers::unSelectGate() {
    // Has to come before the id is cleared, or the icon could not be found.
    showSelected(false);
    LastSelectGateNode = 0;
}

// An id without an icon, as when nothing is selected, changes nothing. Image_Bg1 is the plain
// background and Image_Bg2 the selected one.
void Markers::showSelected(bool selected) {
    const Node* icon = gateIcon(LastSelectGateNode);
    if (!icon) return;
    icon->at("Image_Bg1").setVisible(!selected);
    icon->at("Image_Bg2").setVisible(selected);
}

void Markers::unshowGate() {
    unSelectGate();
    scene_.gatePopup->hidePanels();
}

void Markers::clearGate() {
    const auto gate = User->getGateById(LastSelectGateNode);
    if (!gate || !gate->isWorldMonsterGate()) return;
    // From here on the id comes from the gate, because removeGateIcon sets LastSelectGateNode to
    // 0.
    removeGateIcon(gate->getPlayerGateId());
    // Or it would stand in the way of the next.
    User->deleteGate(gate->getPlayerGateId());
    scene_.gatePopup->forgetBoss();
}

// --- Rewards ---

void Markers::showMapRewards() {
    for (const auto& reward : User->getTypeRewards(RewardTypeMap)) showMapRewardIcon(*reward);
}

void Markers::showInformationRewards() {
    for (const auto& reward : User->getTypeRewards(RewardTypeInformation)) showInformationRewardIcon(reward);
}

Node* Markers::rewardIcon(int playerRewardId) const {
    const auto found = std::ranges::find(mapResourceNodes, playerRewardId, &RewardIcon::playerRewardId);
    return found == mapResourceNodes.end() ? nullptr : found->node.get();
}

void Markers::removeInformationResourceNode(int playerRewardId) {
    if (Node* icon = rewardIcon(playerRewardId)) icon->removeFromParent();
    // The entry must go along with the node, or a later refresh would take the reward as already
    // shown.
    std::erase_if(mapResourceNodes, [&](const RewardIcon& icon) { return icon.playerRewardId == playerRewardId; });
}

Node& Markers::placeRewardIcon(std::string_view layout, const _reward& reward, bool isGuide) {
    Node& icon = gates_.addChild(GetNodeTree(layout), 0, MapRewordIndex + reward.getPlayerRewardId());
    icon.setPosition(reward.position());
    // This entry is what makes the show methods skip the reward the next time.
    mapResourceNodes.push_back({reward.getPlayerRewardId(), &icon, isGuide});
    scene_.fog->cleanCloudArea(reward.position(), MapIconEyeShot);
    return icon;
}

void Markers::showMapRewardIcon(const _reward& reward) {
    // Each refresh goes through the whole list again, so a reward that already has its icon is
    // left alone.
    if (rewardIcon(reward.getPlayerRewardId())) return;
    Node& icon = placeRewardIcon("WorldMap/Node_MapResource.csb", reward, false);
    // The reward comes in as a plain reference, so it is pinned to last until the icon is clicked.
    setResourceNodeUI(reward, icon, [this, lying = pin(reward)] {
        if (User->canExplore()) scene_.flag->readyToPutFlag(lying->position(), lying.get());
    });
    fadeIn(icon);
}

void Markers::showInformationRewardIcon(const Ref<_reward>& reward) {
    if (rewardIcon(reward->getPlayerRewardId())) return;
    onClick(placeRewardIcon(RES.NodeInformation, *reward, true), "Button_Information",
            [this, reward] { offerInformation(reward); });
    // So that the camera can be taken there.
    scene_.fog->reveal(reward->position(), MapIconEyeShot);
}

void Markers::offerInformation(const Ref<_reward>& reward) {
    // Without an event there is nothing to explore, and the information is only shown as a notice
    // at its place.
    if (reward->getEventId() <= 0) {
        return ShowNoticeTip(mapNoticePanel(), reward->position(), reward->getInfo(), {.delay = 0.1, .hold = 2.5});
    }
    scene_.flag->offerExploration(*reward);
}

void Markers::goAndShowMapReward(Vec2 point) {
    const auto reward = User->getRewardByXY(point.x, point.y);
    if (!reward) return;
    scene_.camera->lockReward(*reward);
    ShowNoticeTip(mapNoticePanel(), point, L("Txt_find_info"), kUsualNotice);
}

void Markers::sendServerRefreshRewards() {
    // Sets the flag and tests its old value in one step, so a second call returns while a request
    // is still under way.
    if (std::exchange(scene_.isSendingServer, true)) return;
    SendServerMsg({"Events", "refreshRewards"},
                  guard([this](const Reply& reply) { serverRecieveRefreshRewards(reply); }));
}

void Markers::serverRecieveRefreshRewards(const Reply& reply) {
    // Cleared before the checks, or a failed reply would block later refreshes.
    scene_.isSendingServer = false;
    if (!reply.succeeded() || !reply["serverTime"].present() || !reply.data().present()) return;
    User->setLastMapRewardTime(GetFixedClientTime());
    // A reply without prwDB keeps the present rewards. The model is replaced before the event, as
    // the route reads the new list from it.
    if (const Value rewards = reply["prwDB"]; rewards.present()) {
        User->resetRewards(fromValue<std::vector<RewardRecord>>(rewards));
        SendEventDispatcher(EVENT_REFRESH_REWARDS);
    }
    // The well's gifts do not depend on the rewards, and either part may come without the other.
    if (const Value gifts = reply["pmwDB"]; gifts.present())
        scene_.town->well->setFreeReward(fromValue<ItemCounts>(gifts));
}

}  // namespace tess
