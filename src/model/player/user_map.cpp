/*
 * Tracks what lies on the player's map: stages, events and rewards, each in a list searched from
 * the front. Removals look the object up first and erase that result, so an unknown id changes
 * nothing. Events are kept in order of happening time, while stages and rewards stay in the order
 * they were added. Finished stages are kept as text in the profile and become gate objects only on
 * request.
 */
#include "core/events.h"
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "model/player/lists.h"
#include "model/player/reward.h"
#include "model/player/user.h"

namespace tess {

// ---- Stages

Ref<_gate> _user::addGate(const Value& record) {
    const auto gate = createGate(record);
    // Null must stay out of the list, as getLastChapterId and the lookups use its entries
    // unchecked.
    if (gate) gates_.push_back(gate);
    return gate;
}

void _user::deleteGate(int playerGateId) {
    std::erase(gates_, getGateById(playerGateId));
}

Ref<_gate> _user::getGateById(int playerGateId) const {
    return firstThat(gates_, has(&_gate::getPlayerGateId, playerGateId));
}

Ref<_gate> _user::getGateByPoint(Vec2 point) const {
    return firstThat(gates_, has(&_gate::position, point));
}

void _user::setMineDropPicked(int playerGateId) {
    if (const auto gate = getGateById(playerGateId)) gate->setMineDropPicked();
}

bool _user::hasWorldBossGate() const {
    return firstThat(gates_, &_gate::isWorldMonsterGate) != nullptr;
}

// The highest chapter among story events and story gates. An event in chapter 2 and a gate in
// chapter 4 give 4; with neither, the result is 1.
int _user::getLastChapterId() const {
    int last = 1;
    for (const auto& event : events_) {
        if (event->story()) last = std::max(last, event->story()->chapterId);
    }
    for (const auto& gate : allThat(gates_, &_gate::isStoryGate)) last = std::max(last, gate->getStoryChapterId());
    return last;
}

void _user::addFinishGate(int gateId, double x, double y) {
    profile_.finishedGates += FinishedGate{gateId, x, y}.text();
    SendEventDispatcher(EVENT_REFRESH_FINISHED_GATES);
}

// Builds new gates on each call and leaves them out of gates_, so getGateById and deleteGate do
// not know them.
std::vector<Ref<_gate>> _user::getFinishGates() const {
    std::vector<Ref<_gate>> marks;
    for (const FinishedGate& finished : profile_.finishedGateList()) {
        if (const auto mark = createGate(toValue(finished))) marks.push_back(mark);
    }
    return marks;
}

// ---- Events

Ref<_event> _user::addEvent(const Value& record) {
    auto happening = fromValue<EventRecord>(record);
    if (happening.id <= 0 || happening.eventId <= 0) return nullptr;
    // Only a text value at the top level is left as first read; otherwise the drops are taken from
    // the nested reward.
    if (!record["dropResources"].isText()) readValue(record["dropReward"]["dropResources"], happening.dropResources);

    const auto event = createEvent(happening);
    // Events of these two kinds are handed to the caller but not stored, so getEvent will not find
    // them.
    if (happening.eventId != _EVENT_ID_GET_RESOUCE && happening.eventId != _EVENT_ID_EXPLORE_BATTLE) {
        events_.push_back(event);
        sortEvents();
    }
    return event;
}

void _user::removeEvent(int playerEventId) {
    std::erase(events_, getEvent(playerEventId));
    sortEvents();
}

// A negative gate id picks out the event, and only the first such event is removed.
void _user::removeStoryHeroEvent() {
    const auto running = firstThat(events_, [](const _event& event) { return event.getPlayerGateId() < 0; });
    if (!running) return;
    std::erase(events_, running);
    // The local Ref keeps the event alive after the erase, so its id can still be read here.
    SendEventDispatcher(REMOVE_EVENT_NODE, running->getPlayerEventId());
}

// The id breaks ties in time: events at 50 with id 7, 50 with id 3 and 40 with id 9 come out as 9,
// 3, 7.
void _user::sortEvents() {
    std::ranges::stable_sort(events_, {}, [](const Ref<_event>& event) {
        return std::pair(event->getHappenTime(), event->getPlayerEventId());
    });
}

// Sorts again on reading, which also covers a happening time changed through a shared Ref since
// the last insert. The reference follows later changes to the list.
const std::vector<Ref<_event>>& _user::getEvents() {
    sortEvents();
    return events_;
}

Ref<_event> _user::getEvent(int playerEventId) const {
    return firstThat(events_, has(&_event::getPlayerEventId, playerEventId));
}

// An empty optional means no event belongs to the gate, so no id has to double as "none".
std::optional<int> _user::getPlayerEventIdByPlayerGateId(int playerGateId) const {
    const auto event = firstThat(events_, has(&_event::getPlayerGateId, playerGateId));
    return event ? std::optional(event->getPlayerEventId()) : std::nullopt;
}

// ---- Rewards

void _user::resetRewards(const std::vector<RewardRecord>& rows) {
    rewards_.clear();
    for (const RewardRecord& row : rows) addReward(row);
}

// Appends without looking for an equal id; getRewardById then returns the earliest one.
Ref<_reward> _user::addReward(const RewardRecord& row) {
    return rewards_.emplace_back(createReward(row));
}

void _user::removeReward(int playerRewardId) {
    std::erase(rewards_, getRewardById(playerRewardId));
}

Ref<_reward> _user::getRewardById(int playerRewardId) const {
    return firstThat(rewards_, has(&_reward::getPlayerRewardId, playerRewardId));
}

Ref<_reward> _user::getRewardByXY(double x, double y) const {
    return firstThat(rewards_, has(&_reward::position, Vec2{x, y}));
}

std::string _user::getRewardItemInfo(int playerRewardId) const {
    const auto reward = getRewardById(playerRewardId);
    return reward ? reward->getRewardItemInfo() : "";
}

std::vector<Ref<_reward>> _user::getTypeRewards(std::string_view rewardType) const {
    return allThat(rewards_, has(&_reward::rewardType, rewardType));
}

std::vector<ExploreResult> _user::getFinishExploreReward() const {
    // Filters a copy, so unfinished results stay in exploreDrop_.
    std::vector<ExploreResult> finished = exploreDrop_;
    std::erase_if(finished, [](const ExploreResult& result) { return !result.isFinish; });
    return finished;
}

// Goes by the task id alone, whatever isFinish says, and removes the first match.
void _user::deleteNotFinishExploreReward(int ptaskId) {
    const auto result = std::ranges::find(exploreDrop_, ptaskId, &ExploreResult::ptaskId);
    if (result != exploreDrop_.end()) exploreDrop_.erase(result);
}

}  // namespace tess
