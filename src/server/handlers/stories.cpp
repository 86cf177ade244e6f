// The story line: what a story gives when it begins, and what it opens when it is finished.
#include "data/constants/game.h"
#include "rules/rows/gate_rows.h"
#include "rules/rows/story_act_row.h"
#include "rules/rows/story_row.h"
#include "server/handlers.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// The columns of Storys that only the server reads.
struct SequelRow {
    ItemCounts gift;
    std::optional<Loot> loot;
    int openGateId = 0;
    std::vector<int> opensStoryIds;
    TESS_ROW(SequelRow, "Storys", gift, loot, openGateId, opensStoryIds)
};

struct Stories {
    static constexpr auto kName = "stories";
    // Confirmed, and not finished yet.
    std::set<int> begun;
    // Those whose choice has won its affection.
    std::set<int> chosenIn;
    TESS_FIELDS(begun, chosenIn)
};

bool isHeroStory(int storyId) {
    return findRowOrBlank<StoryRow>(storyId)->storyType == _STORY_TYPE_HERO;
}

bool hasEventOf(const Player& player, int storyId) {
    return std::ranges::any_of(player.events, [=](const EventRecord& event) { return event.storyId == storyId; });
}

void beginStory(Player& player, const EventRecord& event) {
    const int storyId = event.storyId.value_or(0);
    if (event.eventId != _EVENT_ID_STORY || storyId <= 0 || isHeroStory(storyId)) return;
    if (player.profile.hasFinishedStory(storyId) || !player.state<Stories>().begun.insert(storyId).second) return;
    const Literal<ItemCounts> gift = findRowOrBlank<SequelRow>(storyId)->gift;
    player.give(gift);
    if (!gift.empty()) player.call().set("drop", Value::record({{"getResources", toValue(gift)}}));
}

// The device that began a story resumes it by itself, but it may be another that logs in.
void offerUnfinishedStories(Player& player) {
    for (const int storyId : player.state<Stories>().begun) {
        if (!hasEventOf(player, storyId)) player.addStoryEvent(storyId);
    }
}

// The report of a win story may arrive after that of the win.
bool belongsToStageReached(Player& player, int storyId) {
    return std::ranges::any_of(allRows<GateRow>(), [&](const Ref<const GateRow>& gate) {
        return (gate->startStoryId == storyId || gate->storyId == storyId || gate->winStoryId == storyId) &&
               (player.findGateOf(gate->gateid) || player.profile.hasFinishedGate(gate->gateid));
    });
}

// A hero's story is never reported, so its choice comes with the next story that is. What no choice offers is ignored,
// since refusing it would hold up the story line.
void winAffection(Player& player, int storyId, int playerHeroId, double points) {
    HeroRecord* hero = player.findHero(playerHeroId);
    if (!hero) return;
    for (const Value& row : rowsWhere("Story_acts", "act", _MIND_STORY_CHOOSE)) {
        const auto choice = fromValue<StoryActRow>(row);
        const bool offered = choice.heroId == hero->heroId &&
                             (choice.storyId == storyId || isHeroStory(choice.storyId)) &&
                             std::ranges::count(answersOf(choice), points, &StoryAnswer::value) > 0;
        if (!offered || !player.state<Stories>().chosenIn.insert(choice.storyId).second) continue;
        hero->loyalvalues += points;
        return;
    }
}

Value openSequel(Player& player, const SequelRow& sequel) {
    Value data = Value::record();
    if (const int gateId = sequel.openGateId; !player.profile.hasFinishedGate(gateId) && !player.findGateOf(gateId)) {
        data.set("pgDB", toValue(player.addGate(gateId)));
    }
    for (const int next : sequel.opensStoryIds) {
        if (player.profile.hasFinishedStory(next) || hasEventOf(player, next)) continue;
        data.at("peDB").push(toValue(player.addStoryEvent(next)));
    }
    if (sequel.loot) data.set("drop", toValue(player.grant(*sequel.loot)));
    return data;
}

Value finishStory(Call& call) {
    Player& player = call.player();
    const int storyId = call.integer("storyId");
    require(storyId > 0 && !isHeroStory(storyId), EmptyDB);
    if (player.profile.hasFinishedStory(storyId)) return Value::record();
    require(player.state<Stories>().begun.erase(storyId) > 0 || belongsToStageReached(player, storyId), EmptyDB);

    player.profile.finishStory(storyId);
    player.events.remove_if([=](const EventRecord& event) { return event.storyId == storyId; });
    winAffection(player, storyId, call["targetPlayerHeroId"].integer(), call["addLoyalvalues"].number());
    return openSequel(player, *findRowOrBlank<SequelRow>(storyId));
}

const Topic kTopic({.onLogin = offerUnfinishedStories, .onEventConfirmed = beginStory});
const Handlers kHandlers("Events", {{"finishStory", finishStory}});

}  // namespace
}  // namespace tess::server
