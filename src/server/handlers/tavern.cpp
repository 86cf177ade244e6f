// Calling and hiring heroes, and those who come to the tavern by themselves.
#include "rules/tavern.h"

#include <algorithm>

#include "data/literal.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "rules/rows/figure_rows.h"
#include "server/handlers.h"
#include "server/happenings.h"
#include "server/player/heroes.h"
#include "server/player/player.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// Travellers pass by a tavern that has so many guests already.
constexpr int kCrowd = 2;

// Holds what decides the next calls. Callhero spends a free call if there is one, takes payment
// for the rest, and lets answerCall draw the heroes, the booked ones first. Drawn heroes and
// visitors alike are seated among the player's heroes in a waiting state, and Hire turns such a
// guest into a hired hero. Guests therefore have no list of their own, and guestsOf counts them
// out of player.heroes.
struct Tavern {
    static constexpr auto kName = "tavern";
    // Starts at 0, far enough back for a new role's daily call to be due.
    int64_t lastDailyCall = 0;
    // Since the last free call that was earned by them.
    int paidCalls = 0;
    // The Heros ids of those who answer the next calls, 0 for a random hero; after them it is chance.
    std::vector<int> booked;
    TESS_FIELDS(lastDailyCall, paidCalls, booked)

    bool dailyCallIsDue(int64_t now) const { return now >= lastDailyCall + kFreeCallSeconds; }
    // With 10 calls needed and 7 paid, 3 are left. A big call can overshoot, and 12 paid still
    // gives 0 and not -2.
    int callsToEarnOne() const { return std::max(0, toInt(systemPar("CallsForFreeCall")) - paidCalls); }
};

template <class Entry>
std::vector<Entry> listParameter(std::string_view id) {
    // A missing parameter is read as "{}", which gives an empty list.
    return fromValue<std::vector<Entry>>(StrToTable(GetSystemParVar(id).value_or("{}")));
}

// --- Who comes ---

// Some named hero of that quality, or 0. Those of the story come only by it.
int drawOfQuality(std::string_view quality, Random& dice) {
    std::vector<int> ids;
    for (const auto& row : allRows<HeroRow>()) {
        if (row->quality == quality && row->cType != _CTYPE_STORY) ids.push_back(row->heroId);
    }
    // The callers pass the 0 on, and seat() makes a random hero of it.
    return ids.empty() ? 0 : dice.pick(ids);
}

// A booked answer is used up in order and throws no dice here; chance begins when the list is
// empty.
int drawHeroId(Player& player) {
    if (auto& booked = player.state<Tavern>().booked; !booked.empty()) {
        const int heroId = booked.front();
        booked.erase(booked.begin());
        return heroId;
    }
    Random& dice = player.call().dice();
    // The chances are percentages taken off the roll in turn. With 2 for SSR and 10 for SR, a roll
    // of 7.5 falls to 5.5 and then to -4.5, which means SR.
    double roll = 100 * dice.fraction();
    for (const std::string quality : {"SSR", "SR", "R", "N"}) {
        roll -= systemPar("CallChance" + quality);
        if (roll < 0) return drawOfQuality(quality, dice);
    }
    // What the four chances leave of 100 goes to random heroes.
    return 0;
}

// It has the element and the first skill of some named hero of its job.
void takeAfterMaster(HeroRecord& hero, Random& dice) {
    std::vector<Ref<const HeroRow>> masters;
    for (const auto& row : allRows<HeroRow>()) {
        // Rows without skills are left out, as front() below needs at least one.
        if (row->jobId == hero.jobId && !row->skills.empty()) masters.push_back(row);
    }
    // With nobody to learn from, the hero keeps the element and skills it came with.
    if (masters.empty()) return;
    const HeroRow& master = *dice.pick(masters);
    hero.etype = master.eType;
    hero.skills = {{.skillId = master.skills.front()}};
}

HeroRecord randomHero(Random& dice) {
    // A woman's picture number is moved up by 6, so men have 1 to 6 and women 7 to 12.
    constexpr int kHeadsOfEachSex = 6, kFaces = 4;
    constexpr double kSpread = 0.15;
    const JobRow& job = *dice.pick(allRows<JobRow>());
    const auto type = findJobType(job.jobType);
    const bool female = dice.between(0, 1) == 1;
    const auto names = listParameter<std::string>(female ? "RandomHeroNamesFemale" : "RandomHeroNamesMale");
    // Rounds to a whole number within 15 percent of the usual one: 20 becomes something from 17 to
    // 23.
    const auto about = [&](double usual) { return std::round(usual * (1 + kSpread * (2 * dice.fraction() - 1))); };
    // Braced initialisers run in order, so the dice are thrown field by field; moving a field
    // changes what the same throws produce.
    HeroRecord hero{.energy = kFullEnergy,
                    .loyalvalues = systemPar("GracesFromHire"),
                    .heroName = dice.pick(names),
                    .sex = std::string(female ? _Sex_Female : _Sex_Male),
                    .jobId = job.id,
                    .headImg = dice.between(1, kHeadsOfEachSex) + (female ? kHeadsOfEachSex : 0),
                    .wordTypeId = female ? type->fmaleWordTypeId : type->maleWordTypeId,
                    .faceId = dice.between(1, kFaces),
                    .strProp = about(type->attributes.str),
                    .agiProp = about(type->attributes.agi),
                    .intProp = about(type->attributes.int_)};
    // Needs the jobId set above to find the masters.
    takeAfterMaster(hero, dice);
    return hero;
}

int guestsOf(const Player& player) {
    return static_cast<int>(player.heroes.size() - std::ranges::count_if(player.heroes, isHired));
}

// Hired, or waiting to be.
bool isHere(const Player& player, int heroId) {
    // Random heroes have the id 0 and never count as here, so several can be guests at once.
    return heroId > 0 && std::ranges::count(player.heroes, heroId, &HeroRecord::heroId) > 0;
}

HeroRecord& seat(Player& player, int heroId) {
    const int64_t now = player.call().now();
    HeroRecord guest = heroId > 0 ? newHero(heroId, now) : randomHero(player.call().dice());
    // This state marks the hero as a guest until Hire clears it.
    guest.taskState = _HERO_TASK_WAITING_TO_HIRE;
    guest.taskStartTime = now;
    return player.addHero(std::move(guest));
}

// --- Calls ---

Value callHeroShowInfo(Call& call) {
    const Tavern& tavern = call.player().state<Tavern>();
    const bool isDue = tavern.dailyCallIsDue(call.now());
    // To the client, no time gone means that the daily call is there to be had.
    const int sinceDaily = isDue ? 0 : std::max(1, static_cast<int>(call.now() - tavern.lastDailyCall));
    // Tells how things stand and spends nothing.
    return Value::record({{"delNum", tavern.callsToEarnOne()},
                          {"delTime", sinceDaily},
                          {"isFree", isDue || tavern.callsToEarnOne() == 0}});
}

// Whether one of these heroes comes free: by the daily call, or by an earned one, which only a single call spends.
bool spendFreeCall(Tavern& tavern, int count, int64_t now) {
    // The daily call goes first, so an earned one is kept for later when both are there. It also
    // makes one hero of a big call free.
    if (tavern.dailyCallIsDue(now)) {
        tavern.lastDailyCall = now;
        return true;
    }
    if (count != 1 || tavern.callsToEarnOne() > 0) return false;
    // Starts from 0 again; calls paid beyond the number needed are not carried over.
    tavern.paidCalls = 0;
    return true;
}

Value answerCall(Player& player) {
    const int heroId = drawHeroId(player);
    // A hero who is hired or already waiting is not seated twice; the player gets its parting gift
    // in its place.
    if (!isHere(player, heroId)) return toValue(seat(player, heroId));
    const ItemCounts refund = partingGiftOf(heroId);
    player.give(refund);
    // The id 0 tells that no guest was added, while heroId still names who was drawn.
    return Value::record({{"id", 0}, {"heroId", heroId}, {"resAry", toValue(refund)}});
}

Value Callhero(Call& call) {
    Player& player = call.player();
    const int count = call.integer("callNum");
    require(count == 1 || count == kBigCall, kBadRequest);
    // Room is needed for the whole call, though some answers may turn into gifts: with 12 guests
    // and 20 places, a call of 10 is refused.
    require(guestsOf(player) + count <= systemPar("PotHouseMaxHeroNumber"), "Err_PotHouseHeroFull");
    // Free calls count towards this limit too.
    player.profile.callHeroLimit += count;
    require(player.profile.callHeroLimit <= systemPar("getHeroNumLimit"), "Err_CallLimit");

    Tavern& tavern = player.state<Tavern>();
    const bool isFree = spendFreeCall(tavern, count, call.now());
    // A call of 10 with the daily one due pays for 9.
    const int paid = isFree ? count - 1 : count;
    player.pay(kCoinId, paid * callPrice());
    // Added after spendFreeCall, which may have set the count to 0, and without the free call.
    tavern.paidCalls += paid;

    Value called = Value::list();
    // Seated one after another, so a hero drawn twice in the same call comes once as a guest and
    // then as a gift.
    for (int i = 0; i < count; ++i) called.push(answerCall(player));
    call.set("pcDB", called);
    return Value::record(
        {{"totalPartyPrice", paid * callPrice()}, {"isFree", isFree}, {"delNum", tavern.callsToEarnOne()}});
}

void Hire(Call& call) {
    Player& player = call.player();
    HeroRecord* hero = player.findHero(call.integer("playerHeroId"));
    require(hero && !isHired(*hero), "Err_NoSuchGuest");
    // A chest or a story may have brought the same hero meanwhile.
    require(!player.findHeroOf(hero->heroId), "Err_HeroAlreadyHired");
    require(player.hasRoomForHero(), "Err_PlayerHeroFull");
    player.pay(kGoldId, hireFee(hero->heroId, levelOf(*hero), hero->star));
    // The record stays where it is in player.heroes; this change of state is the whole move from
    // guest to hero.
    hero->taskState = _HERO_TASK_NONE;
}

// --- Visitors ---

std::optional<Happening> visit(Player& player, EventId kind, int heroId) {
    // The id 0 passes the second test, so for a random visitor the crowd alone decides.
    if (guestsOf(player) >= kCrowd || isHere(player, heroId)) return std::nullopt;
    const HeroRecord& guest = seat(player, heroId);
    return Happening{.peDB = player.addEvent({.eventId = kind, .playerHeroId = guest.id}), .pcDB = guest};
}

std::optional<Happening> meetHero(Player& player, std::optional<Vec2>) {
    return visit(player, _EVENT_ID_MEET_HERO, 0);
}

std::optional<Happening> meetFamousHero(Player& player, std::optional<Vec2>) {
    Random& dice = player.call().dice();
    // One time in four an SR hero, otherwise an R one. If that quality has nobody to offer, the 0
    // brings a random hero under the same event.
    return visit(player, _EVENT_ID_MEET_SUPER_HERO, drawOfQuality(dice.between(1, 4) == 1 ? "SR" : "R", dice));
}

void bookFirstCalls(Player& player) {
    // Fills the list that drawHeroId empties from the front, so a new role's first calls follow
    // the order of the parameter.
    player.state<Tavern>().booked = listParameter<int>("FirstCalledHeroes");
}

const Handlers kHandlers("Heros", {{"callHeroShowInfo", callHeroShowInfo}, {"Callhero", Callhero}, {"Hire", Hire}});
const HappeningKind kKinds[] = {{_EVENT_ID_MEET_HERO, meetHero}, {_EVENT_ID_MEET_SUPER_HERO, meetFamousHero}};
const Topic kTavernTopic({.onNewRole = bookFirstCalls});

}  // namespace
}  // namespace tess::server
