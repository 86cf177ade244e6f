/*
 * Rolls what a hero meets and gains in a ring, using the weights and lists in that ring's row of
 * Explore. All rolls draw on the call's one Random, so their number and order decide the outcome
 * for a given seed. loadDiceFor relies on this: it replays the same rolls until a seed gives the
 * wanted meeting.
 */
#include "server/ring_finds.h"

#include "rules/rows/figure_rows.h"
#include "rules/travel.h"
#include "server/milestones.h"
#include "server/player/heroes.h"

namespace tess::server {
namespace {

// In percent: of a piece of equipment at a journey's end, and what each grade of luck adds to that.
constexpr int kPieceChance = 12, kChancePerLuck = 4;
constexpr int kMostOfAMaterial = 3, kTreasureGoldFactor = 4;

// The columns of Explore that only the server reads.
struct WildsRow {
    int id = 0;
    int findLots = 0, fightLots = 0, nestLots = 0, rivalLots = 0, quietLots = 0;
    int gold = 1;
    std::vector<int> helpDisplay, infoRewardShow, equipment;
    TESS_ROW(WildsRow, "Explore", id, findLots, fightLots, nestLots, rivalLots, quietLots, gold, helpDisplay,
             infoRewardShow, equipment)
};

// A quarter either way of the usual sum: 100 gives 75 to 125. A usual sum of 1 could round down to
// 0, hence the lower limit of 1.
ItemCount somePurse(Random& dice, int usual) {
    return {kGoldId, std::max(1, dice.between(usual * 3 / 4, usual * 5 / 4))};
}

ItemCount someMaterial(Random& dice, const WildsRow& ring) {
    std::vector<int> materials = ring.helpDisplay;
    // Gold in the list would be handed out as 1 to 3 pieces like a material. If nothing else is
    // listed, a purse takes its place, so a find is never empty.
    std::erase(materials, kGoldId);
    if (materials.empty()) return somePurse(dice, ring.gold);
    return {dice.pick(materials), dice.between(1, kMostOfAMaterial)};
}

double exploreAbilityOf(const HeroRecord& hero) {
    const auto row = findRow<HeroRow>(hero.heroId);
    return row ? row->exploreAbility : findRowOrBlank<JobRow>(hero.jobId)->exploreAbility;
}

}  // namespace

// Each lot is one ticket in a draw: with 3 find lots, 1 fight lot and 6 quiet ones, a find has a
// chance of 3 in 10. Quiet lots are the empty entries that the vector starts with.
std::optional<EventId> rollRingEvent(Player& player, int ring) {
    const auto row = findRowOrBlank<WildsRow>(ring);
    std::vector<std::optional<EventId>> lots(row->quietLots);
    lots.insert(lots.end(), row->findLots, _EVENT_ID_GET_RESOUCE);
    lots.insert(lots.end(), row->fightLots, _EVENT_ID_EXPLORE_BATTLE);
    lots.insert(lots.end(), row->nestLots, _EVENT_ID_FIND_GATE);
    lots.insert(lots.end(), row->rivalLots, _EVENT_ID_FIND_ENEMY);
    return lots.empty() ? std::nullopt : player.call().dice().pick(lots);
}

bool winsFight(Player& player, const HeroRecord& hero, int ring) {
    return player.call().dice().fraction() * 100 <
           exploreWinRate(ring, player.level(), levelOf(hero), exploreAbilityOf(hero));
}

ItemCounts rollFind(Player& player, int ring) {
    return {someMaterial(player.call().dice(), *findRowOrBlank<WildsRow>(ring))};
}

ItemCounts rollSpoils(Player& player, int ring) {
    // The braces fix the order of the rolls: the purse first, then the find.
    return {somePurse(player.call().dice(), findRowOrBlank<WildsRow>(ring)->gold), rollFind(player, ring).front()};
}

Loot rollJourneysEnd(Player& player, int ring) {
    Random& dice = player.call().dice();
    const auto row = findRowOrBlank<WildsRow>(ring);
    Loot loot{.items = rollSpoils(player, ring)};
    // A luck grade of 2 makes the chance 12 + 4 * 2 = 20 percent. A ring without equipment skips
    // this roll altogether.
    if (!row->equipment.empty() &&
        dice.between(1, 100) <= kPieceChance + kChancePerLuck * titleGrade(player, "luckyLevel"))
        loot.equipment.push_back(dice.pick(row->equipment));
    return loot;
}

Loot rollTreasure(Player& player, int ring) {
    Random& dice = player.call().dice();
    const auto row = findRowOrBlank<WildsRow>(ring);
    Loot loot;
    for (const int resourceId : row->infoRewardShow) {
        // The factor applies before the spread: a usual 100 becomes 400, and the purse holds 300
        // to 500.
        loot.items.push_back(resourceId == kGoldId ? somePurse(dice, row->gold * kTreasureGoldFactor)
                                                   : ItemCount{resourceId, dice.between(1, 2)});
    }
    return loot;
}

// Must roll in the order that play does: the event, then the fight. `wins` counts for battles
// alone.
void loadDiceFor(Player& player, const HeroRecord& hero, int ring, EventId kind, bool wins) {
    constexpr uint64_t kSeedsToTry = 100'000;
    Random& dice = player.call().dice();
    for (uint64_t seed = 1; seed < kSeedsToTry; ++seed) {
        dice.seed(seed);
        if (rollRingEvent(player, ring) != kind) continue;
        // The trial rolls have moved the dice on, so the seed is set again to let play repeat
        // them.
        if (kind != _EVENT_ID_EXPLORE_BATTLE || winsFight(player, hero, ring) == wins) return dice.seed(seed);
    }
    throw std::logic_error("that cannot happen in this ring");
}

}  // namespace tess::server
