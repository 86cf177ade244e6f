/*
 * Keeps a player's stages, events, tasks, rewards and messages, and finds places for new markers
 * on the map. Stages, events, tasks and rewards are numbered from a counter of their own kind as
 * they are added. Looking one up by that number refuses the call when there is none, while
 * removing an unknown one does nothing.
 */
#include "data/constants/world_map.h"
#include "rules/rows/gate_rows.h"
#include "server/player/owned.h"
#include "server/player/player.h"

namespace tess::server {

namespace {

// In map pixels: where a stage without a place of its own turns up, and the room that a marker needs.
constexpr double kNearestStage = 300, kFarthestStage = 800, kMarkerRoom = 160;
// Bounds the search on a crowded map. When all tries fail, the last spot is used although it is
// not clear.
constexpr int kTriesForFreeSpot = 40;
constexpr size_t kMessagesKept = 50;

Vec2 placeOf(const GateRecord& gate) {
    return {gate.x.value_or(0), gate.y.value_or(0)};
}

// Besides the player's own stages and rewards, this keeps clear of the places in the Gates rows,
// including stages that the player does not have yet.
bool isClear(const Player& player, Vec2 spot) {
    const auto near = [spot](Vec2 marker) { return marker.distanceTo(spot) < kMarkerRoom; };
    const auto reserved = [&](const Ref<const GateRow>& row) { return near({row->x, row->y}); };
    return std::ranges::none_of(player.gates, near, placeOf) && std::ranges::none_of(allRows<GateRow>(), reserved) &&
           std::ranges::none_of(player.rewards, [&](const RewardRecord& lying) {
               return near({lying.x, lying.y});
           });
}

}  // namespace

Vec2 Player::freeSpotNear(Vec2 centre, double nearest, double farthest) {
    Vec2 spot;
    for (int tries = 0; tries < kTriesForFreeSpot; ++tries) {
        // A random angle and distance pick a point in a ring: from a centre at (1000, 1000), angle
        // 0 and distance 300 aim at (1300, 1000).
        const double angle = 2 * kPi * call_.dice().fraction();
        const double distance = nearest + (farthest - nearest) * call_.dice().fraction();
        const Vec2 aim = centre + Vec2{std::cos(angle), std::sin(angle)} * distance;
        spot = {std::round(std::clamp(aim.x, MAP_GO_MINX, MAP_GO_MAXX)),
                std::round(std::clamp(aim.y, MAP_GO_MINY, MAP_GO_MAXY))};
        // Measured on the final point, because clamping to the map's bounds can pull it back
        // towards the town, and the centre may not be the town at all.
        if (spot.distanceTo(town()) >= nearest && isClear(*this, spot)) break;
    }
    return spot;
}

GateRecord& Player::addGate(int gateId, std::optional<Vec2> point) {
    const auto row = findRow<GateRow>(gateId);
    require(row != nullptr, "Err_NoSuchGate");
    // The row's place counts only when both coordinates are above 0.
    if (!point && row->x > 0 && row->y > 0) point = {row->x, row->y};
    // A _GATETYPE_MONSTERATTACK stage that still has no point skips the search and is stored at
    // (0, 0).
    if (!point && row->gateType != _GATETYPE_MONSTERATTACK) point = freeSpot(kNearestStage, kFarthestStage);
    const Vec2 place = point.value_or(Vec2{});
    return gates.emplace_back(GateRecord{.playerGateId = nextId("gate"), .gateId = gateId, .x = place.x, .y = place.y});
}

GateRecord& Player::gate(int playerGateId) {
    return requireById(gates, &GateRecord::playerGateId, playerGateId, "Err_NoSuchGate");
}

GateRecord* Player::findGateOf(int gateId) {
    return findById(gates, &GateRecord::gateId, gateId);
}

void Player::removeGate(int playerGateId) {
    // Without this check, an id of 0 would sweep away every event whose playerGateId is 0.
    if (playerGateId > 0) removeById(events, &EventRecord::playerGateId, playerGateId);
    removeById(gates, &GateRecord::playerGateId, playerGateId);
}

void Player::finishGate(const GateRecord& won) {
    // Winning a stage again adds no second entry, and the place first noted stays.
    if (profile.hasFinishedGate(won.gateId)) return;
    profile.finishedGates += FinishedGate{won.gateId, placeOf(won).x, placeOf(won).y}.text();
}

EventRecord& Player::addEvent(EventRecord happening) {
    happening.id = nextId("event");
    // A time already set is kept, so an event can be added ahead of its hour.
    if (!happening.happenTime) happening.happenTime = call_.now();
    return events.emplace_back(std::move(happening));
}

EventRecord& Player::addStoryEvent(int storyId) {
    return addEvent({.eventId = _EVENT_ID_STORY, .storyId = storyId});
}

EventRecord& Player::event(int playerEventId) {
    return requireById(events, &EventRecord::id, playerEventId, "Err_NoSuchEvent");
}

void Player::removeEvent(int playerEventId) {
    removeById(events, &EventRecord::id, playerEventId);
}

TaskRecord& Player::addTask(TaskRecord journey) {
    journey.playerTaskId = nextId("task");
    if (!journey.startTime) journey.startTime = call_.now();
    return tasks.emplace_back(std::move(journey));
}

TaskRecord& Player::task(int playerTaskId) {
    return requireById(tasks, &TaskRecord::playerTaskId, playerTaskId, "Err_NoSuchTask");
}

void Player::removeTask(int playerTaskId) {
    removeById(tasks, &TaskRecord::playerTaskId, playerTaskId);
}

RewardRecord& Player::addReward(RewardRecord find) {
    find.playerRewardId = nextId("reward");
    return rewards.emplace_back(std::move(find));
}

RewardRecord& Player::reward(int playerRewardId) {
    return requireById(rewards, &RewardRecord::playerRewardId, playerRewardId, "Err_NoSuchReward");
}

void Player::removeReward(int playerRewardId) {
    removeById(rewards, &RewardRecord::playerRewardId, playerRewardId);
}

void Player::addMessage(TownMessage message) {
    message.createTime = static_cast<double>(call_.now());
    messages.push_back(std::move(message));
    // Messages join at the back, so the front is the oldest: the 51st pushes out the first.
    if (messages.size() > kMessagesKept) messages.pop_front();
}

}  // namespace tess::server
