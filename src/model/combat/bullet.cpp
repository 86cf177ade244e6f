// A bullet's flight, from its entry to its end.
#include "model/combat/bullet.h"

#include <cmath>
#include <numbers>

#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/battle.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/draw/sprite.h"
#include "model/combat/bullet_particle.h"
#include "model/combat/field.h"
#include "model/combat/skill.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "rules/effect_areas.h"

namespace tess {
namespace {

// Orders within the bullet itself: the entry and flight animations share 100 with the particles,
// and the picture of showImg at 300 is drawn over them.
constexpr int kFlightZ = 100, kImageZ = 300;
// A raised bullet sinks this much a step toward a short target.
constexpr double kDescent = 15;
// A riding bullet stays this far below its figure, and so in front of it.
constexpr double kBelowSender = 12, kBelowTarget = 0.1;
constexpr double kTrainingVolume = 0.1;

// Expects degrees from 0 to 360. Straight up (90) and straight down (270) both count as right.
bool pointsRight(double angle) {
    return angle <= 90 || angle >= 270;
}

// Each axis falls back on the row by itself. Only x is mirrored: with 40 ahead, a sender at x 300
// that faces left fires from 260.
Vec2 startPoint(const _character& sender, const BulletRow& row, Vec2 offset) {
    const double ahead = offset.x != 0 ? offset.x : row.bulletPX;
    return sender.getPosition() +
           Vec2{sender.isFaceToRight() ? ahead : -ahead, offset.y != 0 ? offset.y : row.bulletPY};
}

}  // namespace

Ref<Bullet> createBullet(int bulletId, _character& sender, const Shot& shot) {
    return make<Bullet>(bulletId, sender, shot);
}

// begin comes last, since it may start the flight at once and that reads the row, the facing and
// the size set above.
Bullet::Bullet(int bulletId, _character& sender, const Shot& shot)
    : bulletid_(bulletId),
      row_(findRowOrBlank<BulletRow>(bulletId)),
      sender_(&sender),
      target_(shot.target),
      fromSkill_(pin(shot.fromSkill)),
      direct_(pointsRight(shot.angle)),
      point_(startPoint(sender, *row_, shot.offset)),
      angle_(shot.angle),
      sizeScaleRate_(shot.sizeScale),
      groundHeight_(shot.groundHeight),
      life_(Round2(row_->life)) {
    setAnchor({0.5, 0});
    // The power of a skill is worked out once, at firing, and is at least 1. getDamage starts from
    // this stored number, so what happens to the sender later doesn't change a bullet in the air.
    if (fromSkill_) power_ = std::max(1.0, fromSkill_->getDamage(skillBase::Inputs::of(sender)));
    for (const int id : row_->bullet_particle_ids) {
        addChild(createBulletParticle(id, row_->ami, {getWidth(), getHeight()}, groundHeight_), kFlightZ);
    }
    begin(shot);
}

// --- Kind ---

bool Bullet::isFromMultiSkill() const {
    return fromSkill_ && fromSkill_->isMultiSkill();
}

bool Bullet::isGrounded() const {
    return row_->move_type == _BULLET_MOVE_SPACE || row_->move_type == _BULLET_MOVE_FOLLOW_T || isFollowBullet();
}

// Goes by the damage type alone. BulletStep uses it to narrow the figures that may be struck to
// the target.
bool Bullet::isSingleTarget() const {
    return row_->damage_type == _DAMAGE_TYPE_SINGLE_DAMAGE || row_->damage_type == _DAMAGE_TYPE_SINGLE_HEAL;
}

bool Bullet::isDamageBullet() const {
    return row_->damage_type == _DAMAGE_TYPE_SINGLE_DAMAGE || row_->damage_type == _DAMAGE_TYPE_MULTIPLAYER_DAMAGE;
}

bool Bullet::isFullScreen() const {
    return row_->effect_area_type_id == kFullScreenArea;
}

// --- The start ---

void Bullet::begin(const Shot& shot) {
    // With an interval of 0.1 and an entry time of 0.2, the bullet at index 2 waits 0.6 seconds
    // and the one at index 0 not at all. The wait is used only without an entry animation, whose
    // end starts the flight instead.
    const double waitTime = shot.index * (row_->intervalTime + row_->enter_time);
    if (row_->enter_animationId > 0 && !shot.noEnterAnimation) {
        enterAmi_ = show(row_->enter_animationId, kFlightZ, direct_, guard([this] { takeOff(); }));
    } else if (waitTime > 0) {
        after(waitTime, [this] { takeOff(); });
    } else {
        // Nothing was waited for, so this way skips the check of the target that takeOff makes.
        state_ = BULLET_STATE_FLYING;
        playBulletAnimation();
    }
}

void Bullet::takeOff() {
    // The bullet may have been ended during its entry or its wait. Without this test it would be
    // set flying again.
    if (hasStopped()) return;
    if (enterAmi_) enterAmi_->setVisible(false);
    state_ = BULLET_STATE_FLYING;
    canAddBullet() ? playBulletAnimation() : clearBulletEndLife();
}

// A skill's bullet for one figure is called off when, by now, that figure can no longer have it.
bool Bullet::canAddBullet() const {
    const bool forOne = fromSkill_ && (fromSkill_->isForSingleEnemySkill() || fromSkill_->isSingleHealSkill() ||
                                       fromSkill_->isSingleBuffSkill() || fromSkill_->isForSelf());
    // Only a bullet with no area, or with the caster's, stands or falls with its target. Any other
    // area is let through, as it may cover somebody else.
    if (!forOne || (row_->effect_area_type_id != 0 && row_->effect_area_type_id != kCasterArea)) return true;
    if (!target_) return false;
    if (row_->type == _BULLET_TYPE_HEAL) return target_->canBeHealed();
    const bool givesStates = row_->type == _BULLET_TYPE_FRIENDTEAM_STATE || row_->type == _BULLET_TYPE_ENEMYTEAM_STATE;
    return !givesStates || target_->canBeAddState();
}

void Bullet::playBulletAnimation() {
    ami_ = show(row_->animationId, kFlightZ, true, guard([this] {
                    // A time bomb lasts no longer than its animation. With its life at 0, the next
                    // BulletStep::run lets it expire, which brings its end effect and its burst;
                    // it is hidden until then.
                    if (row_->type != _BULLET_TYPE_TIMEBOMB) return;
                    life_ = 0;
                    ami_->setVisible(false);
                }));
    // The animation is made facing right and at plain size. This applies the mirroring and the
    // size scale, along with a facing that was set before the flight began.
    redirect(direct_);
}

// Gives null when there is no such animation. A height below 0 is drawn at the bullet's own point.
Ref<Animation> Bullet::show(int animationId, int zOrder, bool facing, std::function<void()> onDone) {
    const Ref<Animation> effect = createAnimation(animationId, {.onDone = std::move(onDone), .facing = facing});
    if (effect) addChild(effect, zOrder).setY(std::max(groundHeight_, 0.0));
    return effect;
}

// --- Place ---

void Bullet::setPos(Vec2 point) {
    point_ = point;
    setPosition(point);
}

// The height is more than a matter of drawing: shootPoint compares it with the figure's flying
// height when the bullet has no area.
void Bullet::resetGroundHeight(double height) {
    groundHeight_ = height;
    if (ami_ && height > 0) ami_->setY(height);
}

void Bullet::turnTo(double angle) {
    angle_ = angle;
    redirect(pointsRight(angle));
}

// Left is a negative x scale. Before take-off there is no animation to turn, so the facing is only
// remembered for playBulletAnimation.
void Bullet::redirect(bool right) {
    direct_ = right;
    if (ami_) ami_->setScale(right ? sizeScaleRate_ : -sizeScaleRate_, sizeScaleRate_);
}

// The lower a bullet stands, the higher its order, so it is drawn in front of what stands farther
// up.
void Bullet::resetZorder() {
    setZOrder(toInt(DesignHeight - point_.y));
}

void Bullet::move(double now) {
    if (row_->move_type == _BULLET_MOVE_NO_MOVE) return;
    // The first call finds no earlier time, so it only starts the clock and moves nothing.
    const double elapsed = now - moveTime_.value_or(now);
    const int steps = floorToInt(decimal(elapsed / CLOCK_TIME));
    // The time is left alone while less than one CLOCK_TIME has passed, so that short frames add
    // up to a step.
    if (!moveTime_ || steps > 0) moveTime_ = now;
    if (steps <= 0) return;

    // Sinks until it is no higher than half the target's body. For a body of 100, a height of 80
    // goes to 65 and then to 50, where it stays.
    if (target_ && groundHeight_ > 0 && groundHeight_ > target_->body.height / 2)
        resetGroundHeight(groundHeight_ - kDescent);
    // These two kinds take their place from a figure and ignore angle and speed. Once that figure
    // is gone, they go on in a straight line like the others.
    if (isFollowBullet() && sender_) return setPos(sender_->getPosition() - Vec2{0, kBelowSender});
    if (row_->move_type == _BULLET_MOVE_FOLLOW_T && target_)
        return setPos(target_->getPosition() - Vec2{0, kBelowTarget});
    const double radians = angle_ * std::numbers::pi / 180;
    // Speed is a distance per step: at angle 0, a speed of 8 over 2 steps moves it 16 to the
    // right.
    setPos(point_ + Vec2{std::cos(radians), std::sin(radians)} * (row_->speed * steps));
}

bool Bullet::isOut(double offsetX) const {
    return point_.x < BULLET_REMOVE_MINX + offsetX || point_.x > BULLET_REMOVE_MAXX + offsetX ||
           point_.y < BULLET_REMOVE_MINY || point_.y > BULLET_REMOVE_MAXY;
}

// --- Life ---

void Bullet::lifeCount(double now) {
    // The clocks start at the first call, not at firing. A quick bullet has its last effect set
    // one period back, so effect finds one period due at once.
    if (!clocks_)
        clocks_ =
            Clocks{.started = now, .counted = now, .effected = row_->quickEffect ? now - row_->per_hurt_time : now};
    const double elapsed = now - clocks_->counted;
    // Returning before `counted` is moved lets short frames add up, so no life time is lost.
    if (elapsed <= CLOCK_TIME) return;
    clocks_->counted = now;
    life_ = std::max(0.0, life_ - elapsed);
}

int Bullet::effect(double now) {
    // There are no periods before lifeCount has started the clocks, nor after the row's total
    // time. isPerTime also keeps the division below from dividing by 0.
    if (!hasEffect() || !isPerTime() || !clocks_ || life_ <= 0 || now > clocks_->started + row_->total_hurt_time)
        return 0;
    const int periods = std::max(0, floorToInt(decimal((now - clocks_->effected) / row_->per_hurt_time)));
    // Moves on by whole periods only, so the rest is kept: with a period of 0.5, asking after 1.2
    // seconds gives 2 and carries 0.2 over.
    clocks_->effected += periods * row_->per_hurt_time;
    return periods;
}

// hasEffect is false while this is set, so the loops over the bullets neither age nor move it.
void Bullet::pause() {
    paused_ = true;
    if (ami_) ami_->pause();
}

void Bullet::resume() {
    if (ami_) ami_->resume();
    paused_ = false;
}

// --- The end ---

void Bullet::explode(BulletEnd kind) {
    if (hasStopped()) return;
    // From here on hasEffect is false, so the bullet strikes nobody while its burst plays, and a
    // second call returns above.
    state_ = BULLET_STATE_EXPLODING;
    if (ami_) ami_->setVisible(false);

    const int animationId = GameState == GAME_STATE_STORY ? 0 : soundEnd(kind);
    const Ref<Animation> burst = show(animationId, BattleLayerTagIndex, true, guard([this] { clearBulletEndLife(); }));
    // Without a burst no callback would ever come, so the bullet has to end here.
    if (!burst) return clearBulletEndLife();
    burst->setScale(direct_ ? sizeScaleRate_ : -sizeScaleRate_, sizeScaleRate_);
}

// Plays the sound of that kind of end, and gives its animation.
int Bullet::soundEnd(BulletEnd kind) const {
    const auto volume = sender_ && sender_->isTraining() ? std::optional(kTrainingVolume) : std::nullopt;
    if (kind == Bullet_End_Hit) {
        // The sound of a hit belongs to the sender, while the other ends take theirs from the row.
        if (sender_) PlayEffect(sender_->getHitSound(), {}, volume);
        return row_->hit_animationId;
    }
    const bool damaged = kind == Bullet_End_Damaged;
    const std::string& sound = damaged ? row_->damageSound : row_->explodeSound;
    if (!sound.empty()) PlayEffect(sound, {}, volume);
    return damaged ? row_->damage_animationId : row_->out_animationId;
}

void Bullet::clearBulletEndLife() {
    // The sender's list may hold the last reference. Without the pin, endLife could run on a
    // destroyed bullet.
    const Ref<Bullet> pinned = pin(this);
    if (sender_) sender_->removeBullet(*this);
    endLife();
}

// Leaves the sender's list as it is; clearBulletEndLife is the call that also takes the bullet off
// it.
void Bullet::endLife() {
    state_ = BULLET_STATE_END;
    life_ = 0;
    target_.reset();
    stopAllActions();
    removeAllChildren();
    removeFromParent();
}

void Bullet::showImg(std::string_view frameName) {
    Sprite& image = addChild(make<Sprite>(wordPicture(frameName)), kImageZ);
    image.setY(getHeight() / 2);
    // The picture shrinks and rises by the bullet's height within 0.2 seconds, fades for 0.3 and
    // then removes itself.
    image.run({act::parallel({act::scaleTo(0.1, 0.65), act::moveBy(0.2, {0, getHeight()})}), act::fadeOut(0.3),
               act::removeSelf()});
}

}  // namespace tess
