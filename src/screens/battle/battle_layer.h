#pragma once

#include "data/constants/battle.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "model/combat/skirmish.h"
#include "rules/attributes.h"
#include "rules/records/drop_record.h"
#include "rules/records/stage_content.h"

namespace tess {

class BattleControls;
class BattleEnding;
class BattleField;
class BattleHud;
class BattleStories;
class Loot;
class _gate;

// The battle's own copy of what its stage holds.
struct BattleStage {
    std::string gateName;
    int sceneId = 0;
    double exp = 0;
    bool isStoryGate = false, isWorldMonsterGate = false;
    // Heroes who fight only as figures of the story.
    std::vector<HeroReference> npcHeroIDs;
    std::vector<StageUnit> monsters;
    std::vector<UnitDrop> monsterDrop;
    ItemCounts specialMonsterDrop;
    std::vector<StageTrap> gateBullets;
    // Played during the fight, before it and after a win; 0 for none.
    int storyId = 0, startStoryId = 0, winStoryId = 0;

    bool isStoryHero(int heroId) const;
};

// Battle time, in seconds since the set-up. It slows and pauses with the game.
struct BattleTime {
    double dt = 0;
    double lastt = 0;          // of the last step
    double battleStartDt = 0;  // when the countdown began
    int curLeftTime = BATTLE_TIME;
    int clockNum = 0;  // ticks so far
};

// The side-view fight for one stage, from its set-up to the result panel, after which it removes itself. Two timers
// drive it every frame: the clock steps the figures and the scroll, and then the tick runs the state machine.
// The other kinds of battle derive from it.
class BattleLayer : public Node, public Skirmish {
public:
    ~BattleLayer() override;

    // --- Its parts, there from loadUI on ---

    Ref<Node> root;
    Ref<BattleHud> hud;
    Ref<BattleField> field;
    Ref<Loot> loot;
    Ref<BattleControls> controls;
    Ref<BattleEnding> ending;
    Ref<BattleStories> stories;

    // --- Its state ---

    int playerGateId = 0;
    BattleStage gate;
    BattleTime time;
    BattleState battle_state = BATTLE_START;
    bool isWin = false, isLose = false;
    // What the end reply has brought.
    Drop drops;

    // Story figures on neither side, and strangers who may yet join one.
    Figures team3, team4;
    // Two unseen figures: the player's casts the items, and the stage's fires the traps. Null before the fight.
    Ref<_character> playerGate, gateMonster;
    Ref<_character> boss;
    Weak<_character> selectTarget;
    // What wave monsters are measured against; none before the fight.
    std::optional<PartyStrength> partyStrength;

    // --- Set-up (battle_setup.cpp, battle_party.cpp) ---

    // Builds the screen and the parts; once, before startBattle.
    void loadUI();
    void startBattle(int gateId);
    // Builds the two unseen figures, and brings in the party and its items.
    void initPlayers();
    void showAllUI();
    void unShowAllUI();
    // Hides it, and stops it hearing touches.
    void withdraw();

    // --- The clock and the tick (battle_clock.cpp, battle_scroll.cpp) ---

    void startTimer();
    void stopClock();
    void stopTimers();
    // Sorts the figures of all four teams by depth.
    void resetZorder();
    void setSceneMoveFlag(bool allowed) { sceneMoveFlag_ = allowed; }
    double getBossHp() const;

    // --- Pause and slow motion (battle_pace.cpp). A pause holds the whole game, but for touches. ---

    void showPauseGame();
    void showContinueGame();
    void pauseGame();
    // Back to the state before the pause, or with `fight` into the fight.
    void continueGame(bool fight = false);
    void slowEveryOneButSelf(_character& caster, double slowTime, const std::string& bgImg) override;
    // Ends a pause and every slow motion at once; call it while the party is still in `team1`.
    void restorePace();
    void showCombo() override;

    // --- What figures ask of it (battle_host.cpp) ---

    LayerName layerName() const override { return LayerName::BattleLayer; }
    Node* getCharacterLayer() override;
    Node* getEffectLayer();
    Node* getEffectBgLayer();
    // In the fight and in the stories before and after it.
    bool isActive() const override;
    bool isVisible() const override { return true; }
    bool isBattling() const override { return battle_state == BATTLE_DOING; }
    double getMoveX() const override;
    double getFar() const override;
    bool isMovingBg() const override;
    Vec2 getMiddlePosition() const override;
    std::optional<Vec2> getRandomBattlePosition(double factor = 1) override;
    PartyLists getJobsSexElements() const override { return party_; }
    double getBloodLevel() const override { return bloodLevel_; }
    double getBlastLevel() const override { return blastLevel_; }
    void characterDeath(_character& fallen) override;
    // The warning and the bar of a boss that has just entered.
    virtual void initBoss(_character& figure);

    // --- The player's controls (battle_controls.cpp) ---

    // The heroes' run onto the field.
    virtual void initTeam();
    virtual bool onTouchBegan(const Touch& touch);
    void unSelectCharacter() override;

    // --- Waves, traps and drops (battle_waves.cpp) ---

    // How far the battle has come, by the scroll and by the clock, from 0 to 1. What is due by either enters.
    virtual double getProcess() const;
    // By the clock from the set-up on, so the start story's reading counts too.
    double getTimeProcess() const { return time.dt / BATTLE_TIME; }
    void monsterProcess();
    bool hasUnComingMonster() const;
    // An enemy who stands and is not just passing, or null.
    Ref<_character> getLiveMonster() const;
    // Makes a unit's figure, places it and sets it going. Null for a unit without an id.
    Ref<_character> addMonster(const StageUnit& unit);
    // Any one who stands and has the job that is sought, or null.
    static Ref<_character> getHater(const Figures& team, AttackTarget kind);
    void addFirstHate(_character& figure) override;
    void dropPickItem(int resourceId, Vec2 point) override;
    void sendServerDropSpecialBox(Vec2 point) override;

    // --- The end (battle_ending.cpp) ---

    // With `exitAfter` the battle closes as soon as the reply is in.
    void sendEndBattle(bool exitAfter = false);
    // Sends the heroes home, brings the town back and removes the layer.
    void exitBattle();

protected:
    virtual void init();
    virtual void clock(double frameSeconds);
    // One turn of the state machine; `k` counts the ticks from 0 to 99, and staggers the heavier work.
    virtual void tick(int k);
    virtual bool checkLose();
    virtual bool checkWin();
    // Gives idle figures of both sides something to do.
    virtual void battleAI();
    // What follows a win: the stage's story, if it has one.
    virtual void win();
    // Where a wave's figure enters, and what it does first.
    virtual Vec2 getAddMonsterPosition(double width, bool fromBehind) const;
    virtual void addMonsterDo(_character& figure, const StageUnit& unit);
    // Hands this kind of battle's request to ending->report.
    virtual void sendEndRequest(bool won, bool gotBox, bool exitAfter);

    // --- Steps of the set-up, the clock and the tick, for every kind of battle ---

    // Copies the stage, names it on the HUD and bounds the walking band by it. Null when the player has no such stage.
    Ref<_gate> readStage();
    // The rigs of the waves are read meanwhile, not in the middle of the fight.
    void prefetchRigs() const;
    // Sets the game's state and its music.
    void enterBattleMode();
    // Adds the frame's time; true when a step of the clock is due.
    bool advanceTime(double frameSeconds);
    void countDown();
    void stepBullets();
    void stepFigures();
    // The boss's bar takes the place of the one over its head.
    void takeAsBoss(_character& figure);
    // The end tests, and then whichever passes over the figures have their turn.
    void fight(int k);
    // Has a figure that is entering say its line, once it is in view and those before it have spoken.
    void sayBattleCry(_character& figure);
    // The party stands still and the enemy vanishes.
    void clearStageForStory();

private:
    void wireHud();
    void createHiddenUnits();
    Figures gatherParty();
    void giveMagicAreas();
    void fillBagSlots();

    void runTick();
    // Names and bubbles of figures that stand close together are stacked, and kept clear of the skills cast, so that
    // each can be read.
    void spreadNames();
    void stepBoss();
    void driveHero(_character& hero);
    void rouseStragglers();
    bool hasGotGateEnd() const;
    bool hasMoveSceneEnd() const;
    void scroll();
    void sceneMove();
    void addSceneMove();
    double getT1LastCharacterX() const;
    double getT2FirstCharacterX() const;

    bool isDue(double percent) const;
    void bringIn(const StageUnit& unit);
    void giveStrength(_character& figure, const StageUnit& unit) const;
    void trapProcess();
    void removeAll();
    void gotoTown();

    // Units with the same threshold make one wave.
    struct WaveCount {
        int wave = 0;
        double t = -1;
    };
    WaveCount waves_;
    Ref<TouchListener> listenner_;
    TimerId timer_{}, timer2_{};
    std::optional<BattleState> last_battle_state_;
    PartyLists party_;
    double bloodLevel_ = 0, blastLevel_ = 0;
    bool sceneMoveFlag_ = true;
};

// A battle of any kind, set up and running: openBattle<WorldMonsterLayer>(playerGateId, bossHp).
template <class Layer, class... Args>
Ref<Layer> openBattle(int playerGateId, Args&&... args) {
    const auto layer = make<Layer>(std::forward<Args>(args)...);
    layer->loadUI();
    layer->startBattle(playerGateId);
    return layer;
}

inline Ref<BattleLayer> createBattleLayer(int playerGateId) {
    return openBattle<BattleLayer>(playerGateId);
}

}  // namespace tess
