#pragma once

#include "data/constants/expeditions.h"
#include "rules/records/stage_content.h"

// What lies and happens on a player's world map, as the server keeps and sends it. Times are seconds on its clock.
namespace tess {

// A stage that a player has found: a row of `pgDB`. What it leaves out comes from its Gates row.
struct GateRecord {
    int playerGateId = 0;
    int gateId = 0;
    GateState state = _GATE_STATE_NEW;
    std::optional<int> star{};
    std::optional<double> x{}, y{};
    // The opponent of an enemy castle, or the leader of a world boss's team.
    std::optional<std::string> tpUUID{}, tpName{};
    std::optional<Literal<std::vector<StageUnit>>> monsters{};
    std::optional<Literal<std::vector<UnitDrop>>> monsterDrop{};
    std::optional<Literal<ItemCounts>> mineDrop{}, specialMonsterDrop{};
    TESS_FIELDS(playerGateId, gateId, state, star, x, y, tpUUID, tpName, monsters, monsterDrop, mineDrop,
                specialMonsterDrop)
};

// A happening: a row of `peDB`.
struct EventRecord {
    // The playerEventId.
    int id = 0;
    // Its kind, an Events row.
    EventId eventId = _EVENT_ID_BATTLE;
    double mapX = 0, mapY = 0;
    std::optional<int> playerHeroId{};
    std::optional<double> happenTime{};
    // 0 for no stage, and below 0 for the event of a hero story under way.
    int playerGateId = 0;
    std::optional<Literal<ItemCounts>> dropResources{};
    std::optional<int> storyId{}, heroId{};
    TESS_FIELDS(id, eventId, mapX, mapY, playerHeroId, happenTime, playerGateId, dropResources, storyId, heroId)
};

// An expedition or an attack: a row of `ptDB`.
struct TaskRecord {
    int playerTaskId = 0;
    TaskType taskType{};
    TaskState state = _TASK_STATE_NOSTART;
    // From where to where.
    double fx = 0, fy = 0, tx = 0, ty = 0;
    // For each hero "playerHeroId*pathType*ring*points", joined by "|".
    std::string heroPaths{};
    int toPlayerGateId = 0;
    std::optional<double> startTime{};
    // The drop found and the kind of event met in each ring, at the ring's id - 1.
    Value dropsRecode{}, eventRecode{};
    TESS_FIELDS(playerTaskId, taskType, state, fx, fy, tx, ty, heroPaths, toPlayerGateId, startTime, dropsRecode,
                eventRecode)
};

// Something lying on the map: a row of `prwDB`.
struct RewardRecord {
    int playerRewardId = 0;
    // RewardTypeFree, RewardTypeMap or RewardTypeInformation.
    std::string rewardType{};
    double x = 0, y = 0;
    int resourceId = 0, num = 0;
    // 2 when `resourceId` is an Equipments id.
    int tType = 0;
    Literal<ItemCounts> drop{};
    std::optional<std::string> information{};
    // Above 0 when it opens an explore offer.
    int eventId = 0;
    TESS_FIELDS(playerRewardId, rewardType, x, y, resourceId, num, tType, drop, information, eventId)
};

// A story stage that has been won, and where it stood.
struct FinishedGate {
    int gateId = 0;
    double x = 0, y = 0;
    TESS_FIELDS(gateId, x, y)

    // Its item in `finishedGates`: "|7*300*420".
    std::string text() const;
};

}  // namespace tess
