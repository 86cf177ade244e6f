// The player's expeditions and attacks.
#include "model/expedition/task.h"
#include "model/player/lists.h"
#include "model/player/user.h"

namespace tess {

void _user::intiTask() {
    // The exchange empties taskData_ before the first task is added, so a second call adds nothing
    // twice.
    for (const TaskRecord& record : std::exchange(taskData_, {})) addTask(record, true);
}

Ref<_task> _user::addTask(const TaskRecord& record, bool start) {
    if (record.playerTaskId <= 0 || record.taskType <= 0) return nullptr;
    const Ref<_task> task = tasks.emplace_back(createTask(record));
    // Set before startTask, so that a task started here already has its records.
    task->setRecode(record.dropsRecode, record.eventRecode);
    if (start) task->startTask();
    return task;
}

// The list may hold the last Ref to the task, so do not use the reference after this call unless
// you hold one yourself.
void _user::deleteTask(const _task& task) {
    deleteTaskById(task.getPlayerTaskId());
}

void _user::deleteTaskById(int playerTaskId) {
    std::erase(tasks, getPlayerTask(playerTaskId));
}

// Only attack tasks are searched; another kind of task bound for the same gate stays, though
// getPlayerTaskByPlayerGateId may return it.
void _user::deleteTaskByGateId(int playerGateId) {
    std::erase(tasks, firstThat(getAttackTasks(), has(&_task::getToPlayerGateId, playerGateId)));
}

std::vector<Ref<_task>> _user::getAttackTasks() const {
    return allThat(tasks, &_task::isAttackTask);
}

Ref<_task> _user::getPlayerTask(int playerTaskId) const {
    return firstThat(tasks, has(&_task::getPlayerTaskId, playerTaskId));
}

Ref<_task> _user::getPlayerTaskByPlayerGateId(int playerGateId) const {
    return firstThat(tasks, has(&_task::getToPlayerGateId, playerGateId));
}

Ref<_task> _user::getDoingPlayerTaskByPlayerHeroId(int playerHeroId) const {
    return firstThat(tasks, [&](const _task& task) { return task.isDoing() && task.hasJoinHero(playerHeroId); });
}

Ref<_task> _user::getExploreTaskByHeroId(int playerHeroId) const {
    return firstThat(tasks, [&](const _task& task) { return task.isExploreTask() && task.hasJoinHero(playerHeroId); });
}

// An unknown task gives a pair of empty Values, so callers need no null check.
std::pair<Value, Value> _user::getExploreRecode(int playerTaskId) const {
    const auto task = getPlayerTask(playerTaskId);
    return task ? task->getRecode() : std::pair<Value, Value>();
}

// Tasks that are over can still be in the list, so they are filtered out here instead of counting
// the list's size.
int _user::getCurrentExploreTaskNumber() const {
    return static_cast<int>(
        allThat(tasks, [](const _task& task) { return task.isExploreTask() && !task.isOver(); }).size());
}

}  // namespace tess
