// A task from setting out to its end.
#include "base/random.h"
#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "core/view_base.h"
#include "data/constants/game.h"
#include "data/texts.h"
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "model/expedition/path.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "net/request.h"
#include "rules/travel.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// Bounds the random colour of attacking and homeward paths; an exploring party numbers its paths
// 1, 2, 3 and onward without this limit.
constexpr int kPathColours = 3;

}  // namespace

Node* mapNoticePanel() {
    return NowRunScene ? NowRunScene->root().find("Panel_Map/Panel_Remarks") : nullptr;
}

void addFoundGate(const Value& record, int playerHeroId) {
    const auto gate = User->addGate(record);
    // Without a gate neither the notice nor the event follows.
    if (!gate) return;
    const auto hero = User->getHeroById(playerHeroId);
    ShowNoticeTip(
        mapNoticePanel(), gate->position(),
        gate->isEnemyCastleGate() ? L("found enemy") : L("Msg_Find_Monster_Nest", hero ? hero->getName() : ""),
        {.delay = 3, .hold = 3});
    SendEventDispatcher(EVENT_GET_NEW_GATE, gate->getPlayerGateId());
}

Ref<_path> _task::pathOf(int playerHeroId) const {
    return firstThat(paths, has(&_path::getPlayerHeroId, playerHeroId));
}

// More than a getter: makeEndTime stores a new end time in the path and replaces its ring table.
std::optional<double> _task::getEndTime(int playerHeroId) {
    const auto path = pathOf(playerHeroId);
    return path ? std::optional(path->makeEndTime()) : std::nullopt;
}

Ref<const ExploreRow> _task::getCurrentDisByHero(int playerHeroId) const {
    const auto path = pathOf(playerHeroId);
    return path ? path->getCurrentDis() : nullptr;
}

// Call it once, when the party is complete: it appends to paths, and a hero who joins later gets
// none.
void _task::createPathes() {
    PlayEffect("chargego");
    int place = 0;
    for (const auto& hero : readyHeros_) {
        if (isExploreTask()) {
            // place has not been raised yet: for a target at (120, 80) the first three heroes give
            // 200, 201 and 202, while their colours are 1, 2 and 3.
            const PathType curve = GetRandomPathType(toPoint.x + toPoint.y + place);
            paths.push_back(createPath(hero, startPoint, toPoint, ++place, curve));
        } else if (isAttackTask() || taskType == _TASK_TYPE_BACKTOWN) {
            const int colour = dice().between(1, kPathColours);
            paths.push_back(createPath(hero, startPoint, toPoint, colour, _PATH_TYPE_STRAIGHT_LINE));
        }
    }
}

void _task::startTask() {
    if (isOver()) return;
    for (const auto& hero : readyHeros_) {
        hero->setStartTask(*this, GetHeroTaskStateForTask(taskType));
        if (isExploreTask() || isAttackTask() || taskType == _TASK_TYPE_BACKTOWN) {
            hero->removeAllStates();
            hero->showHide(true, true);
        }
    }
    if (isAttackTask()) {
        // From here on canBeAttacked is false for the stage.
        if (const auto gate = targetGate()) gate->setIsAttacking();
        // The first attacker counts as arrived at once. If no path is then unfinished, which also
        // holds when there are no paths, the heroes are set to wait for the battle.
        if (!readyHeros_.empty()) finishTask(readyHeros_.front()->getPlayerHeroId());
    }
    // Set last, so it also replaces the _TASK_STATE_READYTOATTACK that finishTask may have set.
    state = _TASK_STATE_DOING;
}

void _task::updateExplore(int playerHeroId) {
    // isPause reports this same flag, which is what makes the paths wait. A second call meanwhile
    // is dropped, not queued.
    if (std::exchange(isSendingServer_, true)) return;
    const auto path = pathOf(playerHeroId);
    const Vec2 point = path ? path->getCurrentPoint() : Vec2{};
    SendServerMsg({"Tasks",
                   "updateExplore",
                   {{"playerTaskId", playerTaskId}, {"playerHeroId", playerHeroId}, {"x", point.x}, {"y", point.y}}},
                  guard([this, playerHeroId, user = weak(User)](const Reply& reply) {
                      // Cleared before anything is checked, so that a failed reply also lets the
                      // paths go on. The reply is used only if the player is still the one who
                      // asked.
                      isSendingServer_ = false;
                      if (User && user == User.get()) serverRecieveUpdateExplore(reply, playerHeroId);
                  }));
}

void _task::serverRecieveUpdateExplore(const Reply& reply, int playerHeroId) {
    if (!reply.succeeded() || reply.data().absent()) return;
    const auto path = pathOf(playerHeroId);
    Value info =
        Value::record({{"playerHeroId", playerHeroId}, {"currentPointIndex", path ? path->getCurrentPointIndex() : 1}});
    for (const Value& happening : reply.data().items()) {
        // Each happening has its own code, so a failed one is skipped and the others still count.
        // One may carry both an event and a gate.
        if (happening["code"].text() != Server_Code_Success) continue;
        if (const Value record = happening["peDB"]; record.present()) {
            // With several events in one reply, the last record is the one that stays in info.
            info.set("data", record);
            if (const auto event = User->addEvent(record)) SendEventDispatcher(EVENT_PUT_EVENT, {}, event);
        }
        if (happening.has("pgDB")) addFoundGate(happening["pgDB"], playerHeroId);
    }
    // Posted even when nothing was met.
    SendEventDispatcher(EVENT_REFRESH_POINT_INFO, info);
}

void _task::finishTask(int playerHeroId) {
    // Heroes and listeners called below may let go of the task; the pin keeps it alive to the last
    // line.
    const auto pinned = pin(this);
    for (const auto& path : paths) {
        // In an attack only the arriving hero's path ends. Otherwise the first arrival ends them
        // all, except that failed paths stay failed.
        if (!isAttackTask() || path->getPlayerHeroId() == playerHeroId) path->stopRunPath(_PATH_STATE_FINISHED);
    }
    if (!isAttackTask()) {
        state = _TASK_STATE_FINISHED;
        if (const auto hero = User->getHeroById(playerHeroId)) hero->setFinishTask(*this);
    } else if (std::ranges::all_of(paths, &_path::isFinished)) {
        // With three attackers on their paths, the first two arrivals leave the state alone and
        // the third sets it.
        state = _TASK_STATE_READYTOATTACK;
        for (const auto& hero : readyHeros_) hero->setTaskState(_HERO_TASK_WAITING_BATTLE);
    }
    if (taskType == _TASK_TYPE_BACKTOWN) SendEventDispatcher(EVENT_BACK_TOWN, playerHeroId);
    removeFlag();
}

void _task::unFinishTask(int playerHeroId) {
    const auto pinned = pin(this);
    const auto path = pathOf(playerHeroId);
    if (!path) return;
    // Posted while the icon is still on the map, since stopRunPath takes it away.
    SendEventDispatcher(EVENT_PATH_FAILED, playerHeroId);
    path->stopRunPath(_PATH_STATE_UN_FINISHED);
    // The other heroes walk on. One finished path is enough to keep the task from failing here.
    if (!std::ranges::all_of(paths, &_path::isFailed)) return;
    state = _TASK_STATE_NOTFINISHED;
    if (isExploreTask()) SendEventDispatcher(EVENT_TASKFAILED, playerTaskId);
    removeFlag();
}

void _task::cancelTask(bool outOfBattle) {
    // Walks a copy, because heroes may drop out of readyHeros_ as they are released. The state
    // changes only afterwards, so they still see the old one.
    for (const auto& hero : std::vector(readyHeros_)) outOfBattle ? hero->setOutBattle() : hero->setCancelTask(*this);
    state = _TASK_STATE_NOTFINISHED;
    removeFlag();
}

}  // namespace tess
