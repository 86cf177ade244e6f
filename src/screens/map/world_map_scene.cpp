// The scene's life: entering, the main loop and leaving.
#include "screens/map/world_map_scene.h"

#include "core/app_base.h"
#include "core/clock.h"
#include "core/memory.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "core/timers.h"
#include "data/constants/layouts.h"
#include "data/constants/screen.h"
#include "data/tables.h"
#include "engine/ui/scroll_view.h"
#include "model/expedition/gate.h"
#include "model/player/user.h"
#include "panels/new_hero_popup.h"
#include "panels/top_bar.h"
#include "screens/battle/battle_layer.h"
#include "screens/map/camera.h"
#include "screens/map/expeditions.h"
#include "screens/map/flag.h"
#include "screens/map/fog.h"
#include "screens/map/gate_popup.h"
#include "screens/map/global_notices.h"
#include "screens/map/hub.h"
#include "screens/map/item_tips.h"
#include "screens/map/launch.h"
#include "screens/map/markers.h"
#include "screens/map/town_events.h"
#include "screens/map/trails.h"
#include "screens/story/story_mode.h"
#include "screens/town/town_layer.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

const bool registered = registerScene<WorldMapScene>("WorldMapScene");

// In frames. They share no factors worth speaking of, so that after the first frame the work rarely coincides.
constexpr int kCloudDriftPeriod = 11, kFlagPeriod = 11, kHeroStatePeriod = 200, kTownEventPeriod = 2500,
              kMapRewardPeriod = 2700, kCloudSweepPeriod = 3001, kChatPeriod = 4001, kCloudGrowthPeriod = 5001;
constexpr double kSecondsWithoutTouches = 1;

// The list of story acts is faint until it is touched.
void wireTestPanel(Node& panel) {
    constexpr double kFaint = 100;
    auto& acts = panel.at<ScrollView>("List_Act");
    acts.onTouch([&acts](TouchPhase phase, const Touch&) {
        acts.setOpacity(phase == TouchPhase::Began || phase == TouchPhase::Moved ? 255 : kFaint);
    });
}

}  // namespace

WorldMapScene* worldMap() {
    return dynamic_cast<WorldMapScene*>(NowRunScene.get());
}

WorldMapScene::WorldMapScene(const ViewSetup& setup)
    : ViewBase(setup),
      Panel_Map(root().at("Panel_Map")),
      Panel_Town(root().at("Panel_Town")),
      Panel_UI(root().at("Panel_UI")),
      Node_User(root().at("Node_User")) {}

Node& WorldMapScene::settingPanel() const {
    return root().at("Panel_System/Panel_Setting");
}

Node& WorldMapScene::popPanel() const {
    return root().at("Panel_System/Panel_Pop");
}

void WorldMapScene::onEnter() {
    if (!User) throw std::logic_error("the world map needs a player who is logged in");
    onCreate();
    SysTime = GetTime();
    GameState = GAME_STATE_MAIN;
    townEvents->eventNoticeNodeMoving = false;
    showKnownPlaces();
    timer_ = STARTTIMER(
        *this, [this] { runTimer(); }, 0);
    openTown();
    battleSelectedTeam = User->getCurTeamIndex();
    garbageClear();
}

void WorldMapScene::onCreate() {
    NowRunScene = this;
    createLoading();
    showTouchMask();
    startDelay(
        *this, [this] { hideTouchMask(); }, kSecondsWithoutTouches);
    LastShowHeroStateTime = GetFixedClientTime();

    buildOverlay();
    showUserInfo(*User, Node_User);
    showMoneyOn(Node_User);
    buildMap();
    initTown();
    takeHeroIntoTown = guard([this](const HeroRecord& hero) { town->showOneHeroInLayer(hero); });
    wireButtons();
    townEvents = make<TownEvents>(*this);
    townEvents->showEvents();
    startHub(*this);
    hideLoading();
    offerMapGuide();
}

void WorldMapScene::buildOverlay() {
    Node& overlay = root().addChild(GetNodeTree(RES.SysLayer), PanelSystemTagIndex);
    Panel_System = &overlay;
    tips = make<ItemTips>(*this, overlay.at("Panel_Tips"));
    globalNotices = make<GlobalNotices>(overlay.at("Panel_gn"));
    Node& levelUp = overlay.at("Panel_LevelUp");
    onClick(levelUp, "Panel_Mask", [&levelUp] { levelUp.setVisible(false); });
    Node& heroInfo = overlay.at("Panel_Heroinfoall");
    onClick(heroInfo, "Button_Close", [&heroInfo] { heroInfo.setVisible(false); });
    storyMode = make<StoryMode>(*this);
    wireTestPanel(overlay.at("Layer_TestPanel"));
    showTestPanel();
}

void WorldMapScene::buildMap() {
    fog = make<Fog>(User);
    Panel_Map.at("Panel_Cloud").addChild(fog);
    camera = make<MapCamera>(*this);
    markers = make<Markers>(*this);
    Panel_Map.at<Widget>("Node_Town/Button_Town").onTouch([this](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Began) return;
        PlayEffect("button");
        openTown();
    });
    trails = make<Trails>(Panel_Map.at("Panel_Path"), *markers);
    flag = make<Flag>(*this);
    launch = make<Launch>(*this);
    expeditions = make<Expeditions>(*this);
    gatePopup = make<GatePopup>(*this);
}

void WorldMapScene::initTown() {
    town = createTownLayer(Panel_Town);
    town->unShowTown();
}

void WorldMapScene::showKnownPlaces() {
    for (const auto& known : User->getGates()) {
        if (known->isMapGate()) markers->showGateIcon(*known);
    }
    markers->showFinishGates();
    expeditions->showTasks();
    fog->layOver(VisibleSize);
    markers->showMapRewards();
    markers->showInformationRewards();
    Panel_Map.at("Panel_Gates/Node_Town").setPosition(User->townPoint());
    camera->lockShowTown();
}

void WorldMapScene::runTimer() {
    SysTime = GetTime();
    ++ms;
    if (GameState != GAME_STATE_MAIN) return;

    const double now = GetFixedClientTime();
    const auto every = [this](int frames) { return ms % frames == 1; };
    if (every(kCloudDriftPeriod) && Panel_Map.visible()) fog->drift();
    if (every(kTownEventPeriod) && now - User->getLastTownEventTime() > systemPar("EventCdTime") &&
        !townEvents->eventNoticeNodeMoving) {
        townEvents->sendServerHappenTownEvent();
    }
    if (every(kMapRewardPeriod) && now - User->getLastMapRewardTime() > systemPar("MineCDTime")) {
        markers->sendServerRefreshRewards();
    }
    if (every(kHeroStatePeriod) && now != LastShowHeroStateTime) {
        expeditions->showHeroState();
        LastShowHeroStateTime = now;
    }
    if (!isInTown()) {
        if (every(kFlagPeriod)) flag->dealFlag();
        if (every(kCloudGrowthPeriod)) fog->addClouds(VisibleSize);
        if (every(kCloudSweepPeriod)) fog->cleanOutAreaCloud();
    }
    if (every(kChatPeriod)) SendEventDispatcher(EVENT_CHAT_RECONNECT);
}

void WorldMapScene::onExit() {
    STOPTIMER(timer_);
    town->exit();
    if (const auto battle = battleLayer.lock()) battle->exitBattle();
    NowRunScene = nullptr;
    Panel_System = nullptr;
    User = nullptr;
}

}  // namespace tess
