#pragma once

#include <list>

#include "base/geometry.h"
#include "rules/records/map_records.h"
#include "rules/records/profile_record.h"
#include "rules/records/progress_records.h"
#include "server/call.h"

namespace tess::server {

// What is stored of every role. Each part is in the form that the client reads, so toValue() of it is fit for a reply.
// The lists are linked: a reference stays good while other entries come and go.
struct PlayerState {
    ProfileRecord profile;
    std::list<ResourceRecord> resources;
    std::list<EquipmentRecord> equipments;
    // Those who wait in the tavern too.
    std::list<HeroRecord> heroes;
    std::vector<TeamRecord> teams;

    std::list<GateRecord> gates;
    std::list<EventRecord> events;
    std::list<TaskRecord> tasks;
    std::list<RewardRecord> rewards;
    std::list<ExploreResult> exploreResults;
    std::list<TownMessage> messages;
    std::list<BattleCount> battleCounts;

    // The day that the daily counters belong to, counted from 1970.
    int day = 0;
    std::map<std::string, int> lastIds;
    // See Player::state.
    std::map<std::string, Value> topics;

    TESS_FIELDS(profile, resources, equipments, heroes, teams, gates, events, tasks, rewards, exploreResults, messages,
                battleCounts, day, lastIds, topics)
};

// What a player is to be given, by table ids. It can be read from a column: fromValue<Loot>(row["loot"]).
struct Loot {
    ItemCounts items{};
    std::vector<int> equipment{}, heroes{};
    // Team experience.
    double exp = 0;
    TESS_FIELDS(items, equipment, heroes, exp)
};

// One role for the length of a call, which saves it. Whatever cannot be done refuses the whole call with a fitting
// "Err_" code, so a handler simply says what happens:
//
//     player.pay(kGoldId, price);
//     return toValue(player.addEquipment(equipmentId));
struct Player : PlayerState {
    Player(Call& call, std::string uuid, PlayerState stored);
    Player(const Player&) = delete;

    Call& call() const { return call_; }
    const std::string& uuid() const { return uuid_; }

    // ---- Level

    int level() const;
    // Returns how many levels that gained.
    int addExp(double exp);

    // ---- Items

    int count(int resourceId) const;
    // A count of 0 does nothing; a negative one is a bad request.
    void pay(int resourceId, int64_t count);
    void pay(const ItemCounts& price);
    void give(int resourceId, int64_t count);
    void give(const ItemCounts& items);
    // A lock does not hinder pay(): handlers that sell, melt or trade ask.
    bool isLocked(int resourceId) const;
    void setLocked(int resourceId, bool locked);
    // Gives it all, and returns it as the client credits it. A hero who is already here becomes items.
    Drop grant(const Loot& loot);

    // ---- Equipment

    // A new piece of an Equipments row, its attributes freshly rolled.
    EquipmentRecord& addEquipment(int equipmentId);
    EquipmentRecord& equipment(int playerEquipmentId);
    void removeEquipment(int playerEquipmentId);
    // Returns the id of the piece that the hero took off for it, or 0.
    int wear(EquipmentRecord& piece, const HeroRecord& hero);

    // ---- Heroes; heroes.h tells their levels, jobs and energy

    // A hired hero of a Heros row, at level 1.
    HeroRecord& addHero(int heroId);
    // Any other, under a new id that no hero of any player has.
    HeroRecord& addHero(HeroRecord hero);
    // Only a hired one.
    HeroRecord& hero(int playerHeroId);
    // Hired or not; null when there is none.
    HeroRecord* findHero(int playerHeroId);
    // The hired hero of a Heros row, or null.
    HeroRecord* findHeroOf(int heroId);
    std::vector<HeroRecord*> hiredHeroes();
    // Whether the player's title allows one more.
    bool hasRoomForHero();
    // Leaves its equipment in the bag and its team slots empty.
    void removeHero(int playerHeroId);
    // The four slots of team 1 to 6.
    std::vector<int>& team(int teamIndex);

    // ---- The map. Each `add` gives the new entry its id.

    // A stage of a Gates row: at the point, else where the row says, else somewhere near the town. A raid has no place.
    GateRecord& addGate(int gateId, std::optional<Vec2> point = {});
    GateRecord& gate(int playerGateId);
    // The first stage of a Gates row, or null.
    GateRecord* findGateOf(int gateId);
    // With the events that point at it.
    void removeGate(int playerGateId);
    // Notes a story stage as won.
    void finishGate(const GateRecord& gate);

    // It happens now unless it says when.
    EventRecord& addEvent(EventRecord event);
    // In town.
    EventRecord& addStoryEvent(int storyId);
    EventRecord& event(int playerEventId);
    void removeEvent(int playerEventId);

    TaskRecord& addTask(TaskRecord task);
    TaskRecord& task(int playerTaskId);
    void removeTask(int playerTaskId);

    RewardRecord& addReward(RewardRecord reward);
    RewardRecord& reward(int playerRewardId);
    void removeReward(int playerRewardId);

    // Dates it and puts it on the notice board, from which the oldest fall.
    void addMessage(TownMessage message);

    Vec2 town() const { return {profile.townx, profile.towny}; }
    // A whole-numbered point that far from the town, clear of stages and rewards if there is room.
    Vec2 freeSpot(double nearest, double farthest) { return freeSpotNear(town(), nearest, farthest); }
    // The same round any centre, and no nearer to the town either.
    Vec2 freeSpotNear(Vec2 centre, double nearest, double farthest);

    // ---- Daily limits

    // Today's count for a type of stage; null for a type without a limit.
    BattleCount* battleCount(GateType gateType);
    void requireBattleLeft(GateType gateType);

    // ---- For topics with state of their own (see also topics.h)

    //     struct Well {
    //         static constexpr auto kName = "well";
    //         int64_t lastDrawn = 0;
    //         TESS_FIELDS(lastDrawn)
    //     };
    //     player.state<Well>().lastDrawn = call.now();
    template <class State>
    State& state();
    // 1, 2, 3... for each kind.
    int nextId(const std::string& kind) { return ++lastIds[kind]; }

    // Writes the topics' states back into `topics` and forgets them.
    void closeTopics();

private:
    struct OpenTopic {
        std::shared_ptr<void> state;
        Value (*write)(const void*);
    };

    Call& call_;
    std::string uuid_;
    std::map<std::string, OpenTopic> openTopics_;
};

template <class State>
State& Player::state() {
    OpenTopic& topic = openTopics_[State::kName];
    if (!topic.state) {
        topic = {std::make_shared<State>(fromValue<State>(topics[State::kName])),
                 [](const void* state) { return toValue(*static_cast<const State*>(state)); }};
    }
    return *static_cast<State*>(topic.state.get());
}

}  // namespace tess::server
