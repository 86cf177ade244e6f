// Heroes' stories: starting one, giving it up, and finishing it node by node until the hero joins.
#include "data/numbers.h"
#include "rules/lookups/story_book.h"
#include "rules/rows/item_rows.h"
#include "server/handlers.h"
#include "server/milestones.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// Marks the event of the story under way.
constexpr int kHeroStoryGate = -1;

// Keeps one row for each node that was started, with storying at 1 for the one under way. No more
// than one may be marked, which holds because both callers of runNode stop the running node first.
struct HeroStories {
    static constexpr auto kName = "heroStories";
    std::vector<HeroStoryProgress> reached;
    // Percent donated to unfinished nodes, by their storyId.
    std::map<std::string, double> donated;
    TESS_FIELDS(reached, donated)
};

std::vector<HeroStoryProgress>& reachedNodes(Player& player) {
    return player.state<HeroStories>().reached;
}

// Reading creates the entry: a node with no donation yet gets one of 0. The reference lets the
// caller add to the stored sum directly.
double& donatedTo(Player& player, const HeroStoryRow& node) {
    return player.state<HeroStories>().donated[std::to_string(node.storyId)];
}

// The pointer leads into the reached list, so it mustn't be used after a row has been added or
// erased. Null means that no story is under way.
HeroStoryProgress* runningNode(Player& player) {
    const auto running = std::ranges::find(reachedNodes(player), 1, &HeroStoryProgress::storying);
    return running == reachedNodes(player).end() ? nullptr : &*running;
}

// This is where a story is taken up again: with nodes 1 and 2 finished, a story that was given up
// goes on at node 3. Nothing is returned once all are finished.
std::optional<HeroStoryRow> firstUnfinishedNode(const Player& player, int heroId) {
    for (const HeroStoryRow& node : storyNodesOf(heroId)) {
        if (!player.profile.hasFinishedStory(node.storyId)) return node;
    }
    return std::nullopt;
}

bool isLast(const HeroStoryRow& node) {
    // Relies on a hero's nodes being numbered without gaps, since a missing next number is taken
    // for the end.
    return !findStoryNode(node.heroId, node.nodeId + 1);
}

// Returns the id of the event that went, or 0.
int stopRunningNode(Player& player) {
    // Only the mark is cleared. The row stays, so the node still counts as reached.
    if (HeroStoryProgress* running = runningNode(player)) running->storying = 0;
    const auto event = std::ranges::find(player.events, kHeroStoryGate, &EventRecord::playerGateId);
    if (event == player.events.end()) return 0;
    // The id is copied out first because the iterator no longer leads to the event once it is
    // removed.
    const int playerEventId = event->id;
    player.removeEvent(playerEventId);
    return playerEventId;
}

// Returns the event that plays its story.
Value runNode(Player& player, const HeroStoryRow& node) {
    // Expects that no node is running. It marks this one but doesn't clear any other.
    auto& reached = reachedNodes(player);
    const auto known = std::ranges::find_if(
        reached, [&](const HeroStoryProgress& row) { return row.heroId == node.heroId && row.nodeId == node.nodeId; });
    if (known != reached.end()) {
        // A node reached before is only marked again and keeps the time of its first start. A
        // second row for it would make the client's list wrong.
        known->storying = 1;
    } else {
        reached.push_back({node.heroId, node.nodeId, 1, static_cast<double>(player.call().now())});
    }
    EventRecord& event = player.addStoryEvent(node.storyId);
    // This mark is what stopRunningNode searches for. Without it the event would stay behind when
    // the node is stopped or finished.
    event.playerGateId = kHeroStoryGate;
    event.heroId = node.heroId;
    return toValue(event);
}

Value startStoryHeroTask(Call& call) {
    Player& player = call.player();
    const int heroId = call.integer("heroId");
    const HeroStoryProgress* running = runningNode(player);
    // One story at a time: another hero's blocks this one, while a repeated start for the same
    // hero goes through.
    require(!running || running->heroId == heroId, "Err_Other_Hero_storying");
    const auto node = firstUnfinishedNode(player, heroId);
    // The story ends with the hero joining, so it can't be started for a hero whom the player
    // already has.
    require(node && !player.findHeroOf(heroId), "Err_NoHeroStory");

    // Asked again, as after a lost reply, it starts the same node afresh.
    stopRunningNode(player);
    call.set("storyEvent", runNode(player, *node));
    return toValue(reachedNodes(player));
}

Value stopStoryHeroTask(Call& call) {
    Player& player = call.player();
    const HeroStoryProgress* running = runningNode(player);
    require(running && running->heroId == call.integer("heroId"), "Err_HeroStoryNotRunning");

    // With every node reached and none running the book takes a story for finished, and would never go on with it.
    if (!findStoryNode(running->heroId, running->nodeId + 1)) {
        // The running row itself goes here, and running must not be used after this.
        // stopRunningNode then finds no marked row but still removes the event, which it finds by
        // its own mark.
        std::erase_if(reachedNodes(player), [](const HeroStoryProgress& row) { return row.storying > 0; });
    }
    call.set("playerEventId", stopRunningNode(player));
    return toValue(reachedNodes(player));
}

// The node that the request names, which has to be under way.
HeroStoryRow requestedNode(Call& call) {
    const auto node = findStoryNode(call.integer("heroId"), call.integer("nodeId"));
    const HeroStoryProgress* running = runningNode(call.player());
    require(node && running && running->heroId == node->heroId && running->nodeId == node->nodeId,
            "Err_HeroStoryNotRunning");
    return *node;
}

// Closes the node for the requests that finish one, after they have checked its condition. It
// starts the next node at once, so the player doesn't have to ask for it.
Value finishNode(Player& player, const HeroStoryRow& node) {
    // Has to come before the next node is started. Otherwise two rows would be marked, and the
    // search for the story's event could find the wrong one.
    stopRunningNode(player);
    player.profile.finishStory(node.storyId);
    // The sum is needed only while the node is unfinished. For a node that took no donations this
    // erases nothing.
    player.state<HeroStories>().donated.erase(std::to_string(node.storyId));

    Value data = Value::record();
    if (!isLast(node)) data.set("storyEvent", runNode(player, *findStoryNode(node.heroId, node.nodeId + 1)));
    // No other kind of node could bring these to the client.
    if (node.nodeType == NodeType::StoryOnly) {
        // The hero joins when the last node is finished and is of this kind. The reply carries the
        // one hero granted.
        if (isLast(node)) data.set("newHero", toValue(player.grant({.heroes = {node.heroId}}).heros.at(0)));
        const auto loot = fromValue<Loot>(GetHeroStoryNode(node.heroId, node.storyId)["loot"]);
        // The loot is granted only if the row's needResDrop says so, even when the node lists
        // some.
        if (node.needResDrop != 0) data.set("dropInfo", toValue(player.grant(loot)));
    }
    // Read last, so that the list already shows the next node as running.
    return data.set("storyHerosData", toValue(reachedNodes(player)));
}

Value finshStoryHeroNode(Call& call) {
    const HeroStoryRow node = requestedNode(call);
    require(node.nodeType == NodeType::HandIn, kBadRequest);
    // The node's whole demand is paid before it is finished, and the items come from its row, not
    // from the request.
    for (const auto [rid, num] : node.itemsToHandIn()) call.player().pay(rid, num);
    return finishNode(call.player(), node);
}

Value getDdvancedStoryItemProgress(Call& call) {
    const HeroStoryRow node = requestedNode(call);
    // A donation node answers with the percent given to it alone, without the share of the nodes
    // before it. Other nodes answer with the player's explorations.
    if (node.nodeType == NodeType::Donation) return Value::record({{"progress", donatedTo(call.player(), node)}});
    return Value::record({{"exploreTotal", progressToward(call.player(), Milestone::Explorations)}});
}

Value commitDdvancedStoryItem(Call& call) {
    Player& player = call.player();
    const HeroStoryRow node = requestedNode(call);
    const int rid = call.integer("rid");
    // Checked before the payment, so an item that this node doesn't want is not taken.
    require(node.nodeType == NodeType::Donation && std::ranges::count(node.itemsToDonate(), rid) > 0, kBadRequest);
    player.pay(rid, 1);
    // Adds to the stored sum and keeps a copy of the new total. The copy is needed because
    // finishNode erases the entry.
    const double donated = donatedTo(player, node) += findRowOrBlank<ResourceRow>(rid)->NeedResValue;
    // The goal counts from the start of the story, so the percent of the earlier nodes is added
    // in. With 30 from before, a goal of 60 and items worth 10 each, the third item makes 30 + 30
    // = 60 and finishes the node.
    const bool enough = decimal(GetLastNodePercent(node.heroId, node.nodeId) + donated) >= node.donationGoal();
    // Until the goal is reached the reply is an empty value, and the node goes on running.
    return enough ? finishNode(player, node) : Value();
}

bool meetsCondition(Player& player, const HeroStoryRow& node) {
    // For the three kinds that ask one hero to reach some figure. The row's demand names the hero
    // and the least value, which is itself enough.
    const auto reaches = [&](Milestone milestone) {
        const auto [heroId, least] = node.heroDemand();
        return progressToward(player, milestone, heroId) >= least;
    };
    switch (node.nodeType) {
        // These two have requests of their own that take the items. Letting them through here
        // would finish them for nothing. As refuse doesn't return, the case below isn't run for
        // them.
        case NodeType::HandIn:
        case NodeType::Donation: refuse(kBadRequest);
        case NodeType::OwnHeroes:
            // Each hero on the list has to be there. An empty list asks for nothing and is met.
            return std::ranges::all_of(node.nodeNeedHeroId, [&](int id) { return player.findHeroOf(id) != nullptr; });
        case NodeType::Affection: return reaches(Milestone::Affection);
        case NodeType::HeroLevel: return reaches(Milestone::HeroLevel);
        case NodeType::HeroStar: return reaches(Milestone::HeroStar);
        case NodeType::Explorations:
            return progressToward(player, Milestone::Explorations) >= node.explorationsNeeded();
        // Has no condition beyond being the running node, which requestedNode has already checked.
        case NodeType::StoryOnly: break;
    }
    return true;
}

// Finishes the kinds of node that cost nothing. The condition is tested against the server's
// records, not against what the client says.
Value finishStoryByOnce(Call& call) {
    const HeroStoryRow node = requestedNode(call);
    require(meetsCondition(call.player(), node), "Err_ConditionNotMet");
    return finishNode(call.player(), node);
}

void sendReachedNodes(Player& player, Value& record) {
    // The same list that the story requests answer with, put on the player record as well.
    record.set("pshDB", toValue(reachedNodes(player)));
}

void nameRunningStory(Player& player, Value& card) {
    // The card gets the field only while a story is under way, so a missing storyHeroId means
    // none.
    if (const HeroStoryProgress* running = runningNode(player)) card.set("storyHeroId", running->heroId);
}

const Topic kTopic({.onRecord = sendReachedNodes, .onCard = nameRunningStory});
const Handlers kHandlers("Heros", {{"startStoryHeroTask", startStoryHeroTask},
                                   {"stopStoryHeroTask", stopStoryHeroTask},
                                   {"finshStoryHeroNode", finshStoryHeroNode},
                                   {"getDdvancedStoryItemProgress", getDdvancedStoryItemProgress},
                                   {"commitDdvancedStoryItem", commitDdvancedStoryItem},
                                   {"finishStoryByOnce", finishStoryByOnce}});

}  // namespace
}  // namespace tess::server
