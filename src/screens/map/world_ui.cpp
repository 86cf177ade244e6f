// The scene as the player works it: town or map, the world's buttons, and what they open.
#include <algorithm>

#include "core/app_base.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "core/timers.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/top_bar.h"
#include "screens/battle/enemy_castle_layer.h"
#include "screens/battle/world_monster_layer.h"
#include "screens/buildings/team_layer.h"
#include "screens/buildings/user_bag_layer.h"
#include "screens/map/camera.h"
#include "screens/map/expeditions.h"
#include "screens/map/flag.h"
#include "screens/map/gate_popup.h"
#include "screens/map/hub.h"
#include "screens/map/markers.h"
#include "screens/map/world_map_scene.h"
#include "screens/profile/player_info.h"
#include "screens/social/chat_layer.h"
#include "screens/storybook/gallery.h"
#include "screens/town/town_layer.h"
#include "widgets/buttons.h"
#include "widgets/guides.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr auto kNewStoryKey = "storyHero_new";
constexpr int kTutorialGate = 1;

Ref<BattleLayer> createBattleAt(const _gate& stage) {
    const int id = stage.getPlayerGateId();
    switch (stage.getGateType()) {
        case _GATETYPE_MONSTERATTACK: return createDefenceLayer(id);
        case _GATETYPE_ENEMYCASTLE: return createEnemyCastleLayer(id);
        case _GATETYPE_WORLDMONSTER: return createWorldMonsterLayer(id, stage.getBossHp());
        default: return createBattleLayer(id);
    }
}

const Routes routes({
    {EVENT_SHOW_MAP, [](WorldMapScene& scene, const EventMessage&) { scene.closeTown(); }},
    {EVENT_SHOW_WORLD_UI, [](WorldMapScene& scene, const EventMessage&) { scene.showAllUI(); }},
    {EVENT_HERO_CHARGE_CANCEL, [](WorldMapScene& scene, const EventMessage&) { scene.showAllUI(); }},
    {EVENT_UNSHOW_WORLD_UI,
     [](WorldMapScene& scene, const EventMessage& event) { scene.unShowAllUI(event.id.flag()); }},
    {EVENT_SHOW_SETTING, [](WorldMapScene& scene, const EventMessage&) { scene.showSetting(); }},
    {EVENT_SET_NICKNAME, [](WorldMapScene& scene, const EventMessage& event) { scene.setUserName(event.id.text()); }},
    {EVENT_REFRESH_RESOURCES, [](WorldMapScene& scene, const EventMessage&) { scene.refreshResources(); }},
    {EVENT_ENTER_LOGINSCENE,
     [](WorldMapScene& scene, const EventMessage&) { scene.getApp().enterScene("LoginScene"); }},
    {EVENT_STORY_HERO_NEW,
     [](WorldMapScene& scene, const EventMessage& event) { scene.markStoryBook(event.id.text()); }},
    {EVENT_CHAT_SHOW, [](WorldMapScene& scene, const EventMessage&) { scene.isShowChatView(); }},
    {EVENT_EXIT_BATTLE, [](WorldMapScene& scene, const EventMessage& event) { scene.exitBattle(event.id.integer()); }},
    {EVENT_GIVEUP_PVP,
     [](WorldMapScene& scene, const EventMessage& event) { scene.clearGateNode(event.id.integer()); }},
});

}  // namespace

void WorldMapScene::wireButtons() {
    constexpr double kPressZoom = -0.1;
    const auto unlessInStory = [this](std::string_view name, std::function<void()> action) {
        auto& button = Panel_UI.at("Panel_Buttons").at<Widget>(name);
        // The chat button keeps still under a finger.
        if (name != "Button_chat") SetZoomScaleForBtn(button, kPressZoom);
        button.onTap([action = std::move(action)] {
            if (GameState == GAME_STATE_STORY) return;
            PlayEffect("button");
            action();
        });
    };
    unlessInStory("Button_Map", [this] {
        PlayEffect("map_town");
        Panel_UI.at("Button_Map").removeChild("helpIcon");
        closeTown();
    });
    unlessInStory("Button_Bag", [this] {
        unShowGateAndTempPath();
        showBag();
    });
    unlessInStory("Button_team", [this] { showTeamView(); });
    unlessInStory("Button_chat", [this] {
        isShowChatView();
        Node& dot = Panel_UI.at("Button_chat/Image_red");
        dot.stopAllActions();
        dot.setVisible(false);
    });
    unlessInStory("Button_StoryGame", [this] { showStoryGameView(); });
    SetZoomScaleForBtn(onClick(Panel_UI, "Button_back",
                               [this] {
                                   PlayEffect("map_town");
                                   openTown();
                               }),
                       kPressZoom);
    Panel_UI.at("Button_StoryGame/Image_new").setVisible(!store().getString(kNewStoryKey).empty());
}

// --- Town and map ---

void WorldMapScene::openTown() {
    Panel_UI.at("ListView_HeroStates").setVisible(false);
    PlayMusic("bgm");
    unShowGateAndTempPath();
    Panel_Map.setVisible(false);
    Panel_UI.at("Panel_Buttons").setVisible(true);
    Panel_UI.at("Button_back").setVisible(false);
    camera->setListening(false);
    town->showTown();
    showTestPanel();
}

void WorldMapScene::closeTown() {
    PlayMusic("bgm_map");
    Panel_Map.setVisible(true);
    town->unShowTown();
    camera->setListening(true);
    Panel_UI.at("Panel_Buttons").setVisible(false);
    Panel_UI.at("Button_back").setVisible(true);
    Panel_System->at("Layer_TestPanel/Button_Storytest").setVisible(false);
    expeditions->showHeroState();
    offerGateGuide();
}

void WorldMapScene::showAllUI() {
    Panel_UI.setVisible(true);
    Node_User.setVisible(true);
    // Under the town it would only be drawn in vain.
    Panel_Map.setVisible(!isInTown());
}

void WorldMapScene::unShowAllUI(bool keepMap) {
    Panel_UI.setVisible(false);
    Node_User.setVisible(false);
    if (!keepMap) Panel_Map.setVisible(false);
}

void WorldMapScene::showGate(int playerGateId) {
    gatePopup->showGate(playerGateId);
}

void WorldMapScene::unShowGateAndTempPath() {
    markers->unshowGate();
    flag->unSelectResources();
    flag->cleanTempPath();
    flag->unShowFlagAndButton();
}

void WorldMapScene::showTestPanel() {
    Panel_System->at("Layer_TestPanel").setVisible(GetSystemPar("IsOpenTestPanel").value_or(0) > 0);
}

void WorldMapScene::offerMapGuide() {
    if (!guideIsDue(1) || !HasFinishGuide(0)) return;
    const auto openMap = [] {
        FinishGuide(1);
        SendEventDispatcher(EVENT_SHOW_MAP);
    };
    Guide guide{
        .onTap = openMap, .hole = {0.915, 0.115}, .arrowRotation = -90, .textBox = {0.457, 0.248}, .text = L("guide1")};
    guide.arrow = handLeftOf(guide);
    CreateGuide(std::move(guide));
}

void WorldMapScene::offerGateGuide() {
    constexpr double kLookAgainSeconds = 0.25;
    const Node* icon = markers->gateIcon(kTutorialGate);
    if (!guideIsDue(2) || !icon || shownGuideHole() || isInTown() || GameState != GAME_STATE_MAIN) return;
    // A stage that has just been found comes out of the clouds, and the guide points at it once it can be seen.
    if (!markers->gateIconIsClear(kTutorialGate)) {
        startDelay(
            *this, [this] { offerGateGuide(); }, kLookAgainSeconds);
        return;
    }
    const auto openStage = [this] {
        FinishGuide(2);
        showGate(kTutorialGate);
    };
    // The hole stands on the icon's place and lays open all of the icon that takes taps, and the stage's name and
    // stars under it: as far to either side of that place as the farthest of them reaches.
    const auto laidOpen = [icon] {
        Rect shown = icon->at("Panel_Gate").worldBounds().united(icon->at("Image_Bg1").worldBounds());
        for (const auto& part : icon->children()) {
            if (part->name().starts_with("star_") && part->visible()) shown = shown.united(part->worldBounds());
        }
        const Vec2 place = icon->toWorld({0, 0});
        return Size{2 * std::max(place.x - shown.x, shown.right() - place.x),
                    2 * std::max(place.y - shown.y, shown.top() - place.y)};
    };
    const auto holeAtIcon = [icon] { return screenFraction(icon->toWorld({0, 0})); };
    const auto onScreen = [](Vec2 share) { return share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1; };
    // A hole beyond the screen's edge could never be tapped, and the guide lets nothing else be.
    if (!onScreen(holeAtIcon())) camera->lockGate(kTutorialGate);
    const Vec2 hole = holeAtIcon();
    if (!onScreen(hole)) return;
    CreateGuide({.onTap = guard(openStage),
                 .hole = hole,
                 .holeSize = laidOpen(),
                 .arrowRotation = 180,
                 .arrow = {hole.x, hole.y - 0.165},
                 .textBox = {0.43, 0.2},
                 .text = L("guide2")});
}

// --- Battles ---

void WorldMapScene::startBattle(const Ref<_task>& task) {
    const auto target = task ? User->getGateById(task->getToPlayerGateId()) : nullptr;
    if (!target) return;
    for (const auto& hero : task->getReadyHeros()) {
        hero->unShowSayLable();
        hero->setTaskState(_HERO_TASK_WAITING_BATTLE);
    }
    unShowAllUI();
    battleLayer = &root().addChild(createBattleAt(*target), BattleLayerTagIndex);
}

void WorldMapScene::exitBattle(int playerGateId) {
    clearGateNode(playerGateId);
    if (battleLayer) battleLayer->withdraw();
    GameState = GAME_STATE_MAIN;
    town->showBattleBack();
    showAllUI();
    openTown();
    town->setTownPosition(HOUSES_MOVE_MAXX);
}

void WorldMapScene::clearGateNode(int playerGateId) {
    markers->removeGateIcon(playerGateId);
    User->deleteTaskByGateId(playerGateId);
}

// --- Screens ---

void WorldMapScene::showBag() {
    PlayEffect("openui");
    town->userBagLayer->show();
}

void WorldMapScene::unShowBag() {
    town->userBagLayer->unShow();
}

void WorldMapScene::showTeamView() {
    PlayEffect("openui");
    teamLayer = &settingPanel().addChild(createTeamLayer());
}

void WorldMapScene::isShowChatView() {
    PlayEffect("openui");
    if (!chatLayer || !chatLayer->onStage()) chatLayer = &settingPanel().addChild(createChatLayer());
}

void WorldMapScene::showStoryGameView() {
    PlayEffect("openui");
    const bool hasNewNode = Panel_UI.at("Button_StoryGame/Image_new").visible();
    markStoryBook("");
    if (const auto book = createStoryGameLayer(hasNewNode)) {
        settingPanel().addChild(book);
        showLoading();
    }
}

void WorldMapScene::markStoryBook(const std::string& newNode) {
    Panel_UI.at("Button_StoryGame/Image_new").setVisible(!newNode.empty());
    store().setString(kNewStoryKey, newNode);
    store().flush();
}

void WorldMapScene::showSetting() {
    unShowAllUI(true);
    showInfo(User, settingPanel(), [this] {
        Panel_UI.setVisible(true);
        Node_User.setVisible(true);
    });
}

void WorldMapScene::setUserName(const std::string& nickname) {
    setNickName(*User, nickname, Node_User);
}

void WorldMapScene::showMoneyOn(Node& holder) {
    std::erase_if(moneyHolders_, [&](const Weak<Node>& known) { return !known || known == &holder; });
    moneyHolders_.emplace_back(&holder);
    refreshResources();
}

void WorldMapScene::refreshResources() {
    for (const auto& holder : moneyHolders_) {
        if (holder) showMoney(*User, holder->at<Text>("Text_Gold"), holder->at<Text>("Text_Coin"));
    }
}

}  // namespace tess
