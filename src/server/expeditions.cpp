/*
 * Runs a hero's journey to a point on the map, ring by ring, and settles what is found on the way.
 * startExpedition checks and charges for it and stores an Expedition in the player's Travels
 * beside a task; enterRing and finishExpedition move it on, and pickUp collects rewards from the
 * map. playOut makes the same steps by the clock, at login or when the hero is wanted again. Both
 * ends, defeat and arrival, go through turnForHome, which erases the Expedition, so a pointer or
 * reference to it must not be used after a step that may end it.
 */
#include "server/expeditions.h"

#include "data/constants/items.h"
#include "rules/distances.h"
#include "rules/lookups/progress.h"
#include "rules/rows/figure_rows.h"
#include "rules/travel.h"
#include "server/happenings.h"
#include "server/milestones.h"
#include "server/player/heroes.h"
#include "server/player/owned.h"
#include "server/player/topics.h"
#include "server/ring_finds.h"

namespace tess::server {
namespace {

// No hero's speed comes near this, whatever it wears.
constexpr double kFastestHero = 15;
// A ring's time is that of the point after its first, and the two clocks agree only roughly.
constexpr double kSecondsOfSlack = 6;
// The way home is not reported. It is given twice the time of the way out, and this much for a client that lags.
constexpr double kSecondsToLinger = 600;
// How far from where it was seen a stage lies.
constexpr double kStageNearest = 180, kStageFarthest = 300;
constexpr int kExploredMessage = 11, kAmbushMessage = 12;

// A hero has at most one entry in each list: heroAtHome bars a second expedition, and turnForHome
// removes the older walk before it adds the new one.
struct Travels {
    static constexpr auto kName = "travels";

    struct WalkHome {
        int playerHeroId = 0;
        double x = 0, y = 0;
        // After this the hero is surely home, and picks up nothing more.
        double latestEnd = 0;
        TESS_FIELDS(playerHeroId, x, y, latestEnd)
    };

    // A list keeps its elements in place, so a pointer from expeditionOf outlives additions and
    // the removal of other heroes' expeditions.
    std::list<Expedition> expeditions;
    // From where each hero last turned for home.
    std::list<WalkHome> walksHome;
    // Picked up on the way home, or carried by a hero who was beaten. The client credits only chests, so this waits
    // for the next one, or for the next login.
    Loot satchel;
    TESS_FIELDS(expeditions, walksHome, satchel)
};

// Items of one resourceId are merged into one count, while equipment is appended piece by piece.
// Adding 2 of an item to a loot that has 3 of it leaves one entry of 5; an item that is new starts
// from 0.
void addTo(Loot& loot, const Loot& more) {
    for (const ItemCount items : more.items) {
        ItemCount* same = findById(loot.items, &ItemCount::resourceId, items.resourceId);
        (same ? *same : loot.items.emplace_back(items.resourceId, 0)).num += items.num;
    }
    loot.equipment.insert(loot.equipment.end(), more.equipment.begin(), more.equipment.end());
}

// The target is kept only on the task, so it has to be read before turnForHome removes that.
Vec2 targetOf(Player& player, const Expedition& expedition) {
    const TaskRecord& task = player.task(expedition.playerTaskId);
    return {task.tx, task.ty};
}

int ringAt(const Player& player, Vec2 point) {
    return GetMapDistanceLevel(getMapDistance(player.town(), point));
}

// The text repeats ringReached, so it has to be written again whenever that changes. Hero 7 on
// path type 1 who has reached ring 2 gives "7*1*2*" and then the way points.
void writeHeroPaths(Player& player, const Expedition& expedition) {
    player.task(expedition.playerTaskId).heroPaths =
        fmt::format("{}*{}*{}*{}", expedition.playerHeroId, static_cast<int>(expedition.pathType),
                    expedition.ringReached, expedition.pointsText);
}

// --- Rewards that lie on the map ---

bool isInformation(const RewardRecord& reward) {
    return reward.rewardType == RewardTypeInformation;
}

// Information holds nothing itself: its worth is the eventId, which takeRewards deals with. A
// reward without a resourceId brings its whole drop list; otherwise tType tells whether the id is
// one piece of equipment or an item that comes `num` times.
Loot contentsOf(const RewardRecord& reward) {
    constexpr int kEquipment = 2;
    if (isInformation(reward)) return {};
    if (reward.resourceId <= 0) return {.items = reward.drop};
    if (reward.tType == kEquipment) return {.equipment = {reward.resourceId}};
    return {.items = {{reward.resourceId, reward.num}}};
}

// Takes every reward that `reaches` accepts, for an expedition or else for the satchel.
Loot takeRewards(Player& player, Expedition* expedition, const std::function<bool(const RewardRecord&)>& reaches) {
    Loot found;
    // Goes through a copy, because removeReward changes the player's list during the loop.
    for (const RewardRecord& reward : std::list(player.rewards)) {
        if (reward.rewardType == RewardTypeFree || !reaches(reward)) continue;
        addTo(found, contentsOf(reward));
        // Only the highest eventId is kept when several pieces of information are taken.
        // finishExpedition turns it into a stage or a treasure.
        if (isInformation(reward) && expedition) expedition->promised = std::max(expedition->promised, reward.eventId);
        // A treasure that is passed on the way home is dug up there and then.
        if (isInformation(reward) && !expedition && reward.eventId > 0)
            addTo(found, rollTreasure(player, ringAt(player, {reward.x, reward.y})));
        player.removeReward(reward.playerRewardId);
    }
    // `found` is both stored and returned: the stored part is paid later, and the returned one
    // only tells the caller what was taken.
    addTo(expedition ? expedition->carried : player.state<Travels>().satchel, found);
    return found;
}

bool liesBy(std::span<const Vec2> points, const RewardRecord& reward) {
    return std::ranges::any_of(points, [&](Vec2 point) {
        return inDistance(point, {reward.x, reward.y}, MAP_DISTANCE_GETMAPREWARD);
    });
}

// Only the client knows the wavering line home, so this allows for any.
bool liesOnWayHome(Vec2 from, Vec2 town, Vec2 place) {
    constexpr double kLongestDetour = 1.25;
    // The places that pass form an ellipse around the two ends. With 100 between them, the way by
    // the place may be 125 long, plus twice the reach within which a reward is picked up.
    return from.distanceTo(place) + place.distanceTo(town) <=
           kLongestDetour * from.distanceTo(town) + 2 * MAP_DISTANCE_GETMAPREWARD;
}

// --- What is met ---

Value encounter(Player& player, const Expedition& expedition, EventId kind, Vec2 point, const ItemCounts& gained) {
    Value happening = toValue(Happening{.peDB = {.id = player.nextId("event"),
                                                 .eventId = kind,
                                                 .mapX = point.x,
                                                 .mapY = point.y,
                                                 .playerHeroId = expedition.playerHeroId},
                                        .isShowInList = "FALSE"});
    // record later copies this dropReward into the task, so it has to be on the event by then.
    if (!gained.empty()) happening.at("peDB").set("dropReward", toValue(Drop{.dropResources = gained}));
    return happening;
}

// Absent when the player has all the stages of that kind that there may be.
Value sighting(Player& player, EventId kind, Vec2 point) {
    return toValue(makeHappen(player, kind, player.freeSpotNear(point, kStageNearest, kStageFarthest)));
}

// The client reads the two records as lists by ring, so a ring without news gets a filler.
void record(TaskRecord& task, int ring, const Value& event) {
    // The entry of a ring sits at place ring - 1. With empty records and ring 3, the loop fills
    // places 1 and 2, and the event then overwrites place 2; dropsRecode keeps its false there
    // unless the event has a dropReward.
    for (int place = task.eventRecode.size() + 1; place < ring; ++place) {
        task.eventRecode.set(place, 0);
        task.dropsRecode.set(place, false);
    }
    task.eventRecode.set(ring - 1, event["eventId"].integer());
    if (event.has("dropReward")) task.dropsRecode.set(ring - 1, event["dropReward"]);
}

// --- Ends ---

// `expedition` is gone afterwards.
void turnForHome(Player& player, const Expedition& expedition, Vec2 from, int messageId, const Drop& reward) {
    // Copied, because the id is still needed after the removal below has destroyed `expedition`.
    const int playerHeroId = expedition.playerHeroId;
    // A way out of 300 seconds gives 2 * 300 + 600, so the hero may pick things up for 1200
    // seconds from now.
    const double latestEnd = static_cast<double>(player.call().now()) + 2 * expedition.totalTime + kSecondsToLinger;
    TownMessage message{
        .eventMessageId = messageId, .point = fmt::format("({:.0f}, {:.0f})", from.x, from.y), .reward = reward};
    // If the hero no longer exists, the message goes out without a name and the journey is closed
    // all the same.
    if (HeroRecord* hero = player.findHero(playerHeroId)) {
        hero->taskState = _HERO_TASK_NONE;
        // Only the client knows in which language to name a hero of the table.
        message.heroName = hero->heroName.value_or(fmt::format("#{}", hero->heroId));
    }
    player.addMessage(message);
    player.removeTask(expedition.playerTaskId);
    Travels& travels = player.state<Travels>();
    removeById(travels.expeditions, &Expedition::playerHeroId, playerHeroId);
    removeById(travels.walksHome, &Travels::WalkHome::playerHeroId, playerHeroId);
    travels.walksHome.push_back({playerHeroId, from.x, from.y, latestEnd});
}

Drop emptySatchel(Player& player) {
    // The satchel is emptied before grant runs, so its contents cannot be paid twice.
    return player.grant(std::exchange(player.state<Travels>().satchel, {}));
}

double secondsOut(Player& player, const Expedition& expedition) {
    // A task without a start time counts from 0, which makes its journey look long finished.
    return static_cast<double>(player.call().now()) - player.task(expedition.playerTaskId).startTime.value_or(0);
}

// Walks a hero as far as the clock has come. An expedition that ends leaves its result for the next login to show.
void playOut(Player& player, int playerHeroId) {
    // A copy, since enterRing and finishExpedition may erase the record while its plan is still
    // being read. The hero must have an expedition, as the pointer is not checked.
    const Expedition plan = *expeditionOf(player, playerHeroId);
    const double elapsed = secondsOut(player, plan);
    const Vec2 target = targetOf(player, plan);
    const std::vector<Vec2> points = readWayPoints(plan.pointsText);
    // Gathers by the path up to `end`, which is itself left out. Information beside the path stays
    // on the map here; finishExpedition takes only what lies at the target itself.
    const auto gatherUpTo = [&](auto end) {
        takeRewards(player, expeditionOf(player, playerHeroId), [&](const RewardRecord& reward) {
            return !isInformation(reward) && liesBy({points.begin(), end}, reward);
        });
    };
    ExploreResult result{.ptaskId = plan.playerTaskId,
                         .pheroId = playerHeroId,
                         .isFinish = true,
                         .tx = target.x,
                         .ty = target.y,
                         .maxDisLv = ringAt(player, target),
                         .totoalTime = std::ceil(plan.totalTime)};

    for (const Expedition::RingTime& entry : plan.rings) {
        // Skips the rings that were already entered, whose events must not be rolled twice, and
        // those that the clock has not come to.
        if (entry.ring <= plan.ringReached || entry.seconds > elapsed) continue;
        // Comes before enterRing, so a hero who is beaten in this ring has already gathered what
        // lay on the way to it.
        gatherUpTo(std::ranges::find(points, Vec2{entry.x, entry.y}));
        enterRing(player, *expeditionOf(player, playerHeroId), entry);
        // The expedition is gone only if the hero was beaten in this ring. The result then stops
        // here, and the satchel, into which enterRing put what the hero carried, is paid out.
        if (expeditionOf(player, playerHeroId)) continue;
        result.nowDisLv = entry.ring;
        result.nowDis = {entry.seconds, entry.x, entry.y};
        result.drops = emptySatchel(player);
        return player.exploreResults.push_back(result);
    }
    // The hero is still walking: the rings entered so far are kept, and the next call goes on from
    // there.
    if (elapsed < plan.totalTime) return;
    gatherUpTo(points.end());
    result.drops = finishExpedition(player, *expeditionOf(player, playerHeroId)).chest;
    player.exploreResults.push_back(result);
}

void catchUp(Player& player) {
    Travels& travels = player.state<Travels>();
    // Goes through a copy, because playOut erases the expeditions that have ended.
    for (const Expedition& expedition : std::list(travels.expeditions)) playOut(player, expedition.playerHeroId);
    emptySatchel(player);
    // From now on pickUp refuses these heroes until they set out again, so no reward is taken on a
    // way home from before the login.
    travels.walksHome.clear();
}

const Topic kTopic({.onLogin = catchUp, .onRecord = [](Player& player, Value&) { player.exploreResults.clear(); }});

// --- Setting out ---

void requireAllowed(Player& player, Vec2 target) {
    // A reward at exactly the target marks it, which lifts both the least distance from town and
    // the ring limit of the player's level.
    const bool marked = std::ranges::any_of(player.rewards, [&](const RewardRecord& reward) {
        return Vec2{reward.x, reward.y} == target;
    });
    const int ring = ringAt(player, target);
    require(IsInGoodMapGoPoint(target) && ring > 0, kBadRequest);
    require(marked || getMapDistance(player.town(), target) >= systemPar("RangeOfNoClick"), kBadRequest);
    require(marked || ring <= GetTitle(player.level())["maxExploreLv"].integer(), "Err_TooFar");

    // An expedition whose time is up no longer takes a place, even if its end has not been settled
    // yet.
    const auto walking = std::ranges::count_if(player.state<Travels>().expeditions, [&](const Expedition& other) {
        return !hasWalked(player, other, other.totalTime);
    });
    require(walking < GetTitle(player.level() - 1)["maxExporeNum"].integer(1), "Err_ExploreLimit");
}

void requireLeadsTo(std::span<const Vec2> points, Vec2 town, Vec2 target) {
    constexpr double kLongestStep = 6 * PATH_POINT_DISTANCE;
    // Starting from the town makes the first point lie near it as well. Without points, the target
    // itself has to be within one step of the town.
    Vec2 last = town;
    for (const Vec2 point : points) {
        require(inMapDistance(std::exchange(last, point), point, kLongestStep), kBadRequest);
        // No point may be farther from town than the target plus one step, so a path cannot wander
        // through rings beyond its goal.
        require(inMapDistance(town, point, town.distanceTo(target) + kLongestStep), kBadRequest);
    }
    require(inMapDistance(last, target, kLongestStep), kBadRequest);
}

// The hero's speed is the client's to know, so the journey is timed for the fastest and stretched to what it says.
std::vector<Expedition::RingTime> timeRings(const Player& player, const HeroRecord& hero, std::span<const Vec2> points,
                                            double totalTime) {
    // Scales the fastest times to the claimed total. If the fastest hero needs 100 seconds and
    // enters a ring after 40, a claim of 250 puts that ring at 100 seconds; a claim below 100 is
    // refused.
    const JourneyTimes fastest = timeWayPoints(points, player.town(), 0, [&](int ring) {
        const RingPace pace = GetBaseSpeedAndTopPassLv(ring, player.level());
        return GetMapSpeed(pace.baseSpeed, pace.topPassLv, kFastestHero, levelOf(hero));
    });
    require(totalTime >= fastest.seconds, kBadRequest);
    std::vector<Expedition::RingTime> rings;
    for (const auto& [ring, entry] : fastest.rings) {
        // A journey that takes no time would divide by zero, so its rings are all entered at 0.
        const double share = fastest.seconds > 0 ? entry.seconds / fastest.seconds : 0;
        rings.push_back({ring, share * totalTime, entry.point.x, entry.point.y});
    }
    return rings;
}

}  // namespace

// Null when the hero is not out. Ask again after any step that may end the journey.
Expedition* expeditionOf(Player& player, int playerHeroId) {
    return findById(player.state<Travels>().expeditions, &Expedition::playerHeroId, playerHeroId);
}

bool hasWalked(Player& player, const Expedition& expedition, double seconds) {
    constexpr double kShareOfSlack = 0.1;
    // For 100 seconds it is enough that 84 have passed, as 84 + 6 reaches 90.
    return secondsOut(player, expedition) + kSecondsOfSlack >= seconds * (1 - kShareOfSlack);
}

HeroRecord& heroAtHome(Player& player, int playerHeroId) {
    // Settles a journey that is over by the clock but was never reported, so that it does not hold
    // the hero back. One still under way survives this and is refused below.
    if (expeditionOf(player, playerHeroId)) playOut(player, playerHeroId);
    require(!expeditionOf(player, playerHeroId), "Err_HeroAway");
    return player.hero(playerHeroId);
}

TaskRecord& startExpedition(Player& player, int playerHeroId, Vec2 target, PathType type, std::span<const Vec2> points,
                            double totalTime) {
    HeroRecord& hero = heroAtHome(player, playerHeroId);
    requireAllowed(player, target);
    requireLeadsTo(points, player.town(), target);
    // timeRings can still refuse after this payment; nothing is lost then, because a refusal
    // undoes the whole request.
    player.pay(kGoldId, GetCostGold(target, player.town()));
    spendEnergy(hero, systemPar("DepleteEnergy_Explore"));
    hero.taskState = _HERO_TASK_EXPLORING;

    TaskRecord& task = player.addTask({.taskType = _TASK_TYPE_EXPLORE,
                                       .state = _TASK_STATE_DOING,
                                       .fx = player.town().x,
                                       .fy = player.town().y,
                                       .tx = target.x,
                                       .ty = target.y});
    // The task is added first, because the expedition refers to it by its id, as writeHeroPaths
    // does in turn.
    const Expedition expedition{.playerTaskId = task.playerTaskId,
                                .playerHeroId = playerHeroId,
                                .pathType = type,
                                .pointsText = wayPointsText(points),
                                .totalTime = totalTime,
                                .rings = timeRings(player, hero, points, totalTime)};
    player.state<Travels>().expeditions.push_back(expedition);
    writeHeroPaths(player, expedition);
    return task;
}

// `expedition` is gone afterwards if the hero was beaten, so callers have to look it up again
// before they use it. A ring in which nothing happens gives an empty list.
Value enterRing(Player& player, Expedition& expedition, Expedition::RingTime entry) {
    expedition.ringReached = entry.ring;
    writeHeroPaths(player, expedition);
    const Vec2 point{entry.x, entry.y};
    const std::optional<EventId> kind = rollRingEvent(player, entry.ring);

    Value happening;
    bool beaten = false;
    if (kind == _EVENT_ID_GET_RESOUCE) {
        const ItemCounts found = rollFind(player, entry.ring);
        // Finds are only carried for now and are paid at the journey's end, whereas the spoils of
        // a won fight go to the player at once.
        addTo(expedition.carried, {.items = found});
        happening = encounter(player, expedition, *kind, point, found);
    } else if (kind == _EVENT_ID_EXPLORE_BATTLE) {
        beaten = !winsFight(player, player.hero(expedition.playerHeroId), entry.ring);
        const ItemCounts spoils = beaten ? ItemCounts() : rollSpoils(player, entry.ring);
        player.give(spoils);
        happening = encounter(player, expedition, *kind, point, spoils);
    } else if (kind) {
        happening = sighting(player, *kind, point);
    }

    // Has to come before turnForHome, which removes the task that this writes to.
    record(player.task(expedition.playerTaskId), entry.ring, happening["peDB"]);
    if (beaten) {
        // Moves the load to the satchel before the expedition that holds it is erased; defeat
        // costs the rest of the journey but not what was gathered.
        addTo(player.state<Travels>().satchel, expedition.carried);
        turnForHome(player, expedition, point, kAmbushMessage, {});
    }
    return happening.present() ? Value::list({happening}) : Value::list();
}

Arrival finishExpedition(Player& player, Expedition& expedition) {
    countExploration(player);
    const Vec2 target = targetOf(player, expedition);
    const int ring = ringAt(player, target);
    // A path stops short of its target, sometimes by more than a hero's reach.
    takeRewards(player, &expedition, [&](const RewardRecord& reward) { return Vec2{reward.x, reward.y} == target; });

    Arrival arrival{.happenings = Value::list(), .chest = {}};
    // Stays 0 when no information was taken, and then neither a stage nor a treasure follows.
    const auto promised = static_cast<EventId>(expedition.promised);
    if (promised == _EVENT_ID_FIND_GATE || promised == _EVENT_ID_FIND_ENEMY) {
        if (const Value stage = sighting(player, promised, target); stage.present()) {
            // The client takes no notices from an arrival.
            player.removeEvent(stage["peDB"]["id"].integer());
            arrival.happenings.push(stage);
        }
    }
    // Everything goes through the satchel, so the chest also holds what was still waiting there
    // from earlier journeys.
    Loot& satchel = player.state<Travels>().satchel;
    addTo(satchel, expedition.carried);
    addTo(satchel, rollJourneysEnd(player, ring));
    // Pays for a promise that put no stage on the map, be it of another kind or because sighting
    // had none to give.
    if (promised > 0 && arrival.happenings.empty()) addTo(satchel, rollTreasure(player, ring));
    arrival.chest = emptySatchel(player);
    // Comes last, as it erases `expedition`.
    turnForHome(player, expedition, target, kExploredMessage, arrival.chest);
    return arrival;
}

Loot pickUp(Player& player, int playerHeroId, const std::vector<int>& playerRewardIds) {
    Expedition* expedition = expeditionOf(player, playerHeroId);
    const auto* walk = findById(player.state<Travels>().walksHome, &Travels::WalkHome::playerHeroId, playerHeroId);
    require(expedition || walk, "Err_NoSuchTask");
    // A hero who is surely home gets an empty loot rather than a refusal. `walk` is not null here,
    // since the check above wants one of the two.
    if (!expedition && static_cast<double>(player.call().now()) > walk->latestEnd) return {};
    const std::vector<Vec2> points = readWayPoints(expedition ? expedition->pointsText : "");
    return takeRewards(player, expedition, [&](const RewardRecord& reward) {
        // The ids sent by the client only narrow the choice: a reward must also lie by the path,
        // or near enough to the way home.
        if (std::ranges::count(playerRewardIds, reward.playerRewardId) == 0) return false;
        return expedition ? liesBy(points, reward)
                          : liesOnWayHome({walk->x, walk->y}, player.town(), {reward.x, reward.y});
    });
}

}  // namespace tess::server
