#pragma once

#include <map>
#include <set>

#include "base/owner.h"
#include "rules/records/item_records.h"

namespace tess {

class _character;
class HeroHouseLayer;
class Node;
class ScrollView;

// The hero house's tab in which experience items are picked, one tile each, and fed to the selected hero.
class HeroLevelUpTab : public Owner {
public:
    HeroLevelUpTab(HeroHouseLayer& house, Node& panel);

    // Draws the first page of tiles, with none chosen. While neither the hero nor the items have changed the choice
    // stays, since the house is also redrawn whenever somebody in town gains or spends energy.
    void showLevelUpDetail(const _character& hero);
    // For when the player leaves a hero: rebuilds its attributes, if a tile has ever been chosen.
    void resetLevelUpProp();
    // Fills the grid anew. Keeping the scroll, the foot of the view stands where the last fill ended.
    void showLevelUpGoodsLoading(bool keepScroll);

private:
    void addTile(int number, int resourceId, int columns);
    void choiceLevelUpgoods(int number);
    void changeLevelUpDetail(const _character& hero, double exp);
    void sendLevelIpMsg();
    std::map<int, int> chosenCounts() const;

    HeroHouseLayer& house_;
    Node& panel_;
    ScrollView& grid_;
    std::pair<int, double> pupil_;  // the hero that the tiles were drawn for, and its experience then
    ItemCounts upGoodsIdList_;      // the experience items, and how many of each the player has
    int loadIdx_ = 0;               // pages beyond the first
    double lastShowContentH_ = 0;
    // Tiles are numbered from 0.
    std::vector<Weak<Node>> upGoodsList_;
    std::set<int> choiceList_;
    bool everChosen_ = false;
};

}  // namespace tess
