#pragma once

#include "rules/records/drop_record.h"
#include "rules/travel.h"

// The popup of a button on a path.
namespace tess {

// What a hero met on entering a ring: a find or a fight. A lost fight has no reward.
struct PointRecord {
    Ref<const ExploreRow> exploreConfig;
    EventId eventId;
    std::optional<Drop> dropReward;
    int playerHeroId;
};

// What may be expected of a ring.
void showPointInfoView(const ExploreRow& ring);
void showPointInfoView(const PointRecord& record);

}  // namespace tess
