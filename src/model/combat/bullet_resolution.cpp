/*
 * Steps the flying bullets of both teams and settles whom they strike, heal, pull or lay states
 * on. bulletActs makes a BulletStep for each, which moves the bullet, strikes in the way of its
 * movement kind, and then absorbs other bullets and pulls figures. A bullet without life left
 * takes its end effect and bursts instead. countBulletLives drives the life clocks, and must have
 * run for a bullet before its periodic effects can fall due.
 */
#include "model/combat/bullet_resolution.h"

#include <span>

#include "model/combat/bullet.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

// BulletStep uses the sender without testing it, so a bullet whose sender is gone must not get
// past this.
bool isFlying(const Bullet& bullet) {
    return bullet.getSender() && bullet.hasEffect();
}

// One step of one bullet.
class BulletStep {
public:
    // Sender and target are pinned for the whole step, since a hit may remove either from the
    // battle. The bullet is a bare reference, which the caller has to keep alive.
    BulletStep(CharacterHostLayer& host, Bullet& bullet, const Figures& friends, const Figures& enemies)
        : host_(host),
          bullet_(bullet),
          row_(bullet.row()),
          sender_(pin(bullet.getSender())),
          target_(pin(bullet.getTarget())),
          friends_(friends),
          enemies_(enemies) {}

    void run(double now) {
        // Comes first, so a bullet whose life is over neither moves nor strikes in flight again.
        if (bullet_.getLife() <= 0) return expire();

        // Turned before it moves, so that it heads for where the target is now. Without a target
        // it keeps its last angle.
        if (row_.move_type == _BULLET_MOVE_MISSILE && target_) {
            bullet_.turnTo(getAngle(bullet_.getPosition(), target_->getPosition()));
        }
        bullet_.move(now);
        // A bullet that has left the field ends without a burst or an end effect.
        if (bullet_.isOut(host_.getMoveX())) return bullet_.clearBulletEndLife();

        act(now);
        // The strike may have ended the bullet, which must then neither absorb nor pull.
        if (!bullet_.hasEffect()) return;
        if (!row_.absorbFlyType.empty()) absorbBullets();
        if (row_.forceInPower > 0) pullFigures();
    }

private:
    // Those whom it may strike.
    std::span<const Ref<_character>> strikeList() const {
        // A bullet for one goes by its target, whichever team that is in, and has an empty list
        // without one. The span points into this object or the enemy list, so it must not outlive
        // the step.
        if (!bullet_.isSingleTarget()) return enemies_;
        return {&target_, target_ ? 1u : 0u};
    }

    bool reaches(const _character& figure) const { return figure.canBeAttacked() && bullet_.shootPoint(figure); }

    // --- At the end of its life ---

    void expire() {
        // Piercing and homing bullets do their work in flight only.
        if (row_.move_type != _BULLET_MOVE_PUNCTURE && row_.move_type != _BULLET_MOVE_MISSILE) takeEndEffect();
        bullet_.explode(Bullet_End_Explode);
    }

    void takeEndEffect() {
        switch (row_.type) {
            case _BULLET_TYPE_HEAL:
                // Only the heal for one figure waits for the end; an area heal is dealt by pulse.
                if (target_ && row_.damage_type == _DAMAGE_TYPE_SINGLE_HEAL) heal(*target_);
                break;
            case _BULLET_TYPE_FRIENDTEAM_STATE: return spreadStates(friends_);
            case _BULLET_TYPE_ENEMYTEAM_STATE: return spreadStates(enemies_);
            case _BULLET_TYPE_CLEAR_BUFF_STATE: return clearStates(enemies_);
            case _BULLET_TYPE_CLEAR_DEBUFF_STATE: return clearStates(friends_);
            default: break;
        }
    }

    // Doesn't consult the hit list, so the states are rolled for everyone covered, struck before
    // or not.
    void spreadStates(const Figures& side) {
        for (const auto& figure : side) {
            if (figure->canBeAddState() && bullet_.shootPoint(*figure)) giveStates(*figure);
        }
    }

    void clearStates(const Figures& side) {
        for (const auto& figure : side) {
            if (!bullet_.shootPoint(*figure)) continue;
            for (const Value& kind : bullet_.getRemoveStateTypes()) {
                kind.isText() ? figure->removeStateType(kind.text()) : figure->removeStateType(kind.integer());
            }
        }
    }

    // --- In flight ---

    void act(double now) {
        switch (row_.move_type) {
            case _BULLET_MOVE_NORMAL:
            case _BULLET_MOVE_RANDOM: return collide();
            case _BULLET_MOVE_PUNCTURE: return pierce();
            case _BULLET_MOVE_MISSILE: return homeIn();
            default:
                // Periods that fell due together are dealt one by one, so a long frame loses none.
                for (int periods = bullet_.effect(now); periods > 0; --periods) pulse();
        }
    }

    // It flies on when the last one that it met has dodged.
    void collide() {
        bool landed = false;
        for (const auto& enemy : enemies_) {
            if (!reaches(*enemy)) continue;
            landed = strike(*enemy);
            // A bullet for one stops at the first enemy it reaches, even if that one dodges.
            if (row_.damage_type == _DAMAGE_TYPE_SINGLE_DAMAGE) break;
        }
        if (landed) bullet_.explode(Bullet_End_Hit);
    }

    void pierce() {
        for (const auto& enemy : enemies_) {
            // The hit list keeps a piercing bullet from striking the same enemy at each step while
            // it passes through. A dodge enters the list too, so there is no second try.
            if (!bullet_.checkHasHitTarget(*enemy) && reaches(*enemy)) strike(*enemy);
        }
    }

    // The target is provoked as it arrives and again with the blow. One of a skill for many provokes and marks every
    // foe of its list and hurts those it covers; a plain one that is dodged is gone, without a burst or its states.
    void homeIn() {
        // One step's speed is added so that the bullet can't jump over its target: a width of 40
        // and a speed of 10 give a reach of 30.
        if (!target_ || !inDistance(bullet_.getPosition(), target_->getPosition(), row_.width / 2 + row_.speed)) return;
        // A target that can't be attacked on arrival still sets off the burst, but takes no damage
        // or states.
        if (!target_->canBeAttacked()) return bullet_.explode(Bullet_End_Hit);
        provoke(*target_);
        if (!lands(*target_)) {
            target_->showMiss(*sender_);
            return bullet_.clearBulletEndLife();
        }
        if (bullet_.isFromMultiSkill()) {
            for (const auto& figure : strikeList()) {
                if (!figure->canBeAttacked()) continue;
                provoke(*figure);
                if (bullet_.shootPoint(*figure)) bulletHitTarget(*figure);
                enter(*figure);
            }
        } else {
            provoke(*target_);
            bulletHitTarget(*target_);
            enter(*target_);
        }
        bullet_.explode(Bullet_End_Hit);
    }

    // One period of an area.
    void pulse() {
        if (row_.damage_type == _DAMAGE_TYPE_MULTIPLAYER_HEAL) {
            for (const auto& ally : friends_) {
                if (!bullet_.shootPoint(*ally)) continue;
                heal(*ally);
                if (ally->canBeAddState()) enter(*ally);
            }
        } else if (bullet_.isDamageBullet()) {
            for (const auto& figure : strikeList()) {
                if (reaches(*figure)) strike(*figure);
            }
        }
    }

    void absorbBullets() {
        for (const auto& enemy : enemies_) {
            // A copy, because an absorbed bullet may end at once and leave the very list being
            // walked.
            for (const auto& other : std::vector(enemy->arts.shootbullets)) {
                if (!other->isActive() || !other->isInEtype(row_.absorbFlyType) || !bullet_.shootPointBullet(*other))
                    continue;
                bullet_.showImg("battleImg/obstruct.png");
                other->beAbsorb();
            }
        }
    }

    void pullFigures() {
        for (const auto& figure : strikeList()) {
            if (!figure->canRun() || !bullet_.shootPoint(*figure)) continue;
            const Vec2 from = figure->getPosition();
            // The pull is a fixed distance toward the bullet at each step, whatever the figure's
            // weight.
            const Vec2 to = getAngleAndDistancePoint(from, getAngle(from, bullet_.getPosition()), row_.forceInPower);
            figure->setPosition(fixTargetPosition(to, host_.getMoveX()));
            figure->resetZorder();
        }
    }

    // --- On one figure ---

    // A dodged bullet still lays its states. True when it landed.
    bool strike(_character& figure) {
        // Comes before the roll, so even a dodged bullet makes the figure turn on the sender.
        provoke(figure);
        const bool landed = lands(figure);
        landed ? bulletHitTarget(figure) : figure.showMiss(*sender_);
        // Follows the damage, so the blow can't use up a state that this same strike is only now
        // laying.
        enter(figure);
        return landed;
    }

    void provoke(_character& figure) {
        figure.addAttackHate(*sender_);
        host_.callHelp(figure, *sender_);
    }

    // Bullets of a skill always land; only plain ones are rolled.
    bool lands(const _character& figure) const { return bullet_.isFromSkill() || sender_->checkHit(figure); }

    void bulletHitTarget(_character& figure) {
        figure.playAddAnimation(bullet_.getExplodeAnimationId());
        if (bullet_.isDamageBullet()) {
            const auto [damage, critical] = bullet_.getDamage(figure);
            figure.beHurt(*sender_, damage, {.critical = critical});
            if (bullet_.isFromSkill()) figure.showHitAmi(bullet_.getHitAnimationId(), figure.isFaceToRight());
            // A rate of 20 on a damage of 150 heals the sender by 30. It is reckoned from the
            // damage dealt out, not from what beHurt took off.
            if (const double rate = bullet_.getSuckHpRate(); rate > 0) sender_->beHealed(figure, damage * rate / 100);
        }
        // Outside the test above, so a bullet that does no damage pushes as well.
        bullet_.addForceToTarget(figure);
    }

    // Its states, and a place in its hit list, once for each figure.
    void enter(_character& figure) {
        if (bullet_.checkHasHitTarget(figure)) return;
        if (figure.canBeAddState()) giveStates(figure);
        // Listed even when no state could be given, so the figure gets no second chance at them
        // from this bullet through here.
        bullet_.addHitTarget(figure);
    }

    void giveStates(_character& figure) {
        // The states are rolled for each figure, so two figures struck together may get different
        // ones.
        for (const int stateId : bullet_.getAddStates()) figure.addState(stateId, *sender_, bullet_.getSkillLevel());
    }

    void heal(_character& figure) {
        if (!figure.canBeHealed()) return;
        const auto [points, critical] = bullet_.getHealPoint(figure);
        figure.beHealed(*sender_, points, critical);
    }

    CharacterHostLayer& host_;
    Bullet& bullet_;
    const BulletRow& row_;
    const Ref<_character> sender_, target_;
    const Figures &friends_, &enemies_;
};

void doTeamBulletActs(CharacterHostLayer& host, const Figures& shooters, const Figures& others, double now) {
    for (const auto& shooter : shooters) {
        // The copy keeps the bullets alive and the loop valid while steps take them off the
        // shooter's list.
        for (const auto& bullet : std::vector(shooter->arts.shootbullets)) {
            // Asked anew for each, since an earlier step may have ended this bullet.
            if (!isFlying(*bullet)) continue;
            // The bullets of a shooter in this state go for its own team, itself included, while
            // its friends stay the same.
            BulletStep(host, *bullet, shooters, shooter->hasPuzzleState() ? shooters : others).run(now);
        }
    }
}

}  // namespace

// Needs no copies: lifeCount only lowers the life, and the ending is left to the next step.
void countBulletLives(const Figures& shooters, double now) {
    for (const auto& shooter : shooters) {
        for (const auto& bullet : shooter->arts.shootbullets) {
            if (isFlying(*bullet)) bullet->lifeCount(now);
        }
    }
}

void bulletActs(CharacterHostLayer& host, const Figures& team1, const Figures& team2, double now) {
    // Copies, since a hit may change the host's lists.
    const Figures left = team1, right = team2;
    // The first team goes first, so a bullet of the second that is absorbed here no longer acts in
    // this call.
    doTeamBulletActs(host, left, right, now);
    doTeamBulletActs(host, right, left, now);
}

}  // namespace tess
