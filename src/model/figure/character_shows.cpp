// The poses that set a figure's state, its flash when hit, and its fades.
#include "base/random.h"
#include "core/clock.h"
#include "core/sound.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

// isShowing compares with exactly this value, so a figure partway through a fade doesn't count as
// showing.
constexpr int kOpaque = 255;
// What is left to see of a figure that hides in plain sight.
constexpr int kHeroGhost = 80, kOtherGhost = 20;
constexpr double kFadeOutStep = 0.2, kFadeInStep = 0.5, kFlashSeconds = 0.1;
constexpr int kHitsPerComplaint = 20;

// Only showWait sets a rest time; clearing it here marks the idling as over.
void startActing(FigureAction& action, FigureState state) {
    action.state = state;
    action.lastRestTime.reset();
}

// Closing the talk can make the name visible and end a watching task, so callers do this before
// they hide anything themselves.
void closeOverlays(_character& figure) {
    figure.unShowTalk();
    figure.unShowSayLable();
    figure.showSelect(false);
}

// Sets the body's opacity unless a buff keeps it hidden.
void reveal(const _character& figure, int opacity) {
    // The hiding buff counts only in a battle task; elsewhere the opacity is set regardless.
    if (figure.root && !(figure.isInBattleTask() && figure.hasHideState())) figure.root->setBodyOpacity(opacity);
}

}  // namespace

// --- Poses ---

void _character::showWait() {
    if (isDead()) return;
    action.state = STATE_WAIT;
    // Two clocks side by side: the rest time is in seconds on the client's fixed clock, the act
    // time in the figure's own ticks.
    action.lastRestTime = GetFixedClientTime();
    action.lastActTime = action.timernum;
    playAnimation(CharacterActionName_IDLE);
}

void _character::showRun() {
    // The running check keeps repeated calls from starting the walk over. showDash has no such
    // check, so each call restarts its animation.
    if (!canMovePosition() || isRunning()) return;
    startActing(action, STATE_RUN);
    playAnimation(CharacterActionName_MOVE);
}

void _character::showDash() {
    if (isDead() || !canMovePosition()) return;
    startActing(action, STATE_RUN);
    playRunEffect();
    playAnimation(CharacterActionName_DASH);
}

void _character::showInjured(bool guard) {
    if (hasStunState()) return;
    if (isPlayerHero() && dice().between(1, kHitsPerComplaint) == 1) showSay("hurt");
    // Saved before startActing overwrites the state.
    action.last_state = action.state;
    startActing(action, STATE_INJURED);
    playSound(sounds.injureEffect);
    const bool parries = guard && look.armatureType != _ArmatureType_DragonBones;
    playAnimation(parries ? CharacterActionName_GUARD : CharacterActionName_HURT);
}

void _character::showDeath() {
    if (!isAlive()) return;
    motion.land();
    resetFlyPosition();
    // The fallen say nothing more but a hero's last words, and their names go with them until they rise again.
    unShowSayLable();
    if (root && root->nameLabel) root->nameLabel->setVisible(false);
    // showSay turns away a figure that isn't alive, so the last words come before the state
    // changes.
    if (isPlayerHero()) showSay("dead");
    action.state = STATE_DEATH;
    // A paused skeleton would never play the death animation.
    if (Skeleton* armature = getArmature()) armature->setPaused(false);
    // A red flash may still be waiting to end. resetNormalState cancels that callback, so the tint
    // and the shader are restored here at once.
    setSkin();
    resetNormalState();
    // Played directly, because playSound would drop it within half a second of the sound of the
    // blow.
    PlayEffect(sounds.deathEffect);
    playAnimation(CharacterActionName_DEAD);
    // Last, since starting an animation resets the face.
    if (AvatarManager* dresser = getAvatarManager()) dresser->showPain();
}

void _character::showHurtRed() {
    Skeleton* armature = getArmature();
    if (!armature || !canMovePosition() || hasUnShaderNormalState()) return;
    // Drops the pending end of an earlier flash, so a new hit gets its full 0.1 seconds. Every
    // other action on the skeleton stops too, hideInStory's fade included.
    armature->stopAllActions();
    SetShader(*armature, "Red");
    armature->after(kFlashSeconds, guard([this, armature] {
                        setSkin();
                        // Tested again because such a state may have begun during the flash, and
                        // its shader must stay.
                        if (!hasUnShaderNormalState()) SetShader(*armature, "Normal");
                    }));
}

void _character::resetNormalState() {
    Skeleton* armature = getArmature();
    if (!armature) return;
    armature->stopAllActions();
    SetShader(*armature, "Normal", true);
}

// --- Visibility ---

void _character::setVisible(bool visible) {
    if (!root) return;
    if (!visible) {
        // A fade left running would go on changing the opacity after the figure is hidden.
        root->stopFades();
        root->showNameAndShadow(false);
        root->setBodyOpacity(0);
    } else if (canBeSeen()) {
        root->showNameAndShadow(true);
        reveal(*this, kOpaque);
    }
    root->setVisible(visible);
}

// Broader than isHiding: a ghost at opacity 80 is hidden here but not there, and so is a figure
// without a skeleton.
bool _character::isHide() const {
    return !isShowing();
}

bool _character::isHiding() const {
    return getArmature() && getArmature()->opacity() == 0;
}

bool _character::isShowing() const {
    return getArmature() && getArmature()->opacity() == kOpaque;
}

bool _character::isShowingAgain() const {
    return root && root->hasActions(FigureRig::kShowAgainTag) && !(isInBattleTask() && hasHideState());
}

// A full hide ends at opacity 0 without name or shadow; otherwise a ghost remains and keeps both.
// The gradual way goes from 220 to 185, 150 and 115 at steps of 0.2 seconds, and vanish runs at
// 0.8.
void _character::showHide(bool full, bool atOnce) {
    closeOverlays(*this);
    if (!root) return;
    root->stopFades();
    const int ghost = isPlayerHero() ? kHeroGhost : kOtherGhost;
    const auto vanish = [rig = root.get(), full, ghost] {
        rig->stateShowLayer->setVisible(false);
        rig->setBodyOpacity(full ? 0 : ghost);
        if (full) rig->showNameAndShadow(false);
    };
    if (atOnce) return vanish();

    const auto dim = [rig = root.get()](int opacity) {
        return act::sequence({act::delay(kFadeOutStep), act::call([=] { rig->setBodyOpacity(opacity); })});
    };
    root->setBodyOpacity(220);
    root->run({dim(185), dim(150), dim(115), act::delay(kFadeOutStep), act::call(vanish)}, FigureRig::kFadeTag);
}

// Goes from 110 to 190 after half a second and to 255 after a full one. Each step passes through
// reveal, so a hiding buff that starts midway stops the brightening.
void _character::unShowHide() {
    if (!getArmature()) return;
    root->stateShowLayer->setVisible(true);
    root->showNameAndShadow(true);
    root->stopFades();

    const auto brighten = [this](int opacity) {
        return act::sequence({act::delay(kFadeInStep), act::call(guard([this, opacity] { reveal(*this, opacity); }))});
    };
    reveal(*this, 110);
    root->run({brighten(190), brighten(kOpaque), act::call([rig = root.get()] { rig->showNameAndShadow(true); })},
              FigureRig::kShowAgainTag);
}

void _character::hideInStory(double seconds, std::function<void()> onDone) {
    closeOverlays(*this);
    if (!getArmature()) {
        // Whoever waits for the fade is answered at once when there is nothing to fade.
        if (onDone) onDone();
        return;
    }
    root->stopFades();
    if (root->nameLabel) root->nameLabel->setVisible(false);
    root->shadowbg->run(act::fadeOut(seconds));
    root->armature->run({act::fadeOut(seconds), act::call([onDone = std::move(onDone)] {
                             if (onDone) onDone();
                         })});
}

}  // namespace tess
