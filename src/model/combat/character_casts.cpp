// A cast from its start to its end, with its shots and summons.
#include "core/run_state.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "model/combat/brain.h"
#include "model/combat/bullet.h"
#include "model/combat/casting.h"
#include "model/combat/field.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"

namespace tess {
namespace {

// Takes a cast from the question whether it may begin to its end. `useSkillIfCan` picks the skill
// and its targets, and `beginCast` makes the skill current in `arts.cur_skill`, which
// `showSkillBullet` and `endSkill` read later. Some casts let go of their shots and summons at
// once, while for the rest nothing is released here. A timer on the skill bar's node ends a cast
// that is still running when its time is up.
constexpr int kTauntingSummon = 100, kSummonRefreshBullet = 3;

// --- Starting ---

bool mayCast(const _character& figure, bool atChosenPoint) {
    if (GameState == GAME_STATE_STORY || (figure.atLayer && !figure.atLayer->isBattling())) return false;
    // One who is active needs no point but must not be casting already. One who is not may cast
    // only at a chosen point.
    return figure.isActiveCharacter() ? !figure.isInSkill() : atChosenPoint;
}

// The point goes into the skill first, so it is there when targets are sought. A named target is
// taken alone, except for a skill of many bullets, which still has its targets chosen by
// `getCanUseSkillInfo`.
SkillChoice aimChosenSkill(_character& caster, skill& cast, std::optional<Vec2> point, _character* target) {
    if (point) cast.setFromPoint(*point);
    if (!target || cast.isMultilBullet()) return caster.getCanUseSkillInfo(&cast, point);
    return {cast.getTag(), {pin(target)}, point.value_or(target->getPosition())};
}

// It returns before `beginCast`, so a teleport sets no current skill, no state and no end timer.
CastResult teleport(_character* target, std::optional<Vec2> point) {
    if (!target || target->isDead()) return {false, L("Text_Err_MustChooseTarget")};
    if (!target->canMovePosition()) return {};
    target->telesport(point);
    return {true};
}

// It ends a cast that no animation has ended. Each cast replaces the timer of the one before.
void startEndTimer(_character& caster, const skill& cast) {
    if (!caster.root) return;
    caster.root->skillbarbg->stopAllActions();
    // The id is kept rather than the skill, so that `endSkill` can refuse when another skill has
    // become current.
    caster.root->skillbarbg->after(cast.getLast_time(), caster.guard([&caster, id = cast.getId()] {
        // The state is asked first because `endSkill` also succeeds when no skill is current.
        if (!caster.isInSkill() || !caster.endSkill(id)) return;
        caster.showWait();
        caster.stopActGoNext();
    }));
}

void playCastSound(_character& caster, const skill& cast) {
    const std::string sound = caster.isMonster() && !caster.isTeamUit() ? caster.getSkillEffect() : cast.getEffect();
    if (!sound.empty()) caster.playSound(sound);
}

bool shootsAtOnce(const _character& caster, const skill& cast) {
    const ShootType type = cast.getShootType();
    return type == _WITH_SHOOT || type == _QUICK_SEND_SHOOT || type == _QUICK_SUMMON_SHOOT ||
           !caster.isActiveCharacter();
}

// Shot 1 is the one that `beginCast` has just set as the index. The dash comes last and needs both
// a dash in the skill and a caster able to run.
void releaseAtOnce(_character& caster, skill& cast) {
    caster.showSkillBullet(1, true);
    caster.showSkillSummon(cast);
    if (!cast.hasDashState() || !caster.canRun()) return;
    caster.stopAnimation();
    caster.showDash();
}

// The order matters: `showSkillBullet` takes the skill from `arts.cur_skill` and the shots need
// their targets, so both are set before anything is released. The cooldown starts with the cast,
// so one that is cut short has still used it.
void beginCast(_character& caster, const Ref<skill>& cast, const SkillChoice& choice) {
    cast->reCD();
    caster.clearCurrentAct();
    caster.brain->setState(STATE_SKILL);
    caster.arts.cur_skill = cast;
    caster.arts.skillBulletIndex = 1;
    caster.arts.playingSkillTag = cast->getTag();
    startEndTimer(caster, *cast);
    cast->resetBulletIndex();
    cast->setTargets(choice.targets, choice.aim);

    playCastSound(caster, *cast);
    if (!caster.isPlayerTeam() && !cast->getBulletId().empty() && cast->row().willShowAlert) {
        // At least 1, should the time come to 0 as a whole number.
        showAlertCircle(caster, std::max(1, toInt(cast->getLast_time())));
    }
    showSkill(caster);
    if (shootsAtOnce(caster, *cast)) releaseAtOnce(caster, *cast);
    // The skill's own states go on the caster, who counts as their source too. If it can take
    // none, the cast itself still goes on.
    if (!caster.canBeAddState()) return;
    for (const int stateId : cast->getAddStates()) caster.addState(stateId, caster, cast->getLevel());
}

// --- Summons ---

void summon(_character& caller, int soldierId, skill& cast) {
    // Without a layer there is nobody to place the helper, and nothing happens.
    const Ref<_character> summoned = caller.atLayer ? caller.atLayer->callHelper(soldierId, caller, cast) : nullptr;
    if (!summoned) return;
    // This puts it among the caller's summons, the list that `firstHurtSummon` searches later.
    caller.addSummon(*summoned);
    if (soldierId == kTauntingSummon) summoned->sneer();
}

// Takes the first match in list order, not the worst hurt. An entry may have outlived its figure,
// hence the test before each use.
Ref<_character> firstHurtSummon(const _character& caller, int soldierId) {
    for (const auto& summoned : caller.role.summons) {
        if (summoned && summoned->isAlive() && !summoned->isFullHp() && summoned->getSoldierId() == soldierId) {
            return summoned.lock();
        }
    }
    return nullptr;
}

// In place of one more than the limit allows, a hurt one is called anew.
void refreshSummon(_character& caller, int soldierId, const skill& cast) {
    const Ref<_character> summoned = soldierId > 0 ? firstHurtSummon(caller, soldierId) : nullptr;
    // With the limit reached and no summon hurt, the skill calls nobody.
    if (!summoned) return;
    const Vec2 point = cast.summonPoint();
    const Shot shot{.target = summoned.get(), .groundHeight = caller.getHeight() / 2};
    launch(caller, createBullet(kSummonRefreshBullet, caller, shot), point);
    summoned->setPosition(point);
    summoned->resetZorder();
    summoned->initHP();
    if (soldierId == kTauntingSummon) summoned->sneer();
}

}  // namespace

// Tag 0 leaves both skill and targets to the figure. Any other tag names the skill, and then
// `aimChosenSkill` finds the targets. For example, tag 0 may yield a choice with tag 3 and its
// targets, while a call with tag 3 starts with the tag alone.
CastResult _character::useSkillIfCan(int tag, std::optional<Vec2> point, _character* target) {
    if (!mayCast(*this, point.has_value())) return {};
    SkillChoice choice = tag == 0 ? getCanUseSkillInfo() : SkillChoice{.tag = tag};
    const Ref<skill> cast = choice.tag == 0 ? nullptr : getSkill(choice.tag);
    // A master skill needs a point even when the figure chose it by itself.
    if (!cast || !cast->isCDOver() || (cast->isMasterSkill() && !point)) return {};
    if (tag != 0) choice = aimChosenSkill(*this, *cast, point, target);

    // Comes before the check for targets, since `teleport` has its own answer, with a text, when
    // none is given.
    if (cast->isSingleTelesportSkill()) return teleport(target, point);
    if (cast->isNeedTarget() && choice.targets.empty()) return {};
    // Keeps the figure alive until the cast has begun, whatever its shots and states set off.
    const auto alive = pin(this);
    beginCast(*this, cast, choice);
    return {true};
}

// Without an id it ends whatever is being cast. With one it refuses only if a different skill is
// current; if none is, it goes on and returns true.
bool _character::endSkill(std::optional<int> skillId) {
    if (skillId && arts.cur_skill && arts.cur_skill->getId() != *skillId) return false;
    const Ref<skill> ended = std::exchange(arts.cur_skill, nullptr);
    // A state that has already moved on, such as death, is not overwritten.
    if (action.state == STATE_SKILL) brain->setState(STATE_WAIT);
    // Speed is not added to one who stands still for a cast, so a haste or a chill that came meanwhile counts from now.
    if (ended && !ended->canMove() && !states.empty()) buildStateAttributes();
    return true;
}

void _character::showSkillBullet(int index, bool advance) {
    // Its own reference keeps the skill alive should a launch end the cast.
    const Ref<skill> cast = arts.cur_skill;
    if (!cast) return;
    // Revival comes before the check for bullets, so a skill that has none can still revive. A
    // target that is no longer lying dead is passed over.
    if (cast->isRelifeSkill() && atLayer) {
        const Ref<_character> fallen = cast->getCurrentTarget(index);
        if (fallen && fallen->isDeathing()) atLayer->relife(*fallen);
    }
    if (cast->getBulletId().empty()) return;
    for (const auto& bullet : cast->shootBullet(index, advance)) launch(*this, bullet, bullet->getPosition());
}

void _character::showSkillSummon(skill& cast) {
    for (const int soldierId : cast.getSummonId()) {
        canSummon(soldierId) ? summon(*this, soldierId, cast) : refreshSummon(*this, soldierId, cast);
    }
}

// --- The list of skills ---

Ref<skill> _character::getSkill(int tag) const {
    for (const auto& known : arts.skills) {
        if (known->getTag() == tag) return known;
    }
    return nullptr;
}

// An unknown tag gives null, which matches no entry, so nothing is removed. `arts.cur_skill` is
// left alone, so a cast in progress keeps its skill.
void _character::removeSkill(int tag) {
    std::erase(arts.skills, getSkill(tag));
}

void _character::resetSkillCD() {
    for (const auto& known : arts.skills) known->resetCD();
}

}  // namespace tess
