// What figures ask of a battle, beyond what any skirmish can tell them.
#include "base/random.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "model/figure/character.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_guides.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"

namespace tess {

Node* BattleLayer::getCharacterLayer() {
    return &field->Map_Characters;
}

Node* BattleLayer::getEffectLayer() {
    return &field->Map_Effect;
}

Node* BattleLayer::getEffectBgLayer() {
    return &field->EffectBg;
}

// The fight and both interludes count. `BATTLE_END_DEAL` does not, so after the first fatal loss
// `characterDeath` reports no further one.
bool BattleLayer::isActive() const {
    return battle_state == BATTLE_START_INTERLUDE || isBattling() || battle_state == BATTLE_END_INTERLUDE;
}

double BattleLayer::getMoveX() const {
    return field->moveX;
}

double BattleLayer::getFar() const {
    return field->far;
}

bool BattleLayer::isMovingBg() const {
    return field->movingBg;
}

// Not the plain centre of the view: the scroll offset is first reduced by `getBgMoveX()`, then
// half the screen is added.
Vec2 BattleLayer::getMiddlePosition() const {
    return {getMoveX() - getBgMoveX() + VisibleSize.width / 2, VisibleSize.height / 2};
}

// Centred on the screen's left edge; whoever asks drops the points that are out of bounds.
std::optional<Vec2> BattleLayer::getRandomBattlePosition(double factor) {
    // `factor` stretches only the x range; y is drawn from the same band whatever its value.
    const double width = (BATTLE_MOVE_MAXX - BATTLE_MOVE_MINX) * factor;
    const double x = getMoveX() - width / 2 + dice().between(1, toInt(width));
    const double y = dice().between(1, toInt(BATTLE_MOVE_MAXY - BATTLE_MOVE_MINY));
    return Vec2{x, y};
}

// The selection goes first, so no item aimed later lands on the fallen by default. The fight is
// lost here only through a figure of the player's team that carries the die-failed flag.
void BattleLayer::characterDeath(_character& fallen) {
    if (selectTarget == &fallen) selectTarget.reset();
    Skirmish::characterDeath(fallen);
    // Once the outcome is settled, no death changes it.
    if (!fallen.isPlayerTeam() || !fallen.getDieFailedFlag() || !isActive()) return;
    hud->showMessage(L("Text_CharacterDead", fallen.getName()));
    isWin = false;
    battle_state = BATTLE_END_DEAL;
}

// Pinning keeps the figure reachable through `boss` for the guides and the HP bar.
void BattleLayer::takeAsBoss(_character& figure) {
    boss = pin(figure);
    figure.setUnitBossFlag();
    figure.setUnShowHpBar();
    hud->showBossBar(figure);
}

void BattleLayer::initBoss(_character& figure) {
    // This must come before the warning, because the guide that follows it reads `boss` for its
    // aim.
    takeAsBoss(figure);
    // The flashes are numbered from 1 to 3, and the test keeps the music from starting again on
    // the second and third.
    const auto startMusic = [](int flash) {
        if (flash == 1) PlayMusic("boss");
    };
    hud->showWarning(startMusic, [this] { offerBossGuide(*this); });
}

}  // namespace tess
