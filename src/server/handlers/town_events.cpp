// The two polls of the world map, and confirming an event.
#include "data/constants/items.h"
#include "data/literal.h"
#include "data/tables.h"
#include "rules/rows/event_row.h"
#include "server/handlers.h"
#include "server/happenings.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

constexpr int kLastGuideStep = 10;
// The column has five slots, and the story may need one.
constexpr size_t kMostWaitingEvents = 4;
// The client's clock is ours only to within a reply's delay.
constexpr double kClockSlack = 2;

// One entry of the parameter "MapRewardFinds".
struct Find {
    int resourceId = 0, num = 1, level = 1;
    TESS_FIELDS(resourceId, num, level)
};

// Whether the cool-down has passed; if so it starts anew.
bool comesRound(Player& player, double& lastTime, std::string_view coolDown) {
    // The two seconds of slack let a poll through slightly early. With a cool-down of 60 and a
    // last time of 1000, a poll at 1058 is still refused, since 58 + 2 is not above 60, and one at
    // 1059 passes. A refused poll leaves `lastTime` alone, so polling often does not push the next
    // turn back.
    const auto now = static_cast<double>(player.call().now());
    if (now - lastTime + kClockSlack <= systemPar(coolDown)) return false;
    lastTime = now;
    return true;
}

// Both polls ask this after `comesRound`, so the cool-down starts anew for a learner too, who
// simply gets nothing from that turn.
bool isLearning(const Player& player) {
    return systemPar("ShowGuide") > 0 && player.profile.guideStep < kLastGuideStep;
}

// Each row puts its id in the draw `townLots` times, so a row with 3 lots beside one with 1 comes
// up three times in four, and a row with none stays out. Without any lots the dice are not asked
// to pick from an empty list.
std::optional<Happening> rollTownEvent(Player& player) {
    std::vector<EventId> lots;
    for (const auto& row : allRows<EventRow>())
        lots.insert(lots.end(), row->townLots, static_cast<EventId>(row->eventId));
    return lots.empty() ? std::nullopt : makeHappen(player, player.call().dice().pick(lots));
}

Value happenTownEvent(Call& call) {
    Player& player = call.player();
    Value happenings = Value::list({});
    // The full column is tested before the cool-down, which therefore is not used up: once an
    // event is confirmed, the next poll may bring a new one at once. A code is set instead of
    // refusing, so that messages and announcements still go out.
    if (player.events.size() >= kMostWaitingEvents) {
        call.set("code", "HappenEvent_NumOverflow");
    } else if (comesRound(player, player.profile.lastTownEventTime, "EventCdTime") && !isLearning(player)) {
        if (const auto happening = rollTownEvent(player)) happenings.push(toValue(*happening));
    }
    // Listeners may add to this reply; the world boss, for one, sets its stage here.
    Topic::tell(&Topic::Hooks::onTownPoll, player);
    call.set("pemessDB", toValue(player.messages));
    postHostAnnouncements(call);
    call.set("globalN", takeAnnouncements(player));
    return happenings;
}

void confirmTownEvent(Call& call) {
    Player& player = call.player();
    const auto event = std::ranges::find(player.events, call.integer("playerEventId"), &EventRecord::id);
    require(event != player.events.end(), "PlayerEventIdNotExit");
    // The event of a hero's story lasts as long as that story.
    require(event->playerGateId >= 0, kBadRequest);
    // Copied before the erase, which invalidates `event`. The listeners then get the event while
    // the player's list no longer holds it.
    const EventRecord confirmed = *event;
    player.events.erase(event);
    Topic::tell(&Topic::Hooks::onEventConfirmed, player, confirmed);
}

void dropSomethingOnTheMap(Player& player) {
    const auto lying = std::ranges::count(player.rewards, std::string(RewardTypeMap), &RewardRecord::rewardType);
    auto finds = fromValue<std::vector<Find>>(StrToTable(GetSystemParVar("MapRewardFinds").value_or("{}")));
    std::erase_if(finds, [&](const Find& find) { return find.level > player.level(); });
    // The cool-down has already started anew in `refreshRewards`, so a full map or a level too low
    // for any find costs the player this turn. The test for empty also guards the pick below.
    if (finds.empty() || lying >= systemPar("MapRewardMost")) return;
    const Find& find = player.call().dice().pick(finds);
    const Vec2 place = player.freeSpot(systemPar("MapRewardNearest"), systemPar("MapRewardFarthest"));
    player.addReward(
        {.rewardType = RewardTypeMap, .x = place.x, .y = place.y, .resourceId = find.resourceId, .num = find.num});
}

Value refreshRewards(Call& call) {
    Player& player = call.player();
    if (comesRound(player, player.profile.lastMapRewardTime, "MineCDTime") && !isLearning(player))
        dropSomethingOnTheMap(player);
    call.set("prwDB", toValue(player.rewards));
    // The well gathers its gifts on this topic and puts them in the same reply, which is why the
    // returned record can be empty.
    Topic::tell(&Topic::Hooks::onRewardPoll, player);
    return Value::record();
}

const Handlers kHandlers("Events", {{"happenTownEvent", happenTownEvent},
                                    {"confirmTownEvent", confirmTownEvent},
                                    {"refreshRewards", refreshRewards}});

}  // namespace
}  // namespace tess::server
