// The waitress's meals, experience for idle time, and battles bought at the notice board.
#include <algorithm>

#include "rules/rows/event_row.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/gate_rows.h"
#include "rules/rows/town_rows.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

constexpr size_t kSeats = 4;

void heroEat(Call& call) {
    Player& player = call.player();
    // The set drops duplicates and the zeros of empty seats go next, so a list of 5, 5, 0, 7 makes
    // two diners and nobody is fed twice in one meal.
    auto diners = fromValue<std::set<int>>(call.table("playerHeroIdList"));
    diners.erase(0);
    require(!diners.empty() && diners.size() <= kSeats, kBadRequest);
    // The cool-down and the daily number belong to the player, not to the heroes: a meal for four
    // counts the same as a meal for one.
    require(call.now() >= player.profile.lastEatTime + systemPar("EatCD"), "Err_Hero_Eat_CD");
    require(player.profile.todayEatNumber < systemPar("DailyEatNumber"), "Err_NoMealsLeft");

    for (const int id : diners) addEnergy(player.hero(id), systemPar("EatingAddEnergy"));
    player.profile.lastEatTime = call.now();
    ++player.profile.todayEatNumber;
}

// The first row that matches both numbers is taken. Without a match the request is refused here,
// so the caller need not test for null.
Ref<const OnHookRow> chosenOption(Call& call) {
    for (const auto& row : allRows<OnHookRow>()) {
        if (row->onHookType == call.integer("onHookType") && row->onHookTypeId == call.integer("onHookTypeId"))
            return row;
    }
    refuse(kBadRequest);
}

// The affection that a named hero gains from an activity that is its hobby.
double fondnessFor(const HeroRecord& hero, HeroTaskState activity) {
    constexpr int kOutings = 2, kTraining = 3;
    const auto row = findRow<HeroRow>(hero.heroId);
    if (!row) return 0;
    const auto& hobbies = row->likes.exclusiveHobbies;
    // Any activity other than training is looked up as an outing.
    const auto hobby = std::ranges::find(hobbies, activity == _HERO_TASK_TRAINING ? kTraining : kOutings, &Hobby::id);
    return hobby == hobbies.end() ? 0 : hobby->num;
}

Value heroHangUpCostByType(Call& call) {
    Player& player = call.player();
    HeroRecord& hero = player.hero(call.integer("playerHeroId"));
    const auto option = chosenOption(call);
    // A reference, so that the check and the deduction below work on the same total. `heroAct`
    // fills these totals, and `heroPauseTask` takes back the part that was not spent.
    double& timeSaved = option->activity() == _HERO_TASK_TRAINING ? hero.totalTrainTime : hero.totalPlayTime;
    require(player.profile.expEssence >= option->essence(), "Err_Not_Enough_expEssence");
    require(timeSaved >= option->seconds(), "Err_NotEnoughIdleTime");

    spendEnergy(hero, option->onHookCost);
    player.profile.expEssence -= option->essence();
    timeSaved -= option->seconds();
    addHeroExp(hero, option->experience(player.level()), call.dice());
    // Affection grows by no more than the room that is left: a hobby worth 5 adds 3 when the room
    // is 3.
    hero.loyalvalues += std::min(roomForAffection(hero), fondnessFor(hero, option->activity()));
    return toValue(hero);
}

// Fills up to the daily amount but does not add to it. With a daily amount of 500, a player with
// 120 gets 500 and one with 800 keeps 800, so a second call changes nothing.
void topUpEssence(Player& player) {
    player.profile.expEssence = std::max(player.profile.expEssence, systemPar("DailyExpEssence"));
}

void buyBattleNum(Call& call) {
    Player& player = call.player();
    const auto row = findRow<EventCountRow>(call.integer("eventCountId"));
    require(row && player.level() >= findRowOrBlank<EventRow>(row->eventId)->requireLevel, kBadRequest);
    // Purchases are counted by gate type, so rows that share a type share the count, though the
    // limit compared with it is the chosen row's own.
    BattleCount& today = *player.battleCount(row->gateType);
    require(today.buyNum < row->eventBuyNum, "Err_NoBattlesForSale");
    player.pay(kCoinId, row->cost);
    ++today.buyNum;
}

const Topic kTopic({.onNewRole = topUpEssence, .onNewDay = topUpEssence});
const Handlers kHeros("Heros", {{"heroEat", heroEat}, {"heroHangUpCostByType", heroHangUpCostByType}});
const Handlers kEvents("Events", {{"buyBattleNum", buyBattleNum}});

}  // namespace
}  // namespace tess::server
