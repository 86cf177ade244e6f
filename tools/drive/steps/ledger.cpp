// What the player is worth, as the server keeps it, and what that changed by since the last look.
#include <iostream>

#include "core/run_state.h"
#include "data/tables.h"
#include "drive/steps.h"
#include "model/player/user.h"
#include "server/player/heroes.h"
#include "server/player/player.h"

namespace tess::drive {
namespace {

// Resource ids whose counts go into fields of their own, without a price and without an entry in
// goodsHeld.
constexpr int kGold = 1, kDiamonds = 2;

// In gold, by the `price` of each row, except for the two currencies.
struct Worth {
    // The zeros matter: a Worth nobody has filled serves as the starting point of the first
    // comparison, where each change equals the full amount.
    double minutes = 0;
    int level = 0;
    double gold = 0, diamonds = 0, goods = 0, pieces = 0, heroExp = 0;
    int heroLevels = 0, stars = 0;
    // Item id and count, of all but the currencies.
    std::map<int, int> goodsHeld;
};

// Adds up the server's record of the player. Prices are looked up with GetDB by each item's or
// piece's own id.
Worth worthOf(server::Player& role) {
    // The stage's clock runs in seconds: 90 of them give 1.5 minutes.
    Worth worth{.minutes = stage().seconds() / 60, .level = role.level()};
    for (const auto& items : role.resources) {
        const double count = role.count(items.resourceId);
        if (items.resourceId == kGold)
            worth.gold += count;
        else if (items.resourceId == kDiamonds)
            worth.diamonds += count;
        else if (count > 0) {
            // Three of an item whose row has a price of 20 add 60. Items with a count of 0 or less
            // reach neither the sum nor the list.
            worth.goods += count * GetDB("Resources", "id", items.resourceId)["price"].number();
            worth.goodsHeld[items.resourceId] = static_cast<int>(count);
        }
    }
    // Each piece counts at its row's price, whether or not a hero wears it.
    for (const auto& piece : role.equipments)
        worth.pieces += GetDB("Equipments", "equipmentId", piece.equipmentId)["price"].number();
    for (const HeroRecord* hero : role.hiredHeroes()) {
        // Experience, levels and stars are plain sums over the hired heroes, with no price
        // applied.
        worth.heroExp += hero->exp;
        worth.heroLevels += server::levelOf(*hero);
        worth.stars += hero->star;
    }
    return worth;
}

// The first look of a run compares with nothing.
Worth lastLook;

// Takes the new figures on the server, prints them beside the last ones, and only then makes them
// the last ones.
void printLedger(Playthrough& play, const Words& words) {
    if (!User) throw Failure("nobody is logged in");
    Worth now;
    play.onServer([&](server::Call& call) { now = worthOf(call.player()); });
    // This is a reference and not a copy, so lastLook must stay untouched until the printing is
    // done. Assigned earlier, it would turn each change into 0.
    const Worth& was = lastLook;
    // The + in the format prints the sign of a change: gold that went from 1500 to 1200 reads
    // "gold 1200 (-300)". The label is padded to ten places so that the columns of successive
    // ledgers line up.
    std::cout << fmt::format(
                     "{:<10} {:5.0f} min (+{:.0f})  level {} (+{})  gold {:.0f} ({:+.0f})  diamonds {:.0f} ({:+.0f})  "
                     "goods {:.0f} ({:+.0f})  pieces {:.0f} ({:+.0f})  hero exp {:.0f} ({:+.0f})  "
                     "hero levels {} ({:+})  stars {} ({:+})",
                     words.rest(0), now.minutes, now.minutes - was.minutes, now.level, now.level - was.level, now.gold,
                     now.gold - was.gold, now.diamonds, now.diamonds - was.diamonds, now.goods, now.goods - was.goods,
                     now.pieces, now.pieces - was.pieces, now.heroExp, now.heroExp - was.heroExp, now.heroLevels,
                     now.heroLevels - was.heroLevels, now.stars, now.stars - was.stars)
              << std::endl;
    std::cout << "           held:";
    // The map is sorted by id, so two ledgers list their items in the same order. "4x12" stands
    // for twelve of item 4.
    for (const auto& [id, count] : now.goodsHeld) std::cout << fmt::format(" {}x{}", id, count);
    std::cout << std::endl;
    lastLook = now;
}

const Steps steps({
    {"ledger",
     "[LABEL]: prints what the player holds, in gold by each row's price, and the change since the last ledger",
     printLedger},
});

}  // namespace
}  // namespace tess::drive
