#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "base/owner.h"

namespace tess {

class HeroHouseLayer;
class Node;

// The hero house's tab with what the selected hero carries and what it could. The tips do the equipping. Without a
// selected hero, nothing here does anything.
class HeroEquipmentTab : public Owner {
public:
    HeroEquipmentTab(HeroHouseLayer& house, Node& panel);

    // Only if anything has changed, so that a finger on the grid and its scroll position are left alone. Either way
    // no piece stays marked.
    void showHeroEquip();
    // Marks a piece of the grid and opens its tips for the hero.
    void selectEquipment(int playerEquipmentId);

private:
    struct Drawn {
        int playerHeroId = 0;
        std::string_view sortType;
        bool onlySuitable = false;
        std::vector<std::tuple<int, int, bool>> pieces;  // id, wearer, lock
        bool operator==(const Drawn&) const = default;
    };

    void wireSortEntry(std::string_view name, std::string_view key);
    // Pulls the sort menu down, or pushes it back up.
    void showEquipSort();
    // Shows the selection mark of that piece's cell alone; 0 marks none.
    void markEquipment(int playerEquipmentId);

    HeroHouseLayer& house_;
    Node& panel_;
    std::string_view sortType_;
    bool showSelfPropEquip_ = false;  // only what suits the hero's job
    bool showDrop_ = false;
    Drawn drawn_;
};

}  // namespace tess
