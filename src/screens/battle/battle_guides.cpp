#include "screens/battle/battle_guides.h"

#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/loot.h"
#include "widgets/guides.h"

namespace tess {
namespace {

constexpr int kPickUp = 5, kSeePicked = 6, kReadyBagItem = 7, kReadyPickedItem = 9;
constexpr int kBagSlot = 2, kPickedSlot = 4;
// Where the first stage has its item, and how far across the screen that has come when the guide points at it.
constexpr Vec2 kRoadItem{2000, 250};
constexpr double kRoadItemShare = 0.8;
constexpr double kWeakenedPercent = 60, kSightShare = 0.92;

void guide(BattleLayer& battle, int step, Vec2 screenPoint, Vec2 textBox, std::function<void()> then,
           std::optional<Rect> target = {}) {
    const Vec2 hole = screenFraction(screenPoint);
    CreateGuide({.onTap = battle.guard([step, then = std::move(then)] {
                     FinishGuide(step);
                     then();
                 }),
                 .hole = hole,
                 .arrow = {hole.x, hole.y + 0.12},
                 .textBox = textBox,
                 .text = L(fmt::format("guide{}", step)),
                 .target = target});
}

// All of a figure on the screen, from its feet to the top of its name.
std::optional<Rect> wholeOf(const _character& figure) {
    if (!figure.root) return std::nullopt;
    const double width = figure.getWidth();
    Rect whole = figure.root->worldTransform().bounds({-width / 2, 0, width, figure.getNameLableHeight()});
    if (const Node* name = figure.root->nameLabel.get(); name && name->showing())
        whole = whole.united(name->worldBounds());
    return whole;
}

Vec2 centreOfSlot(BattleLayer& battle, int tag) {
    return battle.hud->slot(tag)->button.worldBounds().centre();
}

Vec2 onScreen(const BattleLayer& battle, Vec2 fieldPoint) {
    return battle.field->Map_Characters.toWorld(fieldPoint);
}

void pickUpRoadItem(BattleLayer& battle) {
    auto& items = battle.loot->groundItems;
    const auto found = std::ranges::find_if(
        items, [](const GroundItem& item) { return item.itemNode && item.itemNode->x() == kRoadItem.x; });
    if (found == items.end()) return;
    found->itemNode->setVisible(false);
    battle.controls->addPickItem(found->rid);
    items.erase(found);
}

void teachPicking(BattleLayer& battle) {
    constexpr Vec2 kTextBox{0.38, 0.25};
    battle.pauseGame();
    guide(battle, kPickUp, onScreen(battle, kRoadItem), kTextBox, [&battle, kTextBox] {
        pickUpRoadItem(battle);
        battle.showAllUI();
        guide(battle, kSeePicked, centreOfSlot(battle, kPickedSlot), kTextBox, [&] { battle.continueGame(true); });
    });
}

// One step for the slot, and the next for the boss. A guide of the march sends the battle back to the fight.
void teachThrowing(BattleLayer& battle, int step, int slot, bool onTheMarch) {
    battle.pauseGame();
    battle.showAllUI();
    guide(battle, step, centreOfSlot(battle, slot), {0.7, 0.5}, [&battle, step, slot, onTheMarch] {
        battle.controls->unselectSkill();
        battle.controls->selectSkill(slot);
        const Vec2 aim = battle.boss->getPosition();
        const auto boss = [&battle, aim, onTheMarch] {
            battle.continueGame(onTheMarch);
            battle.controls->useMasterSkill(aim);
        };
        guide(battle, step + 1, onScreen(battle, aim), {0.4, 0.5}, boss, wholeOf(*battle.boss));
    });
}

// Never while another guide holds the battle.
bool mayTeach(const BattleLayer& battle, int step) {
    return GameState == GAME_STATE_BATTLE && battle.isBattling() && guideIsDue(step);
}

// A guide must not ask for a tap at or beyond the screen's edge.
bool bossIsInSight(const BattleLayer& battle) {
    return battle.boss && onScreen(battle, battle.boss->getPosition()).x < kSightShare * VisibleSize.width;
}

void offerPickingGuide(BattleLayer& battle) {
    if (mayTeach(battle, kPickUp)) teachPicking(battle);
}

void offerFinishingGuide(BattleLayer& battle) {
    // Also for a player who left between its two steps, or the tutorial would never end.
    if (!mayTeach(battle, kReadyPickedItem + 1) || !bossIsInSight(battle)) return;
    if (battle.boss->getHpRate() < kWeakenedPercent) teachThrowing(battle, kReadyPickedItem, kPickedSlot, true);
}

}  // namespace

void offerRoadGuides(BattleLayer& battle) {
    if (battle.field->moveX < kRoadItem.x - kRoadItemShare * VisibleSize.width) return;
    offerPickingGuide(battle);
    offerFinishingGuide(battle);
}

void offerBossGuide(BattleLayer& battle) {
    if (!mayTeach(battle, kReadyBagItem)) return;
    if (!bossIsInSight(battle)) return battle.after(0.5, [&battle] { offerBossGuide(battle); });
    teachThrowing(battle, kReadyBagItem, kBagSlot, false);
}

}  // namespace tess
