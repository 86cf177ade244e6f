// All that happens before the fight runs.
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/loot.h"
#include "screens/story/battle_stories.h"
#include "widgets/buttons.h"
#include "widgets/guides.h"

namespace tess {
namespace {

// Until the tutorial has got this far, the item slots and the pause button do not answer.
constexpr int kSlotsGuide = 8, kPauseGuide = 10;

// For those who lay out stages.
void addDistanceLabels(Node& floor) {
    for (int x = 1000; x <= 10000; x += 1000) {
        const TextStyle style{.size = LABEL_TTFCONFIG.size, .colour = {255, 0, 0}};
        floor.addChild(make<Text>(std::to_string(x), style), _Map_Front_Zorder).setPosition(x, 200);
    }
}

}  // namespace

bool BattleStage::isStoryHero(int heroId) const {
    return std::ranges::any_of(npcHeroIDs, [&](const HeroReference& hero) { return hero.id == heroId; });
}

BattleLayer::~BattleLayer() = default;

// The parts are made in order of need: the field before the loot that is given it, and the HUD and
// field before the parts that receive the whole layer. The handlers set in wireHud reach for
// `controls` only when tapped.
void BattleLayer::loadUI() {
    setName("BattleLayer");
    fillScreen();
    root = GetNodeTree(RES.BattleLayer);
    addChild(root);
    hud = make<BattleHud>(*root);
    field = make<BattleField>(root->at("Panel_BattleBG"));
    // The progress bar is fed from here, so whatever moves the field need not know the HUD.
    field->onMoved = [this](double progress) { hud->showProgress(progress); };
    loot = make<Loot>(*field);
    controls = make<BattleControls>(*this);
    ending = make<BattleEnding>(*this);
    stories = make<BattleStories>(*this);
    wireHud();
    listenner_ =
        root->at("Panel_Touch")
            .listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallows = true});
}

void BattleLayer::wireHud() {
    onClick(hud->Panel_UI, "Button_Flag", [this] {
        if (hud->flagSelected()) return;
        // The flag and a skill are not to be selected together, so choosing the flag lets the
        // skill go.
        controls->unselectSkill();
        hud->setFlagSelected(true);
    });
    for (ItemSlot& slot : hud->slots) {
        // The handler keeps a reference to the slot, so hud->slots must not move or reallocate its
        // elements after this.
        slot.button.onTap([this, &slot] {
            if (guideIsDue(kSlotsGuide) || slot.skillTag <= 0) return;
            PlayEffect("button");
            slot.selected() ? controls->unselectSkill() : controls->selectSkill(slot.skillTag);
        });
    }
    hud->Button_Pause.onTap([this] {
        if (guideIsDue(kPauseGuide)) return;
        PlayEffect("button");
        showPauseGame();
        // Stays disabled while the pause panel is open; both ways out of the panel enable it
        // again.
        hud->Button_Pause.setEnabled(false);
    });
    onClick(hud->Node_pause, "Button_return", [this] {
        showContinueGame();
        hud->Button_Pause.setEnabled(true);
    });
    onClick(hud->Node_pause, "Button_leave", [this] {
        // The pause is lifted first, so the battle ends from its former state and with the stage
        // running.
        continueGame();
        sendEndBattle(true);
        hud->Button_Pause.setEnabled(true);
    });
}

void BattleLayer::startBattle(int gateId) {
    // Must be set before init, because readStage and gatherParty find the stage and the task by
    // it. The timer starts last, when everything is in place.
    playerGateId = gateId;
    BattleLogContent = L("Txt_BattleLogStart", gateId);
    init();
    battle_state = BATTLE_START_INTERLUDE;
    startTimer();
}

void BattleLayer::init() {
    // Has to come before readStage, which may set BATTLE_MOVE_MAXY for this stage. Later it would
    // undo that, and left out, the bound of the last stage would remain.
    resetBattleBounds();
    const TitleGrants grants = User->getBloodLevelAndBlastLevel();
    bloodLevel_ = grants.bloodLevel;
    blastLevel_ = grants.blastLevel;
    if (systemPar("IsOpenTestPanel") == 1) addDistanceLabels(field->Map_Characters);

    // Without a stage no sheets, objects or loot are loaded, but the story choice, the battle mode
    // and the tiles below still follow.
    if (const auto source = readStage()) {
        // Needs gate.monsters, which readStage has just filled.
        prefetchRigs();
        field->far = source->far.value_or(BattleSceneNormalFar);
        field->loadSheets(source->sceneId);
        field->getBgImgs(source->bgimgs);
        field->getObjects(source->objects);
        loot->placeMineral(*source);
        loot->placeGroundItems(*source);
    }
    stories->choose();
    // With a story to begin with, neither the battle state nor its music is set here.
    if (stories->hasStartStory()) {
        GameState = GAME_STATE_STORY;
    } else {
        enterBattleMode();
    }
    // Two tiles of each strip fill the screen.
    field->addBgImgs();
    field->addBgImgs();
}

void BattleLayer::prefetchRigs() const {
    for (const StageUnit& unit : gate.monsters)
        if (unit.id > 0 && !unit.isHero) prefetchSoldierRig(unit.id);
}

// Fills `gate`, the record the battle works on from here: monsterProcess and trapProcess later
// write into it what has entered and what has fired. Returns null, with `gate` left as it was,
// when the player has no such stage.
Ref<_gate> BattleLayer::readStage() {
    const auto source = User->getGateById(playerGateId);
    if (!source) return nullptr;
    gate = {.gateName = source->getGateName(),
            .sceneId = source->sceneId,
            .exp = source->exp,
            .isStoryGate = source->isStoryGate(),
            .isWorldMonsterGate = source->isWorldMonsterGate(),
            .npcHeroIDs = source->npcHeroIDs,
            .monsters = source->monsters,
            .monsterDrop = source->monsterDrop,
            .specialMonsterDrop = source->specialMonsterDrop,
            .gateBullets = source->gateBullets,
            .storyId = source->storyId,
            .startStoryId = source->startStoryId,
            .winStoryId = source->winStoryId};
    hud->setGateName(gate.gateName);
    // maxY is a percentage of the design height: 50 on a height of 640 puts the upper bound at
    // 320.
    if (source->maxY) BATTLE_MOVE_MAXY = toInt(DesignHeight * *source->maxY / 100);
    return source;
}

void BattleLayer::enterBattleMode() {
    GameState = GAME_STATE_BATTLE;
    PlayMusic("battle");
}

void BattleLayer::showAllUI() {
    hud->Panel_UI.setVisible(true);
}

void BattleLayer::unShowAllUI() {
    hud->Panel_UI.setVisible(false);
}

// The layer is hidden but not removed, so its touch listener is paused as well.
void BattleLayer::withdraw() {
    setVisible(false);
    listenner_->paused = true;
}

}  // namespace tess
