#pragma once

#include "engine/scene/node.h"
#include "rules/rows/skill_rows.h"

namespace tess {

class _character;
class Animation;
class skill;

// How a bullet is fired.
struct Shot {
    double angle = 0;  // degrees anticlockwise from the right
    _character* target = nullptr;
    Vec2 offset;              // from the sender, facing right; 0 takes the row's
    double groundHeight = 0;  // how far above its point it is drawn
    int index = 0;            // its place in a volley, from 0
    skill* fromSkill = nullptr;
    bool noEnterAnimation = false;
    double sizeScale = 1;
};

// A projectile or an effect area. It flies and answers what it covers and deals; bullet_resolution.h decides whom it
// strikes. `now` is battle time in seconds.
class Bullet : public Node {
public:
    struct Amount {
        double points = 0;
        bool critical = false;
    };

    Bullet(int bulletId, _character& sender, const Shot& shot);

    // A blank one when the table has none.
    const BulletRow& row() const { return *row_; }
    int getId() const { return bulletid_; }
    // Null once the figure is gone.
    _character* getSender() const { return sender_.get(); }
    _character* getTarget() const { return target_.get(); }
    double getIntervalTime() const { return row_->intervalTime; }

    // --- Kind ---
    bool isFromSkill() const { return fromSkill_ != nullptr; }
    bool isFromMultiSkill() const;
    bool isFollowBullet() const { return row_->move_type == _BULLET_MOVE_FOLLOW; }
    // It is put on a spot or on a figure, and not thrown.
    bool isGrounded() const;
    bool isSingleTarget() const;
    bool isDamageBullet() const;
    bool isFullScreen() const;
    bool isPerTime() const { return row_->per_hurt_time > 0; }

    // --- Place ---
    Vec2 getPosition() const { return point_; }
    void setPos(Vec2 point);
    double getWidth() const { return row_->width; }
    double getHeight() const { return row_->height; }
    void resetGroundHeight(double height);
    double getAngle() const { return angle_; }
    // Sends it that way, facing so.
    void turnTo(double angle);
    // Facing alone.
    void redirect(bool right);
    void resetZorder();
    void move(double now);
    // Far off a screen that has scrolled by `offsetX`.
    bool isOut(double offsetX = 0) const;

    // --- Life ---
    BulletState getState() const { return state_; }
    // In flight and not paused.
    bool hasEffect() const { return !paused_ && state_ == BULLET_STATE_FLYING; }
    // Waiting or flying, with life left.
    bool isActive() const { return life_ > 0 && !hasStopped(); }
    double getLife() const { return life_; }
    void lifeCount(double now);
    // How many of its periods have fallen due since it was last asked.
    int effect(double now);
    void pause();
    void resume();
    // Ends it after the sound and the animation of that kind of end.
    void explode(BulletEnd kind);
    // Leaves its sender's list, and ends.
    void clearBulletEndLife();
    // Ends at once, and leaves its parent.
    void endLife();

    // --- Hits ---
    // Whether it covers the figure.
    bool shootPoint(const _character& figure) const;
    bool checkHasHitTarget(const _character& figure) const;
    void addHitTarget(_character& figure);
    // Uses up the buff that it sets off.
    Amount getDamage(_character& target) const;
    Amount getHealPoint(const _character& target) const;
    // Percent of the damage that heals the sender.
    double getSuckHpRate() const;
    // Rolled anew at each call.
    std::vector<int> getAddStates() const;
    const std::vector<Value>& getRemoveStateTypes() const { return row_->removeStateTypes; }
    int getSkillLevel() const;
    int getHitAnimationId() const { return row_->hit_animationId; }
    int getExplodeAnimationId() const { return row_->explodeAnimationId; }
    void addForceToTarget(_character& figure) const;

    // --- Against other bullets ---
    bool shootPointBullet(const Bullet& other) const;
    bool isInEtype(const std::vector<int>& flyTypes) const;
    bool canBeAbsorb() const;
    void beAbsorb();
    // A picture that rises over it.
    void showImg(std::string_view frameName);

private:
    bool hasStopped() const { return state_ == BULLET_STATE_EXPLODING || state_ == BULLET_STATE_END; }
    void begin(const Shot& shot);
    void takeOff();
    bool canAddBullet() const;
    void playBulletAnimation();
    Ref<Animation> show(int animationId, int zOrder, bool facing, std::function<void()> onDone);
    int soundEnd(BulletEnd kind) const;

    int bulletid_;
    Ref<const BulletRow> row_;
    Weak<_character> sender_, target_;
    Ref<skill> fromSkill_;
    BulletState state_ = BULLET_STATE_START;
    bool paused_ = false, direct_ = true;
    Vec2 point_;
    double angle_, sizeScaleRate_, groundHeight_, life_, power_ = 1;
    // When it began, last lost life and last took effect.
    struct Clocks {
        double started, counted, effected;
    };
    std::optional<Clocks> clocks_;
    std::optional<double> moveTime_;
    std::vector<Weak<_character>> hitTargets_;
    Ref<Animation> enterAmi_, ami_;
};

// The caller places it with setPos, adds it to the host's character layer and lists it among the sender's bullets.
Ref<Bullet> createBullet(int bulletId, _character& sender, const Shot& shot = {});

}  // namespace tess
