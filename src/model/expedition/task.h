#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/owner.h"
#include "rules/records/map_records.h"

namespace tess {

class Node;
class Reply;
class _character;
class _gate;
class _path;
struct ExploreRow;

// A party that leaves for a point of the map: to explore, to attack a stage, or to walk home. It gathers heroes, gives
// each a path, and asks the server what they meet on the way.
class _task : public Owner {
public:
    // Binds the heroes that the record names, and restores their paths.
    explicit _task(const TaskRecord& record);

    const TaskType taskType;
    // Until the server has given one, a number made from the clock; for a walk home, the hero's playerHeroId.
    int playerTaskId;
    TaskState state;
    const Vec2 startPoint, toPoint;
    // One for each hero who walks.
    std::vector<Ref<_path>> paths;
    Weak<Node> flagNode;

    int getPlayerTaskId() const { return playerTaskId; }
    // Takes over what the server has made of it.
    void setInfo(int serverId, double startTime);

    // --- Kind and state ---

    bool isExploreTask() const { return taskType == _TASK_TYPE_EXPLORE; }
    bool isAttackTask() const { return taskType == _TASK_TYPE_ATTACK; }
    // By the type of its stage; false without one.
    bool isMonsterAttackTask() const { return aimsAt(_GATETYPE_MONSTERATTACK); }
    bool isEnemyCastleTask() const { return aimsAt(_GATETYPE_ENEMYCASTLE); }
    bool isWorldMonsterTask() const { return aimsAt(_GATETYPE_WORLDMONSTER); }
    bool needUpdateExplore() const { return taskType != _TASK_TYPE_BACKTOWN; }
    std::string getTaskTypeStr() const;

    bool isOver() const { return state == _TASK_STATE_FINISHED || state == _TASK_STATE_NOTFINISHED; }
    bool isDoing() const { return state == _TASK_STATE_DOING; }
    bool isNeedShow() const { return state == _TASK_STATE_NOSTART || isDoing(); }
    bool isAttacking() const { return state == _TASK_STATE_OPEN_ATTACKING; }
    // Its paths stand still while the server is asked what lies ahead.
    bool isPause() const { return isSendingServer_; }
    void setReadyToStart() { state = _TASK_STATE_START; }
    void setAttacking() { state = _TASK_STATE_OPEN_ATTACKING; }

    // --- Where to, and at what price ---

    double getStartPointX() const { return startPoint.x; }
    double getStartPointY() const { return startPoint.y; }
    double getToPointX() const { return toPoint.x; }
    double getToPointY() const { return toPoint.y; }
    double getTaskAngle() const;
    double getTaskDistanse() const { return startPoint.distanceTo(toPoint); }
    // 0 and null without a stage.
    int getToPlayerGateId() const { return toPlayerGateId_; }
    Ref<_gate> targetGate() const;

    // From each hero. None where the tuning parameter is missing, and then no hero has the energy for it.
    std::optional<double> getNeedEnergy() const { return needEnergy_; }
    void costHerosEnergy();
    int getRechargeGold() const;
    // Plants the node at the target, showing the price, until the task ends.
    void setUI(Node& flag);
    void refreshRechargeGold();

    // --- The party ---

    // In the order of their joining. Walk a copy if heroes may leave meanwhile.
    const std::vector<Ref<_character>>& getReadyHeros() const { return readyHeros_; }
    std::vector<Ref<_character>>& getReadyHeros() { return readyHeros_; }
    // False for a hero who has joined already.
    bool setReadyHero(_character& hero);
    bool hasJoinHero(int playerHeroId) const;
    bool canBeAccepted(const _character& hero) const;
    // Releases all but that hero, and empties the list of that one too.
    void removeAllReadyHeroGently(const _character& keptHero);
    int getMinReadyHeroNumber() const;

    // --- The journey ---

    void createPathes();
    void startTask();
    // The hero has entered a farther ring. Nothing is asked while another question is open.
    void updateExplore(int playerHeroId);
    // The hero has arrived. An attack waits for all its heroes; any other task ends with the first.
    void finishTask(int playerHeroId);
    // The hero has lost a fight on the way. The task fails with its last hero.
    void unFinishTask(int playerHeroId);
    // Its heroes leave it or, with `outOfBattle`, come back as from a battle.
    void cancelTask(bool outOfBattle = false);

    // These three give nothing for a hero without a path here.
    Ref<_path> pathOf(int playerHeroId) const;
    std::optional<double> getEndTime(int playerHeroId);
    Ref<const ExploreRow> getCurrentDisByHero(int playerHeroId) const;

    // The drop found and the kind of event met in each ring before this login, at the ring's id - 1.
    void setRecode(Value drops, Value events) { recode_ = {std::move(drops), std::move(events)}; }
    const std::pair<Value, Value>& getRecode() const { return recode_; }

    // --- As the server is told of it: an entry for each hero or path, the texts joined by "|" ---

    std::string getReadyHerosStr() const;
    std::string getPathsTypeStr() const;
    std::string getAttackPathsTypeStr() const;
    std::string getReadyHerosPathPointsStr() const;
    std::string getPathsTotalTime() const;
    // Each maps a ring's id to {seconds, x, y}.
    Value getPathsPointCostTime() const;

private:
    bool aimsAt(GateType type) const;
    void restorePaths(std::string_view heroPaths);
    void serverRecieveUpdateExplore(const Reply& reply, int playerHeroId);
    void removeFlag();

    int toPlayerGateId_;
    double startTime_;
    std::optional<double> needEnergy_;
    std::vector<Ref<_character>> readyHeros_;
    std::pair<Value, Value> recode_;
    bool isSendingServer_ = false;
};

Ref<_task> createTask(const TaskRecord& record);
// One that is still to gather its heroes.
Ref<_task> createTask(TaskType type, Vec2 from, Vec2 to, int toPlayerGateId = 0);

// Gives the player the stage of a gate record that a hero has come upon, and says so on the map.
void addFoundGate(const Value& record, int playerHeroId);
// Where notices float over the map, whether or not that is showing; null in any other scene.
Node* mapNoticePanel();

}  // namespace tess
