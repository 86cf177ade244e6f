/*
 * Moves items and equipment in and out of a player's bag. give() keeps one stack for each resource
 * id and pay() removes a stack that reaches 0, so a missing stack and a count of 0 mean the same.
 * New pieces are rolled from their table row with the call's dice, then numbered. grant() joins
 * these for a whole Loot and builds the Drop that reports it.
 */
#include <climits>

#include "data/numbers.h"
#include "rules/rows/item_rows.h"
#include "rules/tavern.h"
#include "server/player/heroes.h"
#include "server/player/owned.h"
#include "server/player/player.h"

namespace tess::server {

namespace {

// How far a rolled attribute may stray from its row, either way.
constexpr double kAttributeSpread = 0.1;

const char* shortageOf(int resourceId) {
    if (resourceId == kGoldId) return "Err_NotEnoughGold";
    return resourceId == kCoinId ? "Err_NotEnoughCoin" : "Err_NotEnoughItems";
}

// Small and fractional values, such as a point of speed, stay as they are.
AttributeList rolled(AttributeList attributes, Random& dice) {
    for (auto& [name, value] : attributes.entries) {
        // A value of 200 has a spread of 20 and lands from 180 to 220; a value of 4 has a spread
        // of 0. std::abs keeps the two bounds in order for a negative value.
        const int spread = roundToInt(std::abs(value) * kAttributeSpread);
        value += dice.between(-spread, spread);
    }
    return attributes;
}

std::vector<AttributeList> drawn(std::vector<AttributeList> pool, int count, Random& dice) {
    std::vector<AttributeList> picks;
    // The count may be negative: quality 1 asks for -1 special attributes. std::ssize is signed,
    // so 0 < -1 is false and nothing is drawn. A pool smaller than the count gives all it has.
    while (std::ssize(picks) < count && !pool.empty()) {
        const auto pick = pool.begin() + dice.between(0, static_cast<int>(pool.size()) - 1);
        picks.push_back(rolled(*pick, dice));
        // Each pick leaves the pool, which is a copy, so one entry is not drawn twice and the row
        // stays whole.
        pool.erase(pick);
    }
    return picks;
}

// Quality 2 brings one extra attribute, 3 two and a special one, 4 two of each.
EquipmentRecord rollEquipment(const EquipmentRow& row, Random& dice) {
    // Braced members are evaluated in the order written, so the dice serve the base attributes
    // first, then the extra and the special ones. Reordering them changes what a given run of dice
    // yields.
    return {.equipmentId = row.equipmentId,
            .location = row.location,
            .baseAttr = rolled(row.attrs, dice),
            .extraAttr = drawn(row.extraPool, std::min(row.quality - 1, 2), dice),
            .specialAttr = drawn(row.specialPool, std::min(row.quality - 2, 2), dice)};
}

}  // namespace

int Player::count(int resourceId) const {
    const ResourceRecord* held = findById(resources, &ResourceRecord::resourceId, resourceId);
    return held ? held->num : 0;
}

void Player::pay(int resourceId, int64_t price) {
    require(price >= 0, kBadRequest);
    if (price == 0) return;
    ResourceRecord* held = findById(resources, &ResourceRecord::resourceId, resourceId);
    require(held && held->num >= price, shortageOf(resourceId));
    // The price is at most held->num here, so the cast to int loses nothing.
    held->num -= static_cast<int>(price);
    // The lock goes with the emptied stack.
    if (held->num == 0) removeById(resources, &ResourceRecord::resourceId, resourceId);
}

void Player::pay(const ItemCounts& price) {
    // Pays one item after another, so a shortage at the third comes when two are already taken.
    // This relies on a refusal ending the whole call.
    for (const auto [resourceId, num] : price) pay(resourceId, num);
}

void Player::give(int resourceId, int64_t gain) {
    require(gain >= 0, kBadRequest);
    if (gain == 0) return;
    require(findRow<ResourceRow>(resourceId) != nullptr, "Err_NoSuchItem");
    ResourceRecord* held = findById(resources, &ResourceRecord::resourceId, resourceId);
    if (!held) held = &resources.emplace_back(ResourceRecord{.resourceId = resourceId});
    // The stack stops at INT_MAX: when it is 10 short of that, a gain of 25 adds 10 and the rest
    // is lost.
    held->num += static_cast<int>(std::min<int64_t>(gain, INT_MAX - held->num));
}

void Player::give(const ItemCounts& items) {
    for (const auto [resourceId, num] : items) give(resourceId, num);
}

bool Player::isLocked(int resourceId) const {
    const ResourceRecord* held = findById(resources, &ResourceRecord::resourceId, resourceId);
    return held && held->isLock;
}

void Player::setLocked(int resourceId, bool locked) {
    requireById(resources, &ResourceRecord::resourceId, resourceId, "Err_NoSuchItem").isLock = locked;
}

Drop Player::grant(const Loot& loot) {
    Drop drop{.dropResources = loot.items, .dropHids = loot.heroes, .dropBaseExp = loot.exp};
    give(loot.items);
    addExp(loot.exp);
    for (const int equipmentId : loot.equipment) drop.dropEquipments.push_back(addEquipment(equipmentId));
    for (const int heroId : loot.heroes) {
        // Asked afresh for each hero, so when a loot names the same new hero twice, the first
        // joins and the second becomes items. Those items appear in that entry's resAry, not in
        // dropResources.
        if (findHeroOf(heroId)) {
            give(*drop.heros.emplace_back(HeroRecord{.heroId = heroId, .resAry = partingGiftOf(heroId)}).resAry);
        } else {
            drop.heros.push_back(addHero(heroId));
        }
    }
    return drop;
}

EquipmentRecord& Player::addEquipment(int equipmentId) {
    const auto row = findRow<EquipmentRow>(equipmentId);
    require(row != nullptr, "Err_NoSuchEquipment");
    EquipmentRecord& piece = equipments.emplace_back(rollEquipment(*row, call_.dice()));
    piece.playerEquipmentId = nextId("equipment");
    return piece;
}

EquipmentRecord& Player::equipment(int playerEquipmentId) {
    return requireById(equipments, &EquipmentRecord::playerEquipmentId, playerEquipmentId, "Err_NoSuchEquipment");
}

void Player::removeEquipment(int playerEquipmentId) {
    removeById(equipments, &EquipmentRecord::playerEquipmentId, playerEquipmentId);
}

int Player::wear(EquipmentRecord& piece, const HeroRecord& wearer) {
    const auto row = findRow<EquipmentRow>(piece.equipmentId);
    require(row && row->suits(jobTypeOf(wearer)) && row->useLv <= levelOf(wearer), "Err_CannotWear");

    int takenOff = 0;
    for (EquipmentRecord& other : equipments) {
        // Skipping the piece itself lets a hero put on what it already wears and get 0 back, not
        // the piece's own id.
        if (&other == &piece || other.playerHeroId != wearer.id || other.location != piece.location) continue;
        other.playerHeroId = 0;
        takenOff = other.playerEquipmentId;
    }
    // A piece that another hero wore simply changes hands; that hero's slot is left empty.
    piece.playerHeroId = wearer.id;
    return takenOff;
}

}  // namespace tess::server
