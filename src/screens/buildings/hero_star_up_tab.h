#pragma once

#include "base/owner.h"
#include "rules/records/item_records.h"

namespace tess {

class _character;
class HeroHouseLayer;
class Node;

// The hero house's tab in which the selected hero is bought its next star.
class HeroStarUpTab : public Owner {
public:
    HeroStarUpTab(HeroHouseLayer& house, Node& panel);

    void showLevelStarDetail(const _character& hero);

private:
    enum class Obstacle { None, ItemsShort, NoNextStar };

    void showCost(const ItemCounts& cost);
    void sendUpStarMsg();

    HeroHouseLayer& house_;
    Node& panel_;
    Obstacle notToUpsatr_ = Obstacle::None;
};

}  // namespace tess
