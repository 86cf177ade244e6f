// What a bullet covers, and what it does to those whom it strikes.
#include "data/constants/screen.h"
#include "data/lists.h"
#include "data/numbers.h"
#include "model/combat/bullet.h"
#include "model/combat/figure_damage.h"
#include "model/combat/skill.h"
#include "model/combat/state.h"
#include "rules/distances.h"
#include "rules/effect_areas.h"

namespace tess {
namespace {

// A push is felt between these many times as strongly as by a figure of normal weight.
constexpr double kLeastPush = 0.1, kMostPush = 2;

// Percent.
double doubleHealChance(double strength) {
    // A strength of 100 gives 25, 200 gives 50 and 400 gives 75, and 100 is never reached. The
    // straight part serves low strengths, where the other formula would fall below 0 or divide by
    // 0.
    return strength < 150 ? strength / 4 : 100 - 10000 / strength;
}

}  // namespace

// --- Cover ---

bool Bullet::shootPoint(const _character& figure) const {
    // The order of the cases matters: the special area ids are answered before any area row is
    // looked up.
    const int areaId = row_->effect_area_type_id;
    if (areaId <= 0) {
        // Without an area only the target can be covered. Widths of 40 and 60 give a reach of 50,
        // and the gap in height counts too.
        return target_ == &figure && inDistance(point_, figure.getPosition(), (getWidth() + figure.getWidth()) / 2,
                                                groundHeight_ - figure.getFlyHeight());
    }
    if (areaId == kFullScreenArea) return inDistance(point_, figure.getPosition(), VisibleSize.width);
    if (areaId == kCasterArea) return sender_ == &figure;

    const bool rides = isFollowBullet() || (row_->move_type == _BULLET_MOVE_FOLLOW_T && target_);
    // A bullet that rides on a figure and is meant for one covers its target wherever that stands.
    if (rides && isSingleTarget()) return target_ == &figure;
    const auto area = findRow<EffectAreaRow>(areaId);
    // An unknown area covers nobody. Angles of exactly 90 and 270 face right, as they do in
    // pointsRight.
    return area && IsInEffectArea(point_, angle_ > 90 && angle_ < 270, figure.getPosition(), *area);
}

bool Bullet::checkHasHitTarget(const _character& figure) const {
    return InTable(hitTargets_, &figure);
}

void Bullet::addHitTarget(_character& figure) {
    figure.playAddAnimation(getExplodeAnimationId());
    hitTargets_.emplace_back(&figure);
}

// --- What it deals ---

Bullet::Amount Bullet::getDamage(_character& target) const {
    Amount damage;
    if (fromSkill_) {
        // Skill damage was fixed at firing and is never critical here. A plain bullet is worked
        // out now, against the target's present defence.
        damage.points = resisted(power_, row_->etype, target);
    } else if (sender_) {
        const HitDamage hit = GetDamage(strikerOf(*sender_), target.getDef(), row_->damage);
        damage = {static_cast<double>(hit.damage), hit.isCritical};
    }
    damage.points = restrained(damage.points, row_->eType, target);

    // A state of level 2 triples the damage, so 100 becomes 300. The state is then ended, so call
    // this once for each blow.
    if (const Ref<State> fuel = row_->explodeStateId > 0 ? target.getStateById(row_->explodeStateId) : nullptr) {
        damage.points *= fuel->getLevel() + 1;
        fuel->endLife();
    }
    return damage;
}

Bullet::Amount Bullet::getHealPoint(const _character& target) const {
    if (row_->type != _BULLET_TYPE_HEAL || !sender_) return {};
    const bool doubled = dice().between(1, 100) < doubleHealChance(target.getStr());
    // The points vary from 91 to 110 percent: 200 doubled with a roll of 95 gives 380. The result
    // is cut to a whole number, and is at least 1.
    const double points = sender_->getHealPoint() * (doubled ? 2 : 1) * dice().between(91, 110) / 100;
    return {std::max(1.0, std::trunc(decimal(points)))};
}

double Bullet::getSuckHpRate() const {
    // The rate is a formula in text that takes the skill's values, so a plain bullet heals its
    // sender by nothing.
    if (!fromSkill_ || !sender_ || !row_->suckHpRate.isText()) return 0;
    return GetSkillsStr(row_->suckHpRate, fromSkill_->formulaValues(skillBase::Inputs::of(*sender_)));
}

std::vector<int> Bullet::getAddStates() const {
    std::vector<int> kept;
    // Rates and ids are paired by place, and what one list has beyond the other is ignored. Each
    // pair has its own roll, so several states or none may come out.
    for (size_t k = 0; k < std::min(row_->addStateRate.size(), row_->addStateId.size()); ++k) {
        if (dice().between(1, 100) < row_->addStateRate[k]) kept.push_back(row_->addStateId[k]);
    }
    return kept;
}

int Bullet::getSkillLevel() const {
    return fromSkill_ ? fromSkill_->getLevel() : 1;
}

void Bullet::addForceToTarget(_character& figure) const {
    // A figure of twice the normal weight is pushed half as hard. The limits keep very heavy and
    // very light figures within 0.1 and 2.
    const double lightness = std::clamp(Normal_Character_Weight / figure.getWeight(), kLeastPush, kMostPush);
    const Vec2 push = getForce(figure.getPosition(), point_, std::abs(row_->addForce) * lightness);
    if (push != Vec2{}) figure.addForce(row_->addForceTime, push.x, push.y);
    // The lift is separate from the push: it has its own duration, and weight doesn't weaken it.
    if (row_->addFlyForce > 0 && row_->addFlyForceTime > 0)
        figure.addForce(row_->addFlyForceTime, 0, 0, row_->addFlyForce);
}

// --- Against other bullets ---

bool Bullet::shootPointBullet(const Bullet& other) const {
    return inDistance(point_, other.point_, (getWidth() + other.getWidth()) / 2);
}

bool Bullet::isInEtype(const std::vector<int>& flyTypes) const {
    return InTable(flyTypes, row_->flyType);
}

// Only these thrown kinds can be absorbed; for any other, beAbsorb does nothing.
bool Bullet::canBeAbsorb() const {
    const BulletMove move = row_->move_type;
    return move == _BULLET_MOVE_NORMAL || move == _BULLET_MOVE_PUNCTURE || move == _BULLET_MOVE_MISSILE;
}

void Bullet::beAbsorb() {
    if (canBeAbsorb()) explode(Bullet_End_Damaged);
}

}  // namespace tess
