// The numbers, words and bars that show over a figure, and its poses in a fight.
#include "base/log.h"
#include "base/random.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/ui/painted_text.h"
#include "engine/ui/text.h"
#include "model/combat/brain.h"
#include "model/combat/field.h"
#include "model/figure/animation.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "rules/rows/figure_rows.h"

namespace tess {
namespace {

// Shows what happens to a figure in a fight: numbers and words that pop up and vanish, bars that
// stay in the rig and are only hidden, and poses. The pop-ups go on the rig's `battleShowLayer`
// and remove themselves when their actions end. A figure without a `root` draws none of them,
// though its sounds, combo and state still follow. The fighting poses change state through the
// brain, while `showAct`, `showWin` and `showLose` write `action.state` themselves.
constexpr int kHireBarZ = 20, kFloatingZ = 100, kMissZ = 200;
constexpr double kPopSeconds = 0.1, kRiseSeconds = 0.3, kHpBarSeconds = 3;
// Odds, not counters: on average one blow in 50 and one heal in 30 brings a shout.
constexpr int kBlowsPerShout = 50, kHealsPerShout = 30;

struct NumberStyle {
    char sign;
    const char *digits, *badge;
};
constexpr NumberStyle kDamage{'-', "battleImg/nums_r.png", "battleImg/greateDamage.png"};
constexpr NumberStyle kHeal{'+', "battleImg/nums_g.png", "battleImg/heal_greateDamage.png"};

// The two run side by side: full size is reached after 0.1 seconds and the rise goes on to 0.3,
// which is when the next action starts.
Action popAndRise(double scale, double rise) {
    return act::parallel({act::scaleTo(kPopSeconds, scale), act::moveBy(kRiseSeconds, {0, rise})});
}

// Numbers and the miss rise from the middle of a figure to above its head.
double riseFromMiddle(const _character& figure) {
    return figure.body.height / 2 + 50;
}

// The number rises for 0.3 seconds, holds for 0.3 and fades for 0.2, so it is gone after 0.8.
void showNum(const _character& figure, const NumberStyle& style, double amount, bool big) {
    if (!figure.root) return;
    auto& label = figure.root->battleShowLayer->addChild(make<DigitText>(), kFloatingZ);
    // One list of glyphs serves both styles, so their digit pictures must share the same order.
    label.setAtlas(style.digits, "+,-./0123456789");
    // Factors such as 1.1 leave the error of binary fractions, which is no part of the amount.
    label.setText(style.sign + decimalText(decimal(std::abs(amount))));
    label.setAnchor({0, 0});
    label.setScale(0.35);
    // For a body 80 wide and 160 high it starts at -20, 80 and rises by 130, which ends 50 above
    // the head.
    label.setPosition(-figure.body.width / 4, figure.body.height / 2);
    label.run(
        {popAndRise(big ? 0.9 : 0.65, riseFromMiddle(figure)), act::delay(0.3), act::fadeOut(0.2), act::removeSelf()});
    if (!big) return;

    // A child of the label, so it moves and scales with it and needs no removal of its own. It has
    // faded by 0.6 seconds, before the number has.
    auto& badge = label.addChild(make<Sprite>(style.badge), kFloatingZ);
    badge.setPosition(-40, 20);
    badge.run({act::delay(0.3), act::fadeOut(0.3)});
}

void maybeShout(_character& figure, int oneIn) {
    const auto& jobType = figure.getJobTypeObj();
    // The dice are thrown only for a player's hero with a job, since the words come from the job.
    if (figure.isPlayerHero() && jobType && dice().between(1, oneIn) == 1) figure.showSay(jobType->attackWord);
}

void playStrikeEffect(const _character& figure) {
    const StrikeEffect& effect = figure.strike.effect;
    const Ref<Animation> trail = createPassingAnimation(effect.atkAnimationId, {.rotation = effect.atkRotate});
    // Checked here as well as in `showAttack`, because the delay lies between and the figure may
    // have lost its node.
    if (!trail || !figure.root) return;
    // Mirrors both place and picture: an offset of 30 becomes -30 for a figure that faces left,
    // and the negative scale flips the image.
    const double ahead = figure.isFaceToRight() ? 1 : -1;
    trail->setPosition(effect.atkPositionX * ahead, effect.atkPositionY);
    trail->setScale(effect.atkScale * ahead, effect.atkScale);
    figure.root->battleShowLayer->addChild(trail);
}

void buildHireTimeBar(const _character& figure, FigureRig& rig) {
    rig.hireTimeBarBg = make<Sprite>("talk/bar.png");
    rig.hireTimeBarBg->setPosition(0, figure.getHeight() + 0.3 * figure.look.sizeScaleRate * Hero_Normal_Standheight);
    rig.addChild(rig.hireTimeBarBg, kHireBarZ);
    rig.hireTimeLabel = make<Text>(
        "", TextStyle{.size = LABEL_TTFCONFIG.size, .outline = LABEL_TTFCONFIG.outline, .font = LABEL_TTFCONFIG.file});
    rig.hireTimeLabel->setAnchor({0, 0});
    rig.hireTimeLabel->setPosition(40, 7);
    // As a child of the bar, the label is shown and hidden along with it.
    rig.hireTimeBarBg->addChild(rig.hireTimeLabel, kFloatingZ);
}

}  // namespace

// --- Numbers and words ---

void _character::showDamage(double amount, bool critical, bool rebound) {
    // Rebounded damage is drawn as large as a critical hit, badge included.
    showNum(*this, kDamage, amount, critical || rebound);
    // Counts for the combo even when the figure has no node to show the number on.
    if (isEnemyTeam() && atLayer) atLayer->showCombo();
}

void _character::showHealNum(double amount, bool critical) {
    showNum(*this, kHeal, amount, critical);
}

void _character::showImg(std::string_view frameName) {
    if (!root) return;
    constexpr double kScale = 0.65;
    auto& word = root->battleShowLayer->addChild(make<Sprite>(wordPicture(frameName)), kFloatingZ);
    // Starts at the head and rises by a third of the height: from 150 to 200 for a body 150 high.
    word.setPosition(0, body.height);
    word.run({popAndRise(kScale, body.height / 3), act::fadeOut(0.5), act::removeSelf()});
}

void _character::showMiss(_character& attacker) {
    // Only one who is idle, has no soldier data and wears an avatar steps back; others miss the
    // blow where they stand.
    if (isWaiting() && !identity.soldier && look.isUseAvatar) playAnimation(CharacterActionName_BACKSTEP);
    if (!attacker.isTraining()) {
        PlayEffect("miss");
    } else if (GameState != GAME_STATE_STORY) {
        PlayEffect("miss", {}, TRAINING_EFFECT_VOLUME);
    }
    if (!root) return;
    constexpr double kScale = 0.65;
    auto& word = root->battleShowLayer->addChild(make<Sprite>(wordPicture("battleImg/miss.png")), kMissZ);
    // Grows in two steps, to 0.3 while it rises and then quickly to 0.65, before it fades.
    word.setScale(0.12);
    word.setPosition(0, body.height / 2);
    word.run({popAndRise(0.3, riseFromMiddle(*this)), act::scaleTo(kPopSeconds, kScale), act::fadeOut(0.3),
              act::removeSelf()});
}

void _character::showHitAmi(int animationId, bool facingRight) {
    const Ref<Animation> spark = root ? createPassingAnimation(animationId, {.facing = facingRight}) : nullptr;
    if (spark) root->battleShowLayer->addChild(spark, kFloatingZ).setPosition(getHitPosition());
}

// --- Bars ---

void _character::showHpBar() {
    // Each call starts the show afresh. The old actions must stop first, or the hide left from an
    // earlier call would cut the new three seconds short.
    if (look.unShowHpBar || !root) return;
    Sprite& bar = *root->hpbarbg;
    bar.stopAllActions();
    // For a height of 100 the bar slides from 70 up to 105 while it grows to full size.
    bar.setPosition(0, 0.7 * getHeight());
    bar.setScale(body.width / 5000);
    bar.setVisible(true);
    bar.run({act::parallel({act::scaleTo(kRiseSeconds, 1), act::moveTo(kRiseSeconds, {0, getHeight() + 5})}),
             act::delay(kHpBarSeconds), act::hide()});
}

void _character::showHireTimeBar(std::string_view text) {
    if (!root) return;
    // Built at the first need. Bar and label are made together, so testing the bar is enough for
    // both.
    if (!root->hireTimeBarBg) buildHireTimeBar(*this, *root);
    root->hireTimeLabel->setText(text);
    root->hireTimeBarBg->setVisible(true);
}

void _character::hideHireTimeBar() {
    // The bar stays in the rig, so the next show only has to set the text.
    if (root && root->hireTimeBarBg) root->hireTimeBarBg->setVisible(false);
}

// --- Poses ---

void _character::showAttack() {
    if (isDead()) return;
    brain->setState(STATE_ATTACK);
    // A blow clears the time of rest and notes the present tick as the last act. `showHeal` does
    // neither.
    action.lastRestTime.reset();
    action.lastActTime = action.timernum;
    maybeShout(*this, kBlowsPerShout);
    if (strike.effect.atkAnimationId > 0 && root) {
        // The body moves at once and the trail follows after its delay. `playStrikeEffect` reads
        // the effect only when the delay is over, so a change made meanwhile is what shows.
        root->battleShowLayer->after(strike.effect.atkDelayTime, guard([this] { playStrikeEffect(*this); }));
    }
    playAnimation(CharacterActionName_ATTACK, strike.attackActNumber);
}

// Healing shares the state and the animation of an attack, but draws no trail.
void _character::showHeal() {
    if (isDead()) return;
    brain->setState(STATE_ATTACK);
    maybeShout(*this, kHealsPerShout);
    playAnimation(CharacterActionName_ATTACK, strike.attackActNumber);
}

// Changes only the state and the time of rest; the animation that is playing is left as it is.
void _character::showWaitingAttack() {
    if (isDead()) return;
    brain->setState(STATE_WAITING_ATTACK);
    action.lastRestTime.reset();
}

void _character::showAct(std::string_view name) {
    const std::string animation(name);
    logInfo("{} acts {}", getName(), animation);
    action.state = STATE_WAIT;
    action.lastRestTime.reset();
    setVisible(true);
    stopAnimation();
    // Only this exact name makes the rig let go of its name label.
    if (animation == "DEAD" && root) root->nameLabel = nullptr;
    playAnimation(animation);
}

void _character::showWin() {
    action.state = STATE_WAIT;
    playAnimation(CharacterActionName_VICTORY);
    // A figure without an avatar manager has no face to change and plays the body's animation
    // alone.
    if (AvatarManager* dresser = getAvatarManager()) dresser->showHappy();
}

void _character::showLose() {
    action.state = STATE_WAIT;
    playAnimation(CharacterActionName_IDLE);
    if (AvatarManager* dresser = getAvatarManager()) dresser->showSad();
}

}  // namespace tess
