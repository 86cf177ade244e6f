#pragma once

#include "core/view_base.h"
#include "engine/scene/scheduler.h"

namespace tess {

class AlchimieLayer;
class BattleLayer;
class ChatLayer;
class Expeditions;
class Flag;
class Fog;
class GatePopup;
class GlobalNotices;
class ItemTips;
class Launch;
class MapCamera;
class Markers;
class StoryMode;
class TownEvents;
class TownLayer;
class Trails;
class _gate;
class _storyGameLayer;
class _task;

// The main scene: the town or the fogged map under the world's buttons, battles over both, and Panel_System over all.
// It runs the main loop and holds the parts below, which the hub (hub.h) hands events to.
class WorldMapScene : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "WorldMapScene.csb";
    explicit WorldMapScene(const ViewSetup& setup);

    // --- The layout's main panels ---

    Node &Panel_Map, &Panel_Town, &Panel_UI, &Node_User;
    // Panel_System's hosts of whole screens and of small popups.
    Node& settingPanel() const;
    Node& popPanel() const;

    // --- Its parts, there from entering until it is destroyed ---

    Ref<Fog> fog;
    Ref<MapCamera> camera;
    Ref<Markers> markers;
    Ref<TownEvents> townEvents;
    Ref<GlobalNotices> globalNotices;
    Ref<ItemTips> tips;
    Ref<Trails> trails;
    Ref<Flag> flag;
    Ref<Launch> launch;
    Ref<Expeditions> expeditions;
    Ref<GatePopup> gatePopup;
    Ref<StoryMode> storyMode;
    Ref<TownLayer> town;

    // --- What is open on it, or null ---

    // A battle of any kind.
    Weak<BattleLayer> battleLayer;
    Weak<Node> teamLayer;
    Weak<ChatLayer> chatLayer;
    Weak<AlchimieLayer> alchimieLayer;
    Weak<_storyGameLayer> storyGameLayer;

    // The stage that the stage popup last showed.
    Ref<_gate> gate;
    // The team, 1 to 6, that the stage popup offers.
    int battleSelectedTeam = 1;
    // One of the two polls, for town events and for map rewards, awaits its reply; the other then skips its turn.
    bool isSendingServer = false;
    // Frames since entering.
    int64_t ms = 0;

    // --- Town, map and the world's buttons ---

    bool isInTown() const { return Panel_Town.visible(); }
    void openTown();
    void closeTown();
    void showAllUI();
    void unShowAllUI(bool keepMap = false);
    // Opens the popup of a stage that has an icon on the map.
    void showGate(int playerGateId);
    // Closes the stage popup and takes the flag and its preview path off the map.
    void unShowGateAndTempPath();
    // The tutorial's pointer at the Map button, if that step is next.
    void offerMapGuide();

    // --- Battles ---

    void startBattle(const Ref<_task>& task);
    // 0 after a lost battle.
    void exitBattle(int playerGateId);
    // Takes a stage's icon off the map, and its attack task from the player.
    void clearGateNode(int playerGateId);

    // --- Screens ---

    void showBag();
    void unShowBag();
    void showTeamView();
    void isShowChatView();
    void showStoryGameView();
    void showSetting();
    // Puts the NEW badge on the story book's button until the book is opened.
    void markStoryBook(const std::string& newNode);
    void setUserName(const std::string& nickname);

    // Keeps the Text_Gold and Text_Coin below a node true for as long as it lives.
    void showMoneyOn(Node& holder);
    void refreshResources();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onCreate();
    void buildOverlay();
    void buildMap();
    void wireButtons();
    void initTown();
    void showKnownPlaces();
    void showTestPanel();
    void offerGateGuide();
    void runTimer();

    TimerId timer_{};
    double LastShowHeroStateTime = 0;
    std::vector<Weak<Node>> moneyHolders_;
};

// The world map scene while it runs; otherwise null.
WorldMapScene* worldMap();

}  // namespace tess
