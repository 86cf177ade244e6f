// The animations set the pace of a fight: a blow lands on its key frame, and an act ends with its animation.
#include "core/run_state.h"
#include "core/sound.h"
#include "engine/skeleton/skeleton.h"
#include "model/combat/brain.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"

namespace tess {
namespace {

// Turns the playback of a Spine animation into combat results. registeEvents hooks three callbacks
// onto the skeleton: the start shows a cast's opening effect, a key frame delivers a blow or a
// skill bullet, and the end closes the act and sends the figure on to its next one. The branch is
// chosen by words found in the animation's name, so names and code must agree. The handlers share
// the current skill, the bullet index and the attack cooldown.
constexpr std::string_view kAttack = "ATTACK";

bool has(std::string_view animation, std::string_view word) {
    return animation.find(word) != std::string_view::npos;
}

bool isSkillAnimation(const _character& figure, std::string_view animation) {
    // A name with either skill mark counts even when no cast is running.
    if (has(animation, "_SKILL") || has(animation, "Skill_")) return true;
    // While a skill runs and isUseSkillAct is false, a plain ATTACK animation stands for the cast;
    // outside a skill the same animation is an ordinary blow.
    return figure.isInSkill() && !figure.look.isUseSkillAct && has(animation, kAttack);
}

// Null outside battle.
Ref<skill> skillBeingCast(const _character& figure) {
    return figure.isInBattleTask() ? figure.arts.cur_skill : nullptr;
}

void restartAttackCD(_character& figure) {
    figure.strike.cur_attackCD = figure.strike.attackCDTime;
}

void markActTime(_character& figure) {
    figure.action.lastActTime = figure.action.timernum;
}

void closeCast(_character& figure) {
    restartAttackCD(figure);
    figure.arts.playingSkillTag = 0;
    figure.resetZorder();
    figure.endSkill();
    markActTime(figure);
}

void endSkillAnimation(_character& figure) {
    if (const Ref<skill> cast = skillBeingCast(figure)) {
        if (cast->getShootType() == _SEND_SHOOT || cast->getShootType() == _SUMMON_SHOOT) {
            // The index arrives as the key frames left it: two of them have raised it by 2. The
            // flag is true here and false for the bullets of key frames.
            if (!cast->getBulletId().empty()) figure.showSkillBullet(figure.arts.skillBulletIndex, true);
            figure.showSkillSummon(*cast);
        }
        // Comes after the bullet and the summon, because it ends the skill that they belong to.
        closeCast(figure);
    }
    // Runs with or without a cast, so a figure that left battle in mid-animation still returns to
    // waiting and goes on.
    figure.showWait();
    figure.stopActGoNext();
}

void endStagger(_character& figure) {
    figure.stopAnimation();
    figure.endInjured();
}

void endHurtAnimation(_character& figure) {
    endStagger(figure);
    markActTime(figure);
    if (figure.isInBattleArea() && figure.hasTelesportPassiveSkill()) figure.telesport();
}

void endDeathAnimation(_character& figure) {
    // In a story the player's side stays lying where it fell.
    if (GameState == GAME_STATE_STORY && figure.isPlayerTeam()) return;
    figure.hideHpBar();
    figure.endDeath();
}

void animationStarted(_character& figure, std::string_view animation) {
    const Ref<skill> cast = skillBeingCast(figure);
    if (cast && isSkillAnimation(figure, animation)) cast->showStartAnimation();
}

void animationEnded(_character& figure, const std::string& animation) {
    figure.look.lastActName = animation;
    // The first match wins, so the skill test must stay ahead of the ATTACK branch. An ATTACK
    // animation that stands for a cast would otherwise end as a plain blow and leave the skill
    // open.
    if (isSkillAnimation(figure, animation)) {
        endSkillAnimation(figure);
    } else if (has(animation, "DASH")) {
        if (skillBeingCast(figure)) closeCast(figure);
    } else if (has(animation, kAttack)) {
        // The blow already set the cooldown at its key frame; setting it again here means that the
        // rest of the animation does not count towards it.
        restartAttackCD(figure);
        figure.stopActGoNext();
    } else if (has(animation, "GUARD")) {
        figure.stopActGoNext();
        markActTime(figure);
    } else if (has(animation, "VICTORY")) {
        figure.stopActGoNext();
    } else if (has(animation, "DAMAGE")) {
        endHurtAnimation(figure);
    } else if (has(animation, "DEAD")) {
        endDeathAnimation(figure);
    } else if (has(animation, "BACKSTEP")) {
        endStagger(figure);
    }
}

void deliverStrike(_character& figure, const _character& target) {
    if (figure.isLongRangeAttack()) {
        figure.shootAttack();
    } else if (figure.strike.attackType == _ATTACKTYPE_CURE) {
        figure.heal();
    } else if (!figure.isShortRangeAttack()) {
        // Neither long range, cure nor short range: nothing was struck, so the cooldown is left
        // alone.
        return;
    } else if (target.isAlive()) {
        figure.doAttack();
    } else {
        // A short-range blow at a target that has died since still costs the cooldown.
        PlayEffect("miss");
    }
    restartAttackCD(figure);
}

void keyFrameReached(_character& figure, std::string_view animation) {
    if (isSkillAnimation(figure, animation)) {
        if (!figure.isInBattleTask()) return;
        figure.showSkillBullet(figure.arts.skillBulletIndex, false);
        ++figure.arts.skillBulletIndex;
        // Without this return an ATTACK animation that stands for a cast would also deliver an
        // ordinary blow.
        return;
    }
    const Ref<Act> current = figure.brain->cur_act;
    // The act holds its target weakly. If the target is gone, the blow is dropped.
    const Ref<_character> target = current ? current->target.lock() : nullptr;
    if (target && has(animation, kAttack)) deliverStrike(figure, *target);
}

}  // namespace

void _character::registeEvents() {
    Skeleton* armature = getArmature();
    if (!armature || look.armatureType != _ArmatureType_Spine) return;
    armature->onStart(guard([this](const std::string& animation) { animationStarted(*this, animation); }));
    armature->onComplete(guard([this](const std::string& animation) { animationEnded(*this, animation); }));
    armature->onEvent(guard([this](const std::string& animation, const std::string& name, const std::string& text) {
        // The mark may be in the event's name or its text, and must match exactly, unlike the
        // animation names, which are searched for a word.
        if (name == kAttack || text == kAttack) keyFrameReached(*this, animation);
    }));
}

}  // namespace tess
