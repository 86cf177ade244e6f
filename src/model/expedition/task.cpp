// What a task is, who is in it, and how it is written down.
#include "model/expedition/task.h"

#include "core/clock.h"
#include "data/numbers.h"
#include "data/strings.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/expedition/path.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "rules/distances.h"
#include "rules/travel.h"

namespace tess {
namespace {

// Taken off the clock to make a provisional playerTaskId: at 1445000500 the id is 500. setInfo
// later puts the server's id in its place.
constexpr double kLocalIdEpoch = 1445000000;

// Both coordinates must be positive, or both are dropped: (120, 0) becomes the origin.
Vec2 pointOrOrigin(double x, double y) {
    return x > 0 && y > 0 ? Vec2{x, y} : Vec2{};
}

// Calls the field, a member function or a lambda, on each entry and keeps the list's order: ids 7
// and 12 give "7|12", and an empty list gives an empty text.
template <class T, class Field>
std::string joined(const std::vector<Ref<T>>& list, Field field) {
    std::vector<std::string> texts;
    for (const Ref<T>& entry : list) texts.push_back(Value(std::invoke(field, *entry)).text());
    return fmt::format("{}", fmt::join(texts, "|"));
}

}  // namespace

Ref<_task> createTask(const TaskRecord& record) {
    return make<_task>(record);
}

Ref<_task> createTask(TaskType type, Vec2 from, Vec2 to, int toPlayerGateId) {
    return createTask(
        {.taskType = type, .fx = from.x, .fy = from.y, .tx = to.x, .ty = to.y, .toPlayerGateId = toPlayerGateId});
}

_task::_task(const TaskRecord& record)
    : taskType(record.taskType),
      playerTaskId(record.playerTaskId > 0 ? record.playerTaskId : toInt(GetFixedClientTime() - kLocalIdEpoch)),
      state(record.state),
      startPoint(pointOrOrigin(record.fx, record.fy)),
      toPoint(pointOrOrigin(record.tx, record.ty)),
      toPlayerGateId_(record.toPlayerGateId),
      startTime_(record.startTime.value_or(GetFixedClientTime())) {
    // Needs toPoint and playerTaskId, which are set by now. needEnergy_ is still empty while the
    // heroes are bound here.
    restorePaths(record.heroPaths);
    // An attack whose stage the player does not have falls back to the monster nest parameter; a
    // walk home uses the exploring one.
    const auto gate = isAttackTask() ? targetGate() : nullptr;
    needEnergy_ = GetSystemPar(!isAttackTask() ? "DepleteEnergy_Explore"
                               : gate          ? gate->needEnergyParameter()
                                               : "DepleteEnergy_MonsterNest");
}

// An entry reads hero*type*ring*points, so "7*2*3*" followed by the points restores hero 7 with
// path type 2 in ring 3. The points must contain neither "|" nor "*", or they would be split as
// well.
void _task::restorePaths(std::string_view heroPaths) {
    int colour = 0;
    for (const std::string& entry : Split(heroPaths, "|")) {
        // Counted before the checks, so a skipped entry still uses up its colour: if the second of
        // three is dropped, the others keep 1 and 3.
        ++colour;
        const auto fields = Split(entry, "*");
        if (fields.size() != 4) continue;
        const auto heroId = parseNumber(fields[0]), type = parseNumber(fields[1]), ring = parseNumber(fields[2]);
        const auto hero = heroId && type && ring ? User->getHeroById(toInt(*heroId)) : nullptr;
        if (!hero) continue;
        hero->setPrepareTask(*this);
        setReadyHero(*hero);
        const auto& path = paths.emplace_back(
            createPath(hero, User->townPoint(), toPoint, colour, static_cast<PathType>(toInt(*type)), fields[3]));
        // The record names a ring and not a point, so the hero resumes at the first point in that
        // ring or beyond, measured from the town, where the path starts.
        path->setCurrentPointByDisLevel(toInt(*ring));
        path->setTaskId(playerTaskId);
    }
}

void _task::setInfo(int serverId, double startTime) {
    playerTaskId = serverId;
    startTime_ = startTime;
}

std::string _task::getTaskTypeStr() const {
    return L(isAttackTask() ? "Txt_Task_Type_Attack" : "Txt_Task_Type_Explore");
}

// --- Where to, and at what price ---

double _task::getTaskAngle() const {
    return getAngle(startPoint, toPoint);
}

// Looked up anew at each call, so the result can become null during the task's life, and callers
// test for it.
Ref<_gate> _task::targetGate() const {
    return toPlayerGateId_ > 0 ? User->getGateById(toPlayerGateId_) : nullptr;
}

bool _task::aimsAt(GateType type) const {
    const auto gate = targetGate();
    return gate && gate->getGateType() == type;
}

void _task::costHerosEnergy() {
    // A missing parameter is charged as 0.
    for (const auto& hero : readyHeros_) hero->costEnergy(needEnergy_.value_or(0));
}

// Exploring and walking home are priced by the way between the target and the town, an attack by
// its stage, or 0 when the player does not have that stage.
int _task::getRechargeGold() const {
    if (!isAttackTask()) return GetCostGold(toPoint, User->townPoint());
    const auto gate = targetGate();
    return gate ? gate->getRechargeGold() : 0;
}

void _task::setUI(Node& flag) {
    // Must be set before the refresh, which looks for the price label under this node.
    flagNode = &flag;
    flag.setPosition(toPoint);
    refreshRechargeGold();
}

void _task::refreshRechargeGold() {
    Text* price = flagNode ? flagNode->find<Text>("Image_Bg/Text_CostGold") : nullptr;
    if (price) price->setText(std::to_string(getRechargeGold()));
}

void _task::removeFlag() {
    if (flagNode) flagNode->removeFromParent();
    // Emptied so that a second call, or a later price refresh, finds no flag and does nothing.
    flagNode.reset();
}

// --- The party ---

bool _task::setReadyHero(_character& hero) {
    // Compares the heroes themselves, whereas hasJoinHero goes by playerHeroId.
    if (std::ranges::count(readyHeros_, pin(hero)) > 0) return false;
    readyHeros_.push_back(pin(hero));
    return true;
}

bool _task::hasJoinHero(int playerHeroId) const {
    return firstThat(readyHeros_, has(&_character::getPlayerHeroId, playerHeroId)) != nullptr;
}

bool _task::canBeAccepted(const _character& hero) const {
    return state == _TASK_STATE_NOSTART && std::ranges::count(readyHeros_, pin(hero)) == 0;
}

void _task::removeAllReadyHeroGently(const _character& keptHero) {
    const int keptId = keptHero.getPlayerHeroId();
    // The member list is emptied before the first hero is told, so setCancelTask may change
    // readyHeros_ without disturbing this loop, which walks the old list.
    for (const auto& hero : std::exchange(readyHeros_, {})) {
        if (hero->getPlayerHeroId() != keptId) hero->setCancelTask(*this);
    }
}

int _task::getMinReadyHeroNumber() const {
    if (isExploreTask()) return toInt(systemPar("MinExploreHeroNumber"));
    return isAttackTask() ? toInt(systemPar("MinAttackTaskHeroNumber")) : 1;
}

// --- As the server is told of it ---

std::string _task::getReadyHerosStr() const {
    // createPathes walks the same list, so the nth id belongs to the nth path in the texts below,
    // as long as the party does not change in between.
    return joined(readyHeros_, &_character::getPlayerHeroId);
}

std::string _task::getPathsTypeStr() const {
    return joined(paths, &_path::getPathType);
}

std::string _task::getAttackPathsTypeStr() const {
    // Goes by heroes and not by paths, so it works before createPathes too, which also gives
    // attackers straight lines.
    return joined(readyHeros_, [](const _character&) { return _PATH_TYPE_STRAIGHT_LINE; });
}

std::string _task::getReadyHerosPathPointsStr() const {
    return joined(paths, &_path::getPointsStr);
}

std::string _task::getPathsTotalTime() const {
    // The time for the whole way, fixed when each path was made, not what is left of it.
    return joined(paths, &_path::getTotalTime);
}

// One table for each path: ring 2 with 40 seconds and the point (120, 80) becomes "2": [40, 120,
// 80]. The figures come from the path's latest getLeftTime, so read them before makeEndTime if the
// whole way is wanted.
Value _task::getPathsPointCostTime() const {
    Value tables = Value::list();
    for (const auto& path : paths) {
        Value table = Value::record();
        for (const auto& [ring, entry] : path->getPointCostTime())
            table.set(std::to_string(ring), Value::list({entry.seconds, entry.point.x, entry.point.y}));
        tables.push(table);
    }
    return tables;
}

}  // namespace tess
