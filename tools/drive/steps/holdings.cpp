// What the player owns, on the client and on the server.
#include "drive/steps.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "panels/reward_chest.h"
#include "server/player/heroes.h"
#include "server/player/player.h"

namespace tess::drive {
namespace {

using Holdings = std::map<std::string, std::string>;

// Both sides build their text through this, so two pieces count as equal exactly when kind and
// wearer both agree.
std::string describePiece(int equipmentId, int wearer) {
    return fmt::format("kind {} on hero {}", equipmentId, wearer);
}

std::string describeHero(int level, int star) {
    return fmt::format("level {}, {} stars", level, star);
}

_user& player() {
    if (!User) throw Failure("nobody is logged in");
    return *User;
}

// The first line goes through player(), which throws when nobody is logged in, so the lines after
// it can use User directly.
Holdings onClient() {
    Holdings held{{"level", std::to_string(player().getLevel())}};
    for (const auto& stack : User->getResources()) {
        held[fmt::format("item {}", stack->getId())] = std::to_string(User->getResourceNum(stack->getId()));
    }
    for (const auto& piece : User->getEquipments()) {
        held[fmt::format("piece {}", piece->getId())] =
            describePiece(piece->getEquipmentId(), piece->getPlayerHeroId());
    }
    for (const auto& hero : User->heros) {
        // User->heros also holds guests still waiting to be hired, as the tavern step relies on.
        // Leaving out those that hasHero turns down matches the server side, which lists hired
        // heroes only.
        if (!User->hasHero(hero->getPlayerHeroId())) continue;
        held[fmt::format("hero {}", hero->getPlayerHeroId())] = describeHero(hero->getLevel(), hero->getStar());
    }
    // The server side leaves out items with a count of 0. Without this, an emptied stack would
    // read "0" here against "" there and be reported as a difference.
    std::erase_if(held, [](const auto& entry) { return entry.second == "0"; });
    return held;
}

// The keys must be spelled exactly as in onClient, since the comparison pairs entries by that
// text: "item", "piece" or "hero", then the id.
Holdings onServer(server::Player& role) {
    Holdings held{{"level", std::to_string(role.level())}};
    for (const auto& items : role.resources) {
        if (role.count(items.resourceId) > 0)
            held[fmt::format("item {}", items.resourceId)] = std::to_string(role.count(items.resourceId));
    }
    for (const auto& piece : role.equipments) {
        held[fmt::format("piece {}", piece.playerEquipmentId)] = describePiece(piece.equipmentId, piece.playerHeroId);
    }
    for (const HeroRecord* hero : role.hiredHeroes()) {
        held[fmt::format("hero {}", hero->id)] = describeHero(server::levelOf(*hero), hero->star);
    }
    return held;
}

// Turns both sides into maps of text, then walks the union of their keys, so that a thing held on
// one side only is noticed too.
void holdings(Playthrough& play, const Words&) {
    Holdings client = onClient(), stored;
    // The lambda fills a local that is read straight afterwards, so this relies on onServer having
    // run it before returning.
    play.onServer([&](server::Call& call) { stored = onServer(call.player()); });
    Holdings all = client;
    // insert leaves existing keys alone, so the values in this map are the client's where both
    // have one. Only the keys are used below.
    all.insert(stored.begin(), stored.end());
    std::string differences;
    for (const auto& [what, ignored] : all) {
        // operator[] adds an empty text for a key the map lacks. Three of item 7 on the client
        // alone are thus printed as "3" on the client, "" on the server.
        if (client[what] == stored[what]) continue;
        differences +=
            fmt::format("\n  {}: \"{}\" on the client, \"{}\" on the server", what, client[what], stored[what]);
    }
    // Thrown after the loop, so one failure lists all the differences at once.
    if (!differences.empty()) throw Failure("the holdings differ:" + differences);
}

// Waits for the exact count, so a player who ends up with more than COUNT fails as well as one
// with fewer.
void holds(Playthrough& play, const Words& words) {
    // Asks User anew at each call. The wait therefore sees changes as they come, and the failure
    // names the count at that moment.
    const auto held = [&] { return player().getResourceNum(words.integer(0)); };
    if (!play.waitFor(kPatience, [&] { return held() == words.integer(1); }))
        throw Failure(fmt::format("the player holds {}", held()));
}

// Empties the stack first and then fills it, which reaches the target from above or below. With 5
// held and a target of 2, the server pays 5 and gives 2, and the client does the same by itself.
void setItem(Playthrough& play, const Words& words) {
    const int id = words.integer(0), count = words.integer(1);
    play.onServer([&](server::Call& call) {
        call.player().pay(id, call.player().count(id));
        call.player().give(id, count);
    });
    player().decreaseResource(id, User->getResourceNum(id));
    // For a target of 0 the work is done once the whole stack is taken away above.
    if (count > 0) User->addResource(id, count);
}

// The server changes the player's holdings, and the client learns of it through the Drop that is
// handed to ShowRewards.
void reward(Playthrough& play, const Words& words) {
    server::Loot loot;
    // Both ends are included: 5 7 10 asks for ten each of items 5, 6 and 7. If FIRST is greater
    // than LAST, the loot stays empty.
    for (int id = words.integer(0); id <= words.integer(1); ++id) loot.items.push_back({id, words.integer(2)});
    Drop granted;
    play.onServer([&](server::Call& call) { granted = call.player().grant(loot); });
    // Shows what grant returned and not the loot asked for, so the chest follows the server's
    // answer.
    ShowRewards(granted);
}

const Steps steps({
    {"holdings", ": the client's level, items, equipment and hired heroes equal the server's", holdings},
    {"holds", "ITEM COUNT: the player has exactly so many", holds},
    {"reward", "FIRST LAST COUNT: the server grants so many of each of these items, and a chest brings them", reward},
    {"setitem", "ITEM COUNT: gives or takes, on both sides, until the player has so many", setItem},
});

}  // namespace
}  // namespace tess::drive
