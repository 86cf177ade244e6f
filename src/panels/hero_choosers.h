#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/owner.h"
#include "data/constants/layouts.h"

// Popups that pick one of the player's heroes or teams. Each adds itself to the parent and closes on a pick or a tap
// beside it.
namespace tess {

class Node;
class _character;

struct HeroChoice {
    std::vector<Ref<_character>> selectable;
    // Shown after those, in grey.
    std::vector<Ref<_character>> unselectable = {};
    std::function<void(const Ref<_character>& hero)> onPick;
    // A hero with less energy is marked as tired, but can be picked.
    std::optional<double> energyLimit = {};
    bool showState = false;
    const char* layout = RES.ChooseHeroLayer;
};
Node& CreateHeroChooseLayer(Node& parent, HeroChoice choice);

// `onPick` is given the team's number, 1 to 6; answering true refuses it, and the chooser stays.
Node& CreateTeamChooseLayer(Node& parent, std::function<bool(int team)> onPick);
// Marks a team of such a chooser as the one in use.
void markTeamInUse(Node& chooser, int team);

}  // namespace tess
