// Pause, slow motion and the combo.
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/draw/sprite.h"
#include "engine/scene/stage.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"

namespace tess {
namespace {

void setPace(_character& figure, double pace) {
    figure.motion.pace = pace;
    figure.setTimeScale(pace);
}

// A number names an animation, and anything else a picture.
Ref<Node> createBackdrop(const std::string& bgImg) {
    if (const auto id = parseNumber(bgImg)) {
        const auto effect = createAnimation(toInt(*id));
        if (effect) effect->setFullScreen();
        return effect;
    }
    const auto picture = make<Sprite>(fmt::format("effect_bg/{}.png", bgImg));
    picture->setSize(VisibleSize);
    return picture;
}

}  // namespace

void BattleLayer::showPauseGame() {
    PlayEffect("openui");
    hud->Node_pause.setVisible(true);
    pauseGame();
}

void BattleLayer::showContinueGame() {
    hud->Node_pause.setVisible(false);
    continueGame();
}

void BattleLayer::pauseGame() {
    // A second pause must not get further: it would save BATTLE_PAUSE as the state to return to.
    if (battle_state == BATTLE_PAUSE) return;
    last_battle_state_ = std::exchange(battle_state, BATTLE_PAUSE);
    stage().setPaused(true);
}

void BattleLayer::continueGame(bool fight) {
    // With `fight` the battle runs on whatever it was doing before; otherwise the saved state
    // returns. Without a saved state the present one stays.
    battle_state = fight ? BATTLE_DOING : last_battle_state_.value_or(battle_state);
    last_battle_state_.reset();
    stage().setPaused(false);
}

void BattleLayer::slowEveryOneButSelf(_character& caster, double slowTime, const std::string& bgImg) {
    if (slowTime <= 0) return;
    // The two scales cancel out for the caster: with a TIME_SCALE of 4 the stage runs at a
    // quarter, the caster at four times that, and so at its usual speed.
    stage().setTimeScale(1.0 / TIME_SCALE);
    setPace(caster, TIME_SCALE);
    // The caster is held weakly because it may be gone when the portrait ends. The stage gets its
    // normal speed back in either case.
    hud->showPortrait(caster, slowTime / TIME_SCALE, [caster = weak(&caster)] {
        stage().setTimeScale(1);
        if (caster) setPace(*caster, 1);
    });
    if (const auto backdrop = bgImg.empty() ? nullptr : createBackdrop(bgImg)) {
        // Subtracting getBgMoveX() makes up for the shift of the background, so the backdrop sits
        // in the middle of the screen.
        field->EffectBg.addChild(backdrop).setPosition(VisibleSize.width / 2 - getBgMoveX(), VisibleSize.height / 2);
        backdrop->run({act::delay(2), act::fadeOut(1), act::removeSelf()});
    }
}

// Leaves battle_state and the remembered state alone, unlike continueGame.
void BattleLayer::restorePace() {
    stage().setPaused(false);
    stage().setTimeScale(1);
    for (const auto& figure : team1) setPace(*figure, 1);
}

void BattleLayer::showCombo() {
    hud->showCombo();
}

}  // namespace tess
