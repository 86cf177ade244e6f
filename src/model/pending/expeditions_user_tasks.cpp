#include "model/player/user.h"

// SEAM(expeditions): these need `_task`. Build them in model/player/user_tasks.cpp, where firstThat, allThat and has
// of model/player/lists.h make each a line or two; `taskData_` holds the login's records.
namespace tess {

void _user::intiTask() {}
Ref<_task> _user::addTask(const TaskRecord&, bool) {
    return nullptr;
}
void _user::deleteTask(const _task&) {}
void _user::deleteTaskById(int) {}
void _user::deleteTaskByGateId(int) {}
std::vector<Ref<_task>> _user::getAttackTasks() const {
    return {};
}
Ref<_task> _user::getPlayerTask(int) const {
    return nullptr;
}
Ref<_task> _user::getPlayerTaskByPlayerGateId(int) const {
    return nullptr;
}
Ref<_task> _user::getDoingPlayerTaskByPlayerHeroId(int) const {
    return nullptr;
}
Ref<_task> _user::getExploreTaskByHeroId(int) const {
    return nullptr;
}
std::pair<Value, Value> _user::getExploreRecode(int) const {
    return {};
}
int _user::getCurrentExploreTaskNumber() const {
    return 0;
}

}  // namespace tess
