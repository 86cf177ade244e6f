#pragma once

#include "base/geometry.h"
#include "base/owner.h"
#include "rules/records/map_records.h"

namespace tess {

class Item;

// A reward lying on the world map: some of one item, a list of items, or only a piece of information.
class _reward : public Owner, public RewardRecord {
public:
    explicit _reward(const RewardRecord& record);

    int getPlayerRewardId() const { return playerRewardId; }
    int getEventId() const { return eventId; }
    double getX() const { return x; }
    double getY() const { return y; }
    Vec2 position() const { return {x, y}; }
    int getResourceId() const { return resourceId; }
    int getNum() const { return num; }
    int getTtype() const { return tType; }
    bool isEquipment() const;
    // Empty for information.
    const ItemCounts& getDrop() const { return drop; }

    // Its own information, or a hint chosen by where it lies.
    std::string getInfo() const;
    // All that it holds, in words; the name of its one item; that item's count and unit. Each "" when there is none.
    std::string getRewardItemInfo() const;
    std::string getRewardItemName() const;
    std::string getRewardItemNumUnit() const;
    // The sprite frame of its item or piece.
    std::string getIcon() const;

private:
    bool holdsOneKind() const { return resourceId > 0 && num > 0; }
    Ref<Item> item() const;
};

Ref<_reward> createReward(const RewardRecord& record);

// For each known item a blank, its name, its count and its unit.
std::string GetRewardInfoStr(const ItemCounts& items);

}  // namespace tess
