// How an expedition binds a hero, starts it and lets it go.
#include "core/events.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"

namespace tess {

// False without a task or when its need is unknown. Exactly the needed energy is enough.
bool _character::hasEnergyToDoThisTask(const _task* task) const {
    const auto need = task ? task->getNeedEnergy() : std::nullopt;
    return need && getEnergy() >= *need;
}

bool _character::takeTask(_task* task) {
    clearActAndMind();
    // The order matters: setReadyHero binds the hero on the task's side, so it may be tried only
    // after the task has accepted it. The acts are already cleared by then, so a refused hero has
    // stopped too.
    if (!task || !task->canBeAccepted(*this) || !task->setReadyHero(*this)) {
        showSay("canNotFindTask");
        return false;
    }
    showSay("taketask");
    setPrepareTask(*task);
    if (atLayer) showWait();
    SendEventDispatcher(EVENT_HERO_TAKE_TASK_OK, getPlayerHeroId());
    return true;
}

void _character::setPrepareTask(_task& task) {
    setTaskState(_HERO_TASK_PREPARE);
    duty.targetTask = &task;
}

void _character::setStartTask(_task& task, std::optional<HeroTaskState> state) {
    // Only a hero still preparing for this very task can start, so a late or repeated call changes
    // nothing.
    if (!state || duty.targetTask != &task || !isInTask(_HERO_TASK_PREPARE)) return;
    setTaskState(*state);
    // Without an end time for this hero the old finish time stands.
    if (const auto arrival = task.getEndTime(getPlayerHeroId())) duty.taskFinishTime = *arrival;
}

void _character::setCancelTask(_task& task) {
    // Tested here as well as in setFinishTask, so that a hero bound to another task does not
    // speak.
    if (duty.targetTask != &task) return;
    showSay("cancelTask");
    setFinishTask(task);
}

void _character::setFinishTask(_task& task) {
    if (duty.targetTask != &task) return;
    setNoneTask();
    cleanTask();
}

void _character::updateExplore() {
    // The lock keeps the task alive during the update and gives null if it is already gone.
    const auto task = duty.targetTask.lock();
    if (task && task->needUpdateExplore()) task->updateExplore(getPlayerHeroId());
}

}  // namespace tess
