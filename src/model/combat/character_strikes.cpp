// What happens on the key frame of a plain attack: a blow, a shot or a heal.
#include "model/combat/brain.h"
#include "model/combat/bullet.h"
#include "model/combat/field.h"
#include "model/combat/figure_damage.h"
#include "model/figure/character.h"

namespace tess {
namespace {

// A state id of 0 or less means that there is nothing to grant.
void grant(const StateGrant& buff, _character& receiver, _character& sender) {
    if (buff.stateId > 0 && receiver.canBeAddState()) receiver.addState(buff.stateId, sender, buff.level);
}

void dealDamage(_character& striker, _character& target) {
    const HitDamage hit = GetDamage(strikerOf(striker), target.getDef());
    const double damage = restrained(hit.damage, striker.getEtype(), target);
    target.beHurt(striker, damage, {.critical = hit.isCritical, .strike = true, .training = striker.isTraining()});
    // The striker gains a share of the damage it dealt out, before the victim's own defences: 40
    // damage at a rate of 25 heals 10.
    if (const double rate = striker.getSuckHpRate(); rate > 0) striker.beHealed(target, damage * rate / 100);
}

// Hate, the call for help and both grants come before the hit roll, so they take effect on a miss
// as well. Training strikes stir no hate.
void strikeAt(_character& striker, _character& target) {
    if (!target.canBeAttacked()) return;
    if (!striker.isTraining()) target.addAttackHate(striker);
    if (target.isPlayerTeam() && target.atLayer) target.atLayer->callHelp(target, striker);
    grant(striker.getBeAttackAddState(), striker, target);
    grant(striker.getAttackAddState(), target, striker);
    striker.checkHit(target) ? dealDamage(striker, target) : target.showMiss(striker);
}

// A ground bullet starts right under its target. Without one, only the two damage types tested
// here are launched, from the shooter's own place; other bullets are dropped.
void placeOnGround(_character& shooter, const Ref<Bullet>& bullet, const _character* target) {
    const DamageType damage = bullet->row().damage_type;
    if (target) {
        launch(shooter, bullet, target->getPosition());
    } else if (damage == _DAMAGE_TYPE_MULTIPLAYER_DAMAGE || damage == _DAMAGE_TYPE_NO_DAMAGE) {
        bullet->resetGroundHeight(shooter.getShootPy());
        launch(shooter, bullet, shooter.getShootPosition());
    }
}

void throwAhead(_character& shooter, const Ref<Bullet>& bullet, const _character* target) {
    Vec2 start = shooter.getShootPosition();
    // A puncturing bullet starts level with its target, while its x stays at the shooter.
    if (target && bullet->row().move_type == _BULLET_MOVE_PUNCTURE) start.y = target->getPositionY();
    bullet->resetGroundHeight(shooter.getHeight() / 2);
    launch(shooter, bullet, start);
}

// No bullets are resolved in town.
void healAtOnce(_character& healer, const Bullet& bullet, _character& target) {
    const Bullet::Amount healing = bullet.getHealPoint(target);
    target.beHealed(healer, healing.points, healing.critical);
    for (const int stateId : bullet.getAddStates()) target.addState(stateId, healer);
}

}  // namespace

// Without a target the attack is given up for the next act, even for a multi attack, which
// otherwise takes its victims from the layer. In training only the one target is struck.
void _character::doAttack() {
    const Ref<_character> target = brain->currentTarget();
    if (!canAttack() || !target) return actGoNext();
    if (strike.attackType != _ATTACKTYPE_MULTI_ATTACK || isTraining()) return strikeAt(*this, *target);
    if (!atLayer) return;
    for (const auto& inReach : atLayer->getAttackAreaTargets(*this)) strikeAt(*this, *inReach);
}

void _character::shootAttack() {
    if (!canAttack()) return actGoNext();
    // Unlike a blow, a shot needs no target: the figure then fires the way it faces. With a target
    // it turns first, and the side is taken from the two x positions.
    const Ref<_character> target = brain->currentTarget();
    if (target) redirectAngle(target->getPosition());
    if (strike.bulletId <= 0) return;

    const bool leftward = target ? getPositionX() > target->getPositionX() : !isFaceToRight();
    const Ref<Bullet> bullet = createBullet(strike.bulletId, *this,
                                            {.angle = leftward ? 180.0 : 0.0,
                                             .target = target.get(),
                                             .noEnterAnimation = isTraining(),
                                             .sizeScale = look.sizeScaleRate});
    bullet->isGrounded() ? placeOnGround(*this, bullet, target.get()) : throwAhead(*this, bullet, target.get());
}

void _character::heal() {
    const Ref<_character> target = brain->currentTarget();
    if (!canHeal() || !target) return;
    redirectAngle(target->getPosition());
    if (strike.bulletId <= 0) return;

    // The bullet is made in town too, because it supplies the healing amount and the states even
    // when it never flies.
    const Ref<Bullet> bullet =
        createBullet(strike.bulletId, *this, {.target = target.get(), .groundHeight = getHeight() / 2});
    // Bullets of other kinds are left unlaunched, so a healer can't send a harmful one to its
    // patient.
    if (bullet->row().type != _BULLET_TYPE_HEAL && bullet->row().type != _BULLET_TYPE_FRIENDTEAM_STATE) return;
    isInTown() ? healAtOnce(*this, *bullet, *target) : launch(*this, bullet, target->getPosition());
}

}  // namespace tess
