#pragma once

#include "base/owner.h"
#include "rules/records/item_records.h"

namespace tess {

class Node;
class Reply;
class TownLayer;
class WellPopup;

// The town's wishing well: the gifts that wait on it, and what a tap on it does.
class MagicWell : public Owner {
public:
    explicit MagicWell(TownLayer& town) : town_(town) {}

    // All that waits now; what is new among it jumps out of the water.
    void setFreeReward(ItemCounts rewards);
    // Collects the gifts or, when none wait, opens the well's popup.
    void takeFreeReward();
    void exit();

private:
    Node* fountain() const;
    void showGetFreeReward(int index, ItemCount reward);
    void collect();
    void serverRecieveGetRewards(const Reply& reply, const ItemCounts& rewards);
    void showCollected(const ItemCounts& rewards);
    void liftIconsOff();
    void showOrCreateFountainInfo(const Value& data);

    TownLayer& town_;
    ItemCounts freeReward_;
    bool collecting_ = false;
    Weak<WellPopup> fountainInfoLayer_;
    Weak<Node> fountainRewardLayer_;
};

}  // namespace tess
