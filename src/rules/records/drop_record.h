#pragma once

#include "rules/records/hero_record.h"
#include "rules/records/item_records.h"

namespace tess {

// What a battle, a chest, a story or a letter has brought.
struct Drop {
    ItemCounts dropResources{};
    std::vector<EquipmentRecord> dropEquipments{};
    std::vector<HeroRecord> heros{};
    // The Heros ids of those heroes.
    std::vector<int> dropHids{};
    // For the player, and for each hero of the party.
    double dropBaseExp = 0, dropHeroExp = 0;
    TESS_FIELDS(dropResources, dropEquipments, heros, dropHids, dropBaseExp, dropHeroExp)
};

}  // namespace tess
