// The bullets of a cast: whom each is for, where it starts and which way it goes.
#include "data/numbers.h"
#include "model/combat/bullet.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "rules/distances.h"
#include "rules/effect_areas.h"

namespace tess {
namespace {

constexpr double kRightward = 0, kLeftward = 180;
constexpr int kNearestSummon = 200, kFurthestSummon = 400;

bool isAimed(BulletMove move) {
    return move == _BULLET_MOVE_NORMAL || move == _BULLET_MOVE_MISSILE;
}

}  // namespace

// With bullet ids 7, 0, 9 and index 1, `advance` makes two bullets, for places 0 and 2, and leaves
// the index at 4. Without it only place 0 fires. An id of 0 uses up its shot but takes no target.
std::vector<Ref<Bullet>> skill::shootBullet(int index, bool advance) {
    std::vector<Ref<Bullet>> volley;
    curBulletIndex_ = index;
    // The private helpers below use the sender unchecked and rely on this test.
    if (!sender_) return volley;
    for (int place = 0; place < std::ssize(row_->bulletId); ++place) {
        if (place + 1 != curBulletIndex_) continue;
        if (const int id = row_->bulletId[place]; id > 0) volley.push_back(makeShot(id, place));
        // Raising the index makes the next place match in turn.
        if (advance) ++curBulletIndex_;
    }
    return volley;
}

Ref<_character> skill::takeTarget() {
    // Figures that are gone are dropped first, so the lock below cannot come back null.
    std::erase_if(targets_, [](const auto& target) { return !target; });
    if (targets_.empty()) return nullptr;

    const int last = static_cast<int>(targets_.size()) - 1;
    // A skill that may repeat keeps hitting the last of its list. Any other draws at random and
    // strikes the target off, so once the list is empty its further bullets have no target.
    const auto chosen = targets_.begin() + (canRepeatShoot() ? last : dice().between(0, last));
    const Ref<_character> target = chosen->lock();
    shootedTargets_.push_back(target->getTeamIndex());
    if (!canRepeatShoot()) targets_.erase(chosen);
    return target;
}

Ref<Bullet> skill::makeShot(int bulletId, int place) {
    const BulletMove move = findRowOrBlank<BulletRow>(bulletId)->move_type;
    // Taken once per bullet, since each call may use up a target; both the angle and the bullet
    // need the same one.
    const Ref<_character> target = takeTarget();
    const Ref<Bullet> bullet = createBullet(bulletId, *sender_,
                                            {.angle = shotAngle(move, target.get()),
                                             .target = target.get(),
                                             .groundHeight = move == _BULLET_MOVE_RANDOM ? 0 : row_->startBulletHeight,
                                             .index = place,
                                             .fromSkill = this});
    if (!isMasterSkill() && !bullet->isGrounded()) bullet->resetGroundHeight(sender_->getHeight() / 2);
    // The place must be set before the turn below, which is measured from where the bullet really
    // starts.
    bullet->setPos(shotPosition(*bullet, place));
    // Two equal points have no direction between them, so the first angle stays.
    if (isAimed(move) && target && target->getPosition() != bullet->getPosition()) {
        bullet->turnTo(getAngle(bullet->getPosition(), target->getPosition()));
    }
    if (bullet->row().randomScaleX && dice().between(1, 2) == 1) bullet->setScaleX(-1);
    if (bullet->isFollowBullet()) bullet->redirect(sender_->isFaceToRight());
    return bullet;
}

Vec2 skill::aim() const {
    return toPoint_.value_or(sender_->getPosition());
}

double skill::shotAngle(BulletMove move, const _character* target) const {
    // A piercing bullet follows the caster's facing and ignores the target.
    if (move == _BULLET_MOVE_PUNCTURE) return sender_->isFaceToRight() ? kRightward : kLeftward;
    const Vec2 from = sender_->getPosition(), to = target ? target->getPosition() : aim();
    if (isAimed(move)) return getAngle(from, to);
    // Others go only left or right: from x 300 to x 100 is 180, and an equal x counts as right.
    return from.x > to.x ? kLeftward : kRightward;
}

// The order of the tests is the order of precedence, with a full-screen bullet first. A skill
// meant for a chosen point, but without one, falls through to the later cases.
Vec2 skill::shotPosition(const Bullet& bullet, int place) const {
    // A volley that goes all at once stands stacked.
    const Vec2 stacked{0, bullet.getIntervalTime() == 0 ? bullet.getHeight() * place : 0};
    if (bullet.isFullScreen() && sender_->atLayer) return sender_->atLayer->getMiddlePosition();
    if (isStartAtTarget()) return bullet.getTarget() ? bullet.getTarget()->getPosition() : aim();
    if (isStartAtToPoint() && fromPoint_) return *fromPoint_ + stacked;
    if (isStartAtArea()) return areaPoint(sender_->getPosition(), sender_->isFaceToRight()) + stacked;
    if (bullet.row().move_type == _BULLET_MOVE_RANDOM) return scatteredPosition();
    return bullet.getPosition();
}

Vec2 skill::areaPoint(Vec2 from, bool rightward) const {
    const auto area = row_->effect_area_type_id > 0 ? findRow<EffectAreaRow>(row_->effect_area_type_id) : nullptr;
    // The offset is mirrored for a caster facing left: 120 from x 500 gives 380. Without an area
    // row the point is the caster's own.
    return area ? from + Vec2{rightward ? area->start_point_x : -area->start_point_x, area->start_point_y} : from;
}

Vec2 skill::summonPoint() const {
    // If the sender is gone and no point was chosen, this is the origin.
    if (isStartAtToPoint() || !sender_) return getFromPoint();
    const double ahead = dice().between(kNearestSummon, kFurthestSummon);
    return sender_->getPosition() + Vec2{sender_->isFaceToRight() ? ahead : -ahead, 0};
}

Vec2 skill::scatteredPosition() const {
    CharacterHostLayer* host = sender_->atLayer.get();
    if (!host) return aim();
    // Without a range, or for a figure that is not active, any random place of the battle will do;
    // otherwise the point is drawn within the range around the aim.
    if (getSkillRange() <= 0 || !sender_->isActiveCharacter()) return host->getRandomBattlePosition().value_or(aim());
    const int distance = dice().between(0, toInt(getSkillRange())), angle = dice().between(0, 360);
    return fixTargetPosition(getAngleAndDistancePoint(aim(), angle, distance), host->getMoveX());
}

}  // namespace tess
