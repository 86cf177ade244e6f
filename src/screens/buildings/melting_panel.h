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
    void setNowChociceItemList(const Item& item, std::optional<int> slot = {});

private:
    void showMeltingView();
    void chooseFor(int slot);
    // Null shows it empty.
    void showMeltingIcon(int slot, const Item* item);
    // Whether the player has one more of the goods than the slots hold.
    bool canAddMeltItem(const MeltGoods& goods) const;
    // The slots that hold the goods.
    int getNowResNum(const MeltGoods& goods) const;
    // The decorations turn that many times their usual pace.
    void setSpeed(double speed);

    void melt();
    void sendServerMelting(const std::vector<MeltGoods>& goods);
    void serverRecieveMelting(bool melted, const ItemCounts& yield);
    void present(const ItemCounts& yield);
    void dropMissingGoods();

    AlchimieLayer& house_;
    std::array<std::optional<MeltGoods>, kMeltingSlots> nowChociceItemList_;
    const Ref<double> speed_ = make<double>(1);
};

}  // namespace tess
