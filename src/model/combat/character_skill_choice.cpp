// Which of its skills a figure would cast now, and at whom.
#include "model/combat/brain.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

// A figure looks for a skill in one step of so many, each on its own turn.
constexpr int kSearchPeriod = 10;

bool isMoment(const _character& figure, Occasion occasion) {
    switch (occasion) {
        case _OCCASION_WHENWAIT: return figure.isWaiting();
        case _OCCASION_WHENCANACT: return figure.canAct();
        case _OCCASION_WHENATTACK: return figure.isAttacking();
        case _OCCASION_WHENBEATTACKED: return figure.isBeingAttack();
        case _OCCASION_WHENRUN: return figure.isRunning();
    }
    return false;
}

// Figures of neither team never pass, and a skill without occasions never fits, since one match is
// needed.
bool isFitSkillNow(const _character& figure, const std::vector<Occasion>& occasions) {
    return (figure.isPlayerTeam() || figure.isEnemyTeam()) &&
           std::any_of(occasions.begin(), occasions.end(), [&](Occasion one) { return isMoment(figure, one); });
}

// Finds the targets of one skill.
struct TargetSearch {
    _character& caster;
    CharacterHostLayer& host;
    skill& cast;
    Vec2 aim;

    // The kinds are tested in order and the first match decides, so a skill for oneself never
    // reaches the buff search even if it is both. A kind that matches nothing gets no targets and
    // so isn't cast.
    Figures targets() const {
        if (cast.isForSelf()) return {pin(caster)};
        if (cast.isBuffSkill()) return host.getTeamNeedBuffCharacter(host.getTeam(friendlySide()), aim, cast);
        if (cast.isForSingleEnemySkill()) return enemy();
        if (cast.isMultiDeBuffSkill() || cast.isMultiDamageSkill())
            return host.hasAttackTargetInSkillRange(caster, cast);
        if (cast.isSingleHealSkill()) return patient();
        if (cast.isMultiHealSkill()) return host.hasHealTargetInSkillRange(caster, cast);
        if (cast.isRelifeSkill()) return host.hasRelifeTargetInSkillRange(caster, cast);
        return {};
    }

    // Under a puzzle state the side to support is chosen by hand: _TEAM_RIGHT for a figure of the
    // player's team, _TEAM_LEFT for others.
    TeamType friendlySide() const {
        if (!caster.hasPuzzleState()) return caster.getTeamType();
        return caster.isPlayerTeam() ? _TEAM_RIGHT : _TEAM_LEFT;
    }

    Ref<_character> targetOf(ActKind kind) const {
        const Brain& brain = *caster.brain;
        return brain.cur_act && brain.cur_act->id == kind ? brain.currentTarget() : nullptr;
    }

    // Measured from the aim, not from the caster, so a skill aimed at a point reaches around that
    // point. The difference in flying height goes into the test, and a null target is out of
    // range.
    bool inRange(const Ref<_character>& other) const {
        return other && inDistance(aim, other->getPosition(), cast.getSkillRange(),
                                   caster.getFlyHeight() - other->getFlyHeight());
    }

    Ref<_character> anotherEnemy() const {
        if (cast.isStartAtToPoint()) return host.getNearestAttackTarget(caster, cast);
        const Ref<_character> previous = cast.isStartAtTarget() ? cast.getCurrentTarget() : nullptr;
        return previous ? previous : host.getRandomAttackTarget(caster, cast);
    }

    Figures enemy() const {
        // The enemy already under attack is kept while it is in range, and another is sought only
        // when it isn't. If the chosen one has been shot already and the skill can't repeat, the
        // result is empty; no further enemy is tried.
        Ref<_character> target = targetOf(ACT_ATTACK);
        if (!inRange(target)) target = anotherEnemy();
        return target && (cast.canRepeatShoot() || !cast.hasShot(*target)) ? Figures{target} : Figures{};
    }

    Figures patient() const {
        Ref<_character> target = targetOf(ACT_HEAL);
        // The current patient is kept as long as it can be healed, otherwise the one in greatest
        // need is taken. Either must be in range, and there is no second try.
        if (!target || !target->canBeHealed()) target = host.getTeamNeedestAddHpCharacter(caster, &cast);
        return inRange(target) ? Figures{target} : Figures{};
    }
};

}  // namespace

// Soldiers are free of the star limit; others need at least as many stars as the skill.
bool _character::canUseSkill(const skill& candidate) const {
    return identity.soldier || candidate.getStar() <= getStar();
}

// Walks the skills in their stored order and returns the first that is ready, allowed and has a
// target, so the order acts as a priority. If none fits, only the aim is filled in.
SkillChoice _character::getCanUseSkillInfo(skill* only, std::optional<Vec2> point) {
    const Vec2 aim = point.value_or(getPosition());
    // Index 13 searches when timernum ends in 3. Asking for one skill or giving a point skips this
    // wait.
    const bool itsTurn = action.timernum % kSearchPeriod == getTeamIndex() % kSearchPeriod;
    if (!atLayer || (!only && !point && !itsTurn)) return {.aim = aim};

    for (const auto& known : arts.skills) {
        if (!known->isCDOver() || (only && known.get() != only) || !canUseSkill(*known)) continue;
        // Master skills aren't bound to occasions.
        if (!known->isMasterSkill() && !isFitSkillNow(*this, known->row().useOccasions)) continue;
        // A summon needs nobody to aim at, so it is returned before the target search, which would
        // find it no targets.
        if (known->isSummonSkill()) return {.tag = known->getTag(), .aim = aim};

        const Figures targets = TargetSearch{*this, *atLayer.get(), *known, aim}.targets();
        if (!targets.empty()) return {known->getTag(), targets, targets.front()->getPosition()};
    }
    return {.aim = aim};
}

}  // namespace tess
