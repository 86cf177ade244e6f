// Every hit point that a figure loses or gains.
#include "base/random.h"
#include "core/run_state.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "model/combat/casting.h"
#include "model/combat/hate.h"
#include "model/combat/passive_skill.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "rules/distances.h"

namespace tess {
namespace {

// A hit may change sides four times at most, which ends the exchange between two figures that both
// send hits back.
constexpr int kMostRebounds = 4;
// The Thorn Wall has three rebound effects of his own.
constexpr int kThornHeroId = 13, kFirstThornAnimation = 244, kLastThornAnimation = 246;
// Upper limit of the push's strength, which is applied over kKnockBackSteps.
constexpr double kMostKnockBack = 20;
constexpr int kKnockBackSteps = 3;
// The front bar drops quickly and the trailing one slowly, so the lost part stays visible for a
// moment.
constexpr double kBarSeconds = 0.3, kTrailSeconds = 1.5;

std::optional<double> volumeFor(bool training) {
    return training ? std::optional<double>(TRAINING_EFFECT_VOLUME) : std::nullopt;
}

void playUnlessItDisturbs(_character& figure, const Value& sound, bool training) {
    if (!training || GameState != GAME_STATE_STORY) figure.playSound(sound, {}, volumeFor(training));
}

// The old rate is read before the change so the bars can run from it to the new one. The value is
// stored even if there is no bar to draw. Running bar actions are stopped first, or two would pull
// at the same bar.
void setHp(_character& figure, double hp) {
    const double from = figure.getHpRate();
    figure.setCurHp(hp);
    if (!figure.root || figure.look.unShowHpBar) return;
    for (const auto& [bar, seconds] :
         {std::pair(figure.root->hpbar, kBarSeconds), std::pair(figure.root->hpbar_move, kTrailSeconds)}) {
        bar->stopAllActions();
        bar->run(act::fillFromTo(seconds, from, figure.getHpRate()));
    }
}

// One hit on its way through the victim's defences.
class Hit {
public:
    // Both figures are held by Ref during the hit, since a rebound or a death may happen in the
    // middle of it.
    Hit(_character& victim, _character& attacker, const HurtOptions& options, int rebounds = 0)
        : victim_(pin(victim)), attacker_(pin(attacker)), options_(options), rebounds_(rebounds) {}

    // The order matters: the rebound gets the raw amount, then the modifiers apply, then the
    // shield, and only what is left touches hit points. A hit that is sent back still lands here
    // as well, provided its victim survives the answer.
    void land(double amount) const {
        if (!victim_->canBeAttacked()) return;
        if (amount <= 0) return victim_->showImg("battleImg/immunity.png");
        if (isSentBack()) rebound(amount);
        // The answer to that may have been its end.
        if (!victim_->isAlive()) return;
        playCries();
        victim_->resetZorder();

        const double damage = pastShield(modified(amount));
        if (damage <= 0) return victim_->showImg("battleImg/absorb.png");
        show(damage);
        // Training shows the number and the flinch but leaves out the push and the loss of hit
        // points.
        if (options_.training) return flinch();
        knockBack();
        victim_->getCurHp() <= damage ? kill() : wound(damage);
    }

private:
    // A counterattack is rolled first: at a rate of 30 the rolls 1 to 29 send the hit back.
    // Failing that, the rebound state does so, unless the attacker has that state too.
    bool isSentBack() const {
        if (rebounds_ >= kMostRebounds) return false;
        const auto counter = victim_->hasPassiveSkill(_PSKILL_COUNTERATTACK);
        if (counter && dice().between(1, 100) < counter->getBeAttackAddStateRate()) return true;
        return victim_->hasState(_REBOUND_STATE) && !attacker_->hasState(_REBOUND_STATE);
    }

    void rebound(double amount) const {
        if (victim_->getHeroId() == kThornHeroId) {
            attacker_->showHitAmi(dice().between(kFirstThornAnimation, kLastThornAnimation), true);
        } else {
            attacker_->showHitAmi(toInt(systemPar("ReboundAnimationId")), attacker_->isFaceToRight());
        }
        victim_->showImg("battleImg/reboundDamage.png");
        // The roles are swapped and the count goes up by one. The answer is a full hit with its
        // own modifiers and shield, but it carries neither the critical nor the training mark.
        Hit(*attacker_, *victim_, {.strike = options_.strike, .rebound = true}, rebounds_ + 1).land(amount);
    }

    void playCries() const {
        const auto volume = volumeFor(attacker_->isTraining());
        if (!attacker_->sounds.attackEffect.empty()) attacker_->playSound(attacker_->sounds.attackEffect, {}, volume);
        if (!victim_->sounds.injureEffect.empty()) victim_->playSound(victim_->sounds.injureEffect, {}, volume);
    }

    double modified(double damage) const {
        if (attacker_->isTeamUit() && victim_->atLayer) damage *= 1 + victim_->atLayer->getBlastLevel() / 100;
        // Fractions are cut and at least 1 is kept, so 12.7 becomes 12 and 0.4 becomes 1. The
        // factors below come afterwards and can bring fractions back.
        damage = std::max(1.0, std::trunc(damage));
        if (!attacker_->isActiveCharacter()) damage *= victim_->getTrapResist();
        if (attacker_->isLongRangeAttack() && victim_->hasPassiveSkill(_PSKILL_RESIST_LONGRANGE_ATTACK)) {
            damage *= victim_->getLongRangeResist();
        }
        if (attacker_->hasPassiveSkill(_PSKILL_GREATATTACK)) damage *= attacker_->getPassiveGreatDamageRate();
        // The bonuses are added last, so none of the factors above multiplies them.
        return damage + unyieldingBonus() + exploitBonus();
    }

    // While the attacker's hit points are above, or below, a mark.
    double unyieldingBonus() const {
        const auto passive = attacker_->hasPassiveSkill(_PSKILL_UNYIELDING);
        if (!passive) return 0;
        const double mark = passive->getCondition2().value_or(0), rate = attacker_->getHpRate();
        // Condition 3 picks the side: 1 asks for a rate above the mark, anything else for one
        // below it. A rate exactly on the mark gives nothing.
        return (passive->getCondition3() == 1 ? rate > mark : rate < mark) ? valueAgainstVictim(*passive) : 0;
    }

    // Against a victim who suffers from a certain state.
    double exploitBonus() const {
        const auto passive = attacker_->hasPassiveSkill(_PSKILL_ATTACKSTATET);
        return passive && victim_->getStateById(toInt(passive->getCondition2().value_or(0)))
                   ? valueAgainstVictim(*passive)
                   : 0;
    }

    double valueAgainstVictim(const passiveSkill& passive) const {
        return passive.getNumericValue(skillBase::Inputs::of(*victim_));
    }

    // Damage of 50 against a shield of 30 uses the shield up, removes its state and lets 20
    // through. Against a shield of 80 nothing gets through and 50 shield points remain after
    // absorbing only part of 80, that is 30.
    double pastShield(double damage) const {
        double& shield = victim_->stats.cur_shield;
        if (damage <= 0 || shield <= 0) return damage;
        const double absorbed = std::min(damage, shield);
        shield -= absorbed;
        if (damage > absorbed) victim_->removeStateType(_SHIELD_STATE);
        return damage - absorbed;
    }

    void show(double damage) const {
        const SoundChoice impact = attacker_->getHitSound();
        if (!impact.empty()) playUnlessItDisturbs(*victim_, impact, options_.training);
        victim_->showHpBar();
        victim_->showDamage(damage, options_.critical, options_.rebound);
        AvatarManager* dresser = victim_->getAvatarManager();
        if (dresser && !options_.training && !victim_->hasStunState() && !victim_->hasUnShaderNormalState()) {
            dresser->showPainOnce();
        }
    }

    void knockBack() const {
        if (!victim_->canRun() || !attacker_->isActiveCharacter() || !victim_->canBeStoped()) return;
        const double heft = victim_->getWeight() * BeatbackValue1;
        // Heavier figures are pushed less: a heft equal to BeatbackValue2 halves the push, and no
        // weight gives the full BeatbackMax. The figure's own beatbackValue3 is taken off after
        // that, and the result is held between 0 and 20.
        const double lightness = heft > 0 ? 1 - heft / (BeatbackValue2 + heft) : 1;
        const double strength = std::clamp(lightness * BeatbackMax - victim_->body.beatbackValue3, 0.0, kMostKnockBack);
        const Vec2 push = getForce(victim_->getPosition(), attacker_->getPosition(), strength);
        victim_->addForce(kKnockBackSteps, push.x, push.y);

        const double steps = attacker_->getAttackFlyForceTime(), lift = attacker_->getAttackFlyForce();
        // The lift is a separate force with its own duration, rounded up to whole steps, and is
        // left out if either value isn't positive.
        if (steps > 0 && lift > 0) victim_->addForce(toInt(std::ceil(steps)), 0, 0, lift);
    }

    // Hit points go to zero first, because clearActAndMind sets a fallen figure with hit points
    // left back to waiting. It also resets the state, so showDeath has to come after it.
    void kill() const {
        setHp(*victim_, 0);
        victim_->clearActAndMind();
        unShowSkillBar(*victim_);
        victim_->showDeath();
        if (victim_->atLayer) victim_->atLayer->characterDeath(*victim_);
    }

    void wound(double damage) const {
        // Hate grows with the share of the victim's full hit points: 50 damage out of 200 counts
        // as 25.
        resent(*victim_, *attacker_, 100 * damage / victim_->getMaxHp());
        setHp(*victim_, victim_->getCurHp() - damage);
        dropPickItems();
        flinch();
    }

    // Runs after the hit points have been lowered. An item drops once the rate has fallen to its
    // mark or below, so one strong hit can release several, and the picked flag keeps each from
    // dropping twice.
    void dropPickItems() const {
        if (!victim_->isAtBattleLayer()) return;
        for (PickItem& item : victim_->fate.pickItems) {
            if (item.picked || item.rid <= 0 || item.hp < victim_->getHpRate()) continue;
            item.picked = true;
            victim_->atLayer->dropPickItem(item.rid, victim_->getPosition());
        }
    }

    void flinch() const {
        victim_->showHurtRed();
        // A figure that can't be stopped still flashes red but doesn't stagger.
        if (victim_->canBeStoped()) victim_->addInjuredAct(*attacker_);
    }

    Ref<_character> victim_, attacker_;
    HurtOptions options_;
    int rebounds_;  // how often it has been sent back
};

}  // namespace

void _character::beHurt(_character& attacker, double amount, const HurtOptions& options) {
    Hit(*this, attacker, options).land(amount);
}

// The sound and the bar come even if the amount then proves too small to count. Training shows the
// number without changing hit points.
void _character::beHealed(_character& healer, double amount, bool critical, bool training) {
    if (!canBeHealed()) return;
    playUnlessItDisturbs(*this, "10000", training);
    showHpBar();

    amount *= getBeHealRate();
    if (healer.isTeamUit() && atLayer) amount *= 1 + atLayer->getBloodLevel() / 100;
    if (amount < 1) return;
    // The number shown is capped at what was missing: a heal of 80.9 on a figure that lacks 50
    // shows 50.
    const double gain = std::min(std::trunc(amount), getLoseHp());
    if (!training) setHp(*this, std::min(getCurHp() + std::trunc(amount), getMaxHp()));
    showHealNum(gain, critical);
}

}  // namespace tess
