#pragma once

#include "core/timers.h"
#include "engine/scene/node.h"
#include "model/town/home_town.h"

namespace tess {

class HangupLayer;
class HeroChargePopup;
class HeroHouseLayer;
class Item;
class MagicWell;
class PotHouseLayer;
class TownScenery;
class TownStories;
class UserBagLayer;
struct HeroRecord;

// How a figure joins the townsfolk.
struct NpcEntry {
    std::optional<int> wait;  // ticks since its last act; without one, a random number
    bool endlessHp = false;
    bool walks = false;  // it is stepped at once, not from the next rebuild of the walkers
    bool ofStory = false;
};

// The street where the player's heroes live between expeditions. It hosts them and the townsfolk, opens the buildings,
// gathers parties at the notice board and owns the screens that last as long as the world map.
class TownLayer : public HomeTown {
public:
    explicit TownLayer(Node& townNode);

    Node& townNode;
    Node& root;
    const Ref<TownScenery> scenery;
    const Ref<MagicWell> well;

    // --- The screens that it owns ---

    Ref<PotHouseLayer> potHouseLayer;
    Ref<HeroHouseLayer> heroHouseLayer;
    Ref<HangupLayer> hangUpLayer;
    Ref<UserBagLayer> userBagLayer;
    Ref<TownStories> stories;

    // --- Life (town_layer.cpp) ---

    // Frames and seconds since it was first shown; both go on while it is hidden. Stories are timed by the seconds.
    int ms = 0;
    double dt = 0;

    void showTown();
    void unShowTown();
    // Leaves `User` alone, which may be gone.
    void exit();
    // Rebuilds the walkers, whom it steps every frame: the heroes who stand here, then the townsfolk.
    void refreshHeroLayers();
    const Figures& walkers() const { return inTownMoveCharacters_; }

    // --- Scrolling, touches and buildings (town_touch.cpp) ---

    // From HOUSES_MOVE_MINX to 0. A point of the town is that of the screen less this.
    double moveX() const;
    void setTownPosition(double x);
    Ref<_character> getTouchCharacter(Vec2 townPoint) const;
    Ref<_character> getTouchNpc(Vec2 townPoint) const;
    // By the name of its lit twin, "pothouse_light".
    void openTownHouse(std::string_view name);
    void showHeroHouse();
    void showAlchimieHouse();
    // The same, at the crucible and with the item in it.
    void showMelting(const Ref<Item>& item);
    // The doors, as a hero passes through.
    void showOpenHeroHouse();
    void showOpenPotHouse();
    // For the hero house.
    void refreshHeros();
    void selectEquipment(int playerEquipmentId);

    // --- Townsfolk (town_npcs.cpp) ---

    Figures npcs;
    // Null while the player's level has not brought them.
    Ref<_character> trainer1, trainer2, businessman, waitress, boy, hunter, mache;

    // For a figure that already stands here.
    void initNpc(const Ref<_character>& figure, const NpcEntry& entry = {});
    Ref<_character> getNpc(TeamType teamType, int teamIndex) const;
    bool removeNpc(TeamType teamType, int teamIndex);
    // Takes the mark for new goods off the shopkeeper.
    void enterShop();
    // The exchange cart drives in.
    void showMyExchangeGoods();

    // --- Heroes (town_heroes.cpp); the ids are playerHeroIds ---

    // Has `User` build a hero, unless it waits in the tavern, and places it.
    void showOneHeroInLayer(const HeroRecord& record);
    void putInStreet(_character& hero, Vec2 position) override;
    // These bring heroes in from the left.
    void addHero(int id);
    void addNewHero(int id);
    void exploreHeroBack(int id);
    void showBattleBack();
    void pauseToWatchTask(int id, HeroTaskState pausedState);
    void heroEnterPotHouseOk(int id);
    // A dismissed hero walks out of town, which keeps it until then.
    void seeOff(_character& hero);
    void removeOutHero(int id);
    // One hero remarks on the news.
    void showInfoTalk();

    // --- A hero's menu (hero_menu.cpp) ---

    void showCharacterTalk(_character& hero);
    void resetCharacterTalk(_character& hero) override;
    void unSelectCharacter() override;

    // --- Gathering a party (gathering.cpp) ---

    // It stays the current task after the launch.
    Ref<_task> getCurrentTask() const override { return currentTask_; }
    void setCurrentTask(Ref<_task> task);
    // The callback runs when the party sets off.
    void setHeroCharge(Ref<_task> task, std::function<void()> startCallback = {});
    void heroChargeStart();
    // Lists those who have joined.
    void showHeroCharge();
    // Launches an attack with its ready heroes, gathered or not.
    void heroChargeGo();
    bool isGathering() const;

    // --- What figures ask of it (town_spots.cpp) ---

    LayerName layerName() const override { return LayerName::TownLayer; }
    Node* getCharacterLayer() override;
    Node* getEffectLayer() { return getCharacterLayer(); }
    bool isActive() const override { return townNode.visible(); }
    bool isVisible() const override { return townNode.visible(); }
    std::optional<Vec2> getRandomWaitPosition() override;
    std::optional<Vec2> getRandomNearCanRunPosition(_character& figure) override;
    bool isNearPoint(_character& hero, HeroTaskState state) const override;
    std::optional<Vec2> getBillBoardPoint() const override;
    std::optional<Vec2> getPlayPoint(_character&) const override;
    std::optional<Vec2> getRestPoint(_character&) const override;
    std::optional<Vec2> getNearestScarecrow(_character& hero) const override;
    Ref<_character> getTrainTarget() override;

private:
    // The z-order of what has buttons, which no passer-by should hide.
    static constexpr int kFrontOfStreet = 2000;

    friend Ref<TownLayer> createTownLayer(Node& townNode);

    void createScreens();
    void resumeStory();
    void townAI();
    void spreadOut(_character& walker);

    void listenToTouches();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void letGoOfBuilding();
    bool touchFigure(Vec2 townPoint);
    void talkToNpc(const Ref<_character>& npc, Vec2 townPoint);
    void showBoyTalk(Vec2 townPoint);

    void showInitNpcs();
    void sendOnPatrol();
    void serveHero();

    void showHeros();
    void addHeroToTownlLayer(_character& hero);

    void initHeroChargeNode();
    void launchExplorer();
    void unShowHeroCharge();
    void heroChargeStop();
    void runStartCallBack();

    Figures inTownMoveCharacters_, leavers_;
    TimerId timer_{}, timer2_{};

    Ref<TouchListener> touches_;
    double touchStartX_ = 0;
    bool isTouchMove_ = false;
    Weak<Node> selectedSceneObj_, boyTalkNode_;

    Ref<HeroChargePopup> HeroChargeNode_;
    Ref<_task> currentTask_;
    std::function<void()> startCallBack_;
};

// Builds the town on the world map's panel, with everybody in it.
Ref<TownLayer> createTownLayer(Node& townNode);

}  // namespace tess
