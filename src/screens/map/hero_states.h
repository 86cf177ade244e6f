#pragma once

#include <vector>

#include "base/owner.h"

namespace tess {

class ListView;
class Node;
class _character;
class _path;

// The hero's head, cut to the circle that fills a square frame.
void showRoundHead(const _character& hero, Node& frame);

// The list at the map's left edge: a row for each hero on the road, with where to and for how much longer.
class HeroStates {
public:
    explicit HeroStates(ListView& list);

    // Nothing for a hero who has a row.
    void addHeroStateShow(_path& path);
    void removeHeroState(int playerHeroId);
    // Brings the rows of these paths up to date, and shows the list if `visible`. With none, the list is emptied.
    void show(const std::vector<Ref<_path>>& paths, bool visible);

private:
    void createHeroStateShow(_path& path);
    void resetHeroStateNodeSize();

    ListView& list_;
    double taskNodeHeight_;
};

}  // namespace tess
