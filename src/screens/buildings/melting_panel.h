#pragma once

#include <array>

#include "base/owner.h"
#include "rules/trades.h"

namespace tess {

class AlchimieLayer;
class Item;
class Node;

// The alchemy house's crucible: five slots, whose goods are melted into tokens all at once. Slots count from 0.
class MeltingPanel : public Owner {
public:
    MeltingPanel(AlchimieLayer& house, Node& panel);

    Node& root;

    // Into that slot, or else the first empty one, unless all that the player has of it lies in the slots already.
    void put(const Item& item, std::optional<int> slot = {});

private:
    void chooseFor(int slot);
    // Null shows it empty.
    void showMeltingIcon(int slot, const Item* item);
    // Whether the player has so many more of the goods than lie in the slots.
    bool holdsBeyondSlots(const MeltGoods& goods, int more) const;

    void melt();
    void sendServerMelting(const std::vector<MeltGoods>& goods);
    void present(const ItemCounts& yield);
    void dropMissingGoods();

    AlchimieLayer& house_;
    std::array<std::optional<MeltGoods>, kMeltingSlots> nowChociceItemList_;
    const Ref<double> speed_ = make<double>(1);
};

}  // namespace tess
