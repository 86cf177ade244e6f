// The wishing well. Gifts gather only when the client polls for them, so it has seen all that it collects.
#include "rules/lookups/progress.h"
#include "rules/rows/town_rows.h"
#include "server/handlers.h"
#include "server/milestones.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// What each grade of the title's `dailyDropLevel` adds to a gift.
constexpr double kShareByGrade = 0.1;

// A player's well. `exp` counts from the start of the present level, `lastGiftTime` moves on in
// whole periods, and `gifts` holds what has not been collected, oldest first.
struct Well {
    static constexpr auto kName = "well";
    int level = 1;
    double exp = 0;
    int64_t lastGiftTime = 0;
    ItemCounts gifts;
    TESS_FIELDS(level, exp, lastGiftTime, gifts)
};

// At least one second, since `gatherGifts` divides by it.
int64_t giftPeriod() {
    return std::max(toInt64(systemPar("magicWaterCd")), int64_t{1});
}

// Zero means that a gift is due and waits for the next poll to gather it.
int64_t secondsToNextGift(Call& call) {
    return std::max(call.player().state<Well>().lastGiftTime + giftPeriod() - call.now(), int64_t{0});
}

ItemCount drawGift(Player& player, const MagicWaterRow& row) {
    const int grade = titleGrade(player, "dailyDropLevel");
    const int drawn = player.call().dice().between(0, static_cast<int>(row.rewardDisplay.size()) - 1);
    // The two columns run in parallel, so one index serves both. At grade 2 a listed number of 5
    // becomes 5 * 1.2 = 6.
    return {row.rewardDisplay.at(drawn), roundToInt(row.rewardNum.at(drawn) * (1 + grade * kShareByGrade))};
}

// What would not fit is lost.
void gatherGifts(Player& player) {
    Well& well = player.state<Well>();
    const auto row = findRow<MagicWaterRow>(well.level);
    int64_t due = std::max((player.call().now() - well.lastGiftTime) / giftPeriod(), int64_t{0});
    // Whole periods are added rather than setting the time to now, so the remainder counts toward
    // the next gift: with a period of 600, 1500 seconds make two gifts due and leave 300. Gifts
    // that find no room are counted off too, so they do not come later.
    well.lastGiftTime += due * giftPeriod();
    for (; row && due > 0 && well.gifts.size() < systemPar("magicWaterMostGifts"); --due)
        well.gifts.push_back(drawGift(player, *row));
    // The whole list is sent, not just the new gifts, even when this poll added none.
    if (!well.gifts.empty()) player.call().set("pmwDB", toValue(well.gifts));
}

Value getMagicWaterInfo(Call& call) {
    const Well& well = call.player().state<Well>();
    return Value::record({{"level", well.level}, {"exp", well.exp}, {"delTime", secondsToNextGift(call)}});
}

Value magicWaterLevelUp(Call& call) {
    Well& well = call.player().state<Well>();
    const int foodId = call.integer("resourceId");
    const double purity = GetDB("Resources", "id", foodId)["wellExp"].number();
    require(purity > 0, kBadRequest);
    const auto capacity = [&] { return findRowOrBlank<MagicWaterRow>(well.level)->waterExp; };
    const auto canRise = [&] { return findRow<MagicWaterRow>(well.level + 1) != nullptr; };
    // At the last level the well can still be fed until it is full.
    require(canRise() || well.exp < capacity(), "Err_WellIsPure");

    call.player().pay(foodId, 1);
    well.exp += purity;
    // The capacity of the old level is taken off before the level rises, and one food may lift
    // several levels. With capacities of 100 and 150, 270 at level 1 becomes 20 at level 3.
    for (; canRise() && well.exp >= capacity(); ++well.level) well.exp -= capacity();
    // This matters at the last level, where what exceeds the capacity is lost.
    well.exp = std::min(well.exp, capacity());
    return Value::record({{"level", well.level}, {"exp", well.exp}});
}

Value takeMagicWaterReward(Call& call) {
    ItemCounts& gifts = call.player().state<Well>().gifts;
    const int waiting = static_cast<int>(gifts.size());
    // A poll may have added one whose news is still on its way.
    const int seen = call["count"].integer(waiting);
    // These bounds also keep the ranges below inside the list. With three waiting and two seen,
    // the two oldest are given and the third stays.
    require(0 < seen && seen <= waiting, "Err_WellIsEmpty");
    call.player().give(ItemCounts(gifts.begin(), gifts.begin() + seen));
    gifts.erase(gifts.begin(), gifts.begin() + seen);
    return Value::record({{"rewardTime", secondsToNextGift(call)}});
}

// Without this the first poll would count all the time since zero as due and fill the well at
// once.
const Topic kTopic({.onNewRole = [](Player& player) { player.state<Well>().lastGiftTime = player.call().now(); },
                    .onRewardPoll = gatherGifts});
const Handlers kHandlers("MagicWater", {{"getMagicWaterInfo", getMagicWaterInfo},
                                        {"magicWaterLevelUp", magicWaterLevelUp},
                                        {"takeMagicWaterReward", takeMagicWaterReward}});

}  // namespace
}  // namespace tess::server
