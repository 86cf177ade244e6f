// A boss's stages, the end of a death, revival and leaving the field.
#include "core/clock.h"
#include "engine/skeleton/skeleton.h"
#include "model/combat/brain.h"
#include "model/combat/casting.h"
#include "model/combat/skill.h"
#include "model/combat/state.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/figure/templates.h"
#include "rules/lookups/items.h"

namespace tess {
namespace {

// How long the dead lie; the player's may still be revived.
constexpr double kOwnSideLiesSeconds = 12, kOthersLieSeconds = 2;

// Either trigger is enough. The time is a percentage: a fraction of 0.5 gives 50, which meets a
// `t` of 40. An absent `t` never fires, but a `t` of 0 fires at once. For `hp`, 0 means no
// trigger, and the rate must be below the mark, not equal to it.
bool isDue(const BossStage& entry, const _character& boss, double elapsedFraction) {
    return (entry.t && elapsedFraction * 100 >= *entry.t) || (entry.hp > 0 && boss.getHpRate() < entry.hp);
}

// Its looks, skills and stages change; its numbers stay.
void changeSoldier(_character& boss, int soldierId) {
    boss.clearSkill();
    boss.identity.soldier = createSoldier(soldierId);
    boss.addSoldierData();
    // The facing, scale and events are set again below, after the new armature is loaded.
    boss.loadArmature();
    boss.turnFaceTo(boss.isPlayerTeam());
    if (boss.root) boss.root->setScale(FigureRig::kScale);
    boss.registeEvents();
    boss.showWait();
}

// What the boss was doing and meant to do is dropped first. After that each part of the entry is
// optional, and a value of 0 leaves it out.
void doStage(_character& boss, const BossStage& entry) {
    boss.stopCurrentAct();
    boss.clearActAndMind();
    if (entry.addSkill > 0) {
        // The last argument is one more than the skills it has: with three, the new one gets 4.
        boss.addSkill(entry.addSkill, entry.addSkillLevel, static_cast<int>(boss.arts.skills.size()) + 1);
    }
    if (entry.addStateId > 0) boss.addState(entry.addStateId, boss, entry.addStateLevel, entry.addStateTime);
    if (entry.changeSoldier > 0) changeSoldier(boss, entry.changeSoldier);
}

// Sets `cur_skill` by hand because `showSkillBullet` reads it. It bypasses `useSkillIfCan`, so
// there is no check of state or cooldown and no end timer.
void castDeathSkill(_character& figure) {
    const Ref<skill> last = createSkill(figure.fate.deadSkillId, 1, figure);
    figure.arts.skillBulletIndex = 1;
    figure.arts.cur_skill = last;
    if (!last->getBulletId().empty()) figure.showSkillBullet(1, true);
    figure.showSkillSummon(*last);
}

void leaveHost(_character& figure) {
    figure.setShowLayer(nullptr);
    figure.stopTimer();
    // The armature may outlive the figure's stay here, so its callbacks are emptied while it can
    // still be reached.
    if (Skeleton* armature = figure.getArmature()) {
        armature->onStart({});
        armature->onComplete({});
        armature->onEvent({});
    }
    figure.atLayer = nullptr;
    figure.root = nullptr;
}

}  // namespace

void _character::checkStage(double elapsedFraction) {
    // A change of form brings a list of its own, which waits for the next call.
    std::vector<BossStage> due;
    for (BossStage& entry : fate.stage) {
        if (entry.effected || !isDue(entry, *this, elapsedFraction)) continue;
        // Marked before any stage runs, so none runs twice. If marks of 30 and 60 percent are both
        // passed at a fraction of 0.7, both run in this call, in list order.
        entry.effected = true;
        due.push_back(entry);
    }
    for (const BossStage& entry : due) doStage(*this, entry);
}

void _character::addDeathCall(std::function<void(_character&)> call, int dropEquipmentId,
                              std::optional<int> pickItemsId) {
    // Without equipment to drop the whole call is ignored, the callback included.
    if (dropEquipmentId <= 0) return;
    fate.deathCall = std::move(call);
    fate.dropEquipmentId = dropEquipmentId;
    if (pickItemsId) fate.pickItems = fromValue<std::vector<PickItem>>(GetPickItems(pickItemsId));
}

// May be called again without harm to the first death, as a figure whose death has ended returns
// at once.
void _character::endDeath() {
    if (isDeathEnd()) return;
    const auto alive = pin(this);
    if (isPasserUnit() && atLayer) atLayer->sendServerDropSpecialBox(getPosition());
    if (fate.deadSkillId > 0) castDeathSkill(*this);
    action.state = STATE_DEATH;
    action.lastRestTime = GetFixedClientTime();
    stopAnimation();
    if (atLayer) {
        atLayer->clearAttackMind(*this);
        // Runs a copy, so the callback may replace `fate.deathCall` while it is running.
        if (const auto call = fate.deathCall) call(*this);
    }
    if (!root) return;
    // Must come before the timer is set, or it would stop that timer too.
    root->stopAllActions();
    root->after(isActiveCharacter() && isPlayerTeam() ? kOwnSideLiesSeconds : kOthersLieSeconds, guard([this] {
                    if (isDeathing()) setOut();
                }));
}

// The node is only hidden here. It leaves the field through `setOut`, once the time of lying dead
// is over.
void _character::removeFromParent() {
    if (root) root->setVisible(false);
    endDeath();
}

// Works only while the figure lies dead with its node. Stopping the node's actions cancels the
// timer that would call `setOut`, and clearing the brain and its act keeps it from resuming what
// it did before it died.
void _character::relife() {
    if (!isDeathing() || !root) return;
    root->stopAllActions();
    initShow();
    setVisible(true);
    buildAttributes();
    brain->forget();
    brain->cur_act = nullptr;
    action.state = STATE_WAIT;
    showWait();
}

// Leaving its host takes the node off it, so `removeNode` has nothing to add.
void _character::setOut(bool /*removeNode*/) {
    const auto alive = pin(this);
    action.battle_mode = BATTLE_MODE_SYSTEM;
    action.state = STATE_OUT;
    // Walks a copy from the newest state to the oldest, since ending a state may change the list.
    const auto carried = states;
    std::for_each(carried.rbegin(), carried.rend(), std::mem_fn(&State::endLife));
    states.clear();
    if (root) {
        hideHpBar();
        unShowSkillBar(*this);
        root->setBodyOpacity(255);
        root->stopAllActions();
    }
    // A player's hero keeps its node and layer and is only passed to `showHide`; all others are
    // cut loose from their host.
    isPlayerHero() ? showHide(true, true) : leaveHost(*this);
}

}  // namespace tess
