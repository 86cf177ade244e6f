#pragma once

#include <functional>
#include <vector>

#include "model/figure/animation.h"
#include "rules/records/drop_record.h"

// Rewards come out of a treasure chest on Panel_System; a hero among them is introduced afterwards.
namespace tess {

// Whether it holds neither items nor equipment. Heroes do not count.
bool IsEmptyReward(const Drop& reward);

// Credits the items and pieces to the player and presents them: out of the chest, or listed in a window. `onDone` runs
// exactly once: at once for an empty reward, else when the player has closed it or another has taken its place.
void ShowRewards(const Drop& reward, std::function<void()> onDone = {}, bool asList = false);
// The same for a reward that has been credited already, heroes included.
void presentRewards(const Drop& reward, std::function<void()> onDone = {}, bool asList = false);

// Where the items out of the chest on show stand on the screen, for what must keep clear of them; none while it is
// shut.
std::vector<Rect> shownRewardPlaces();

// A closed chest that shakes on the world map.
class DropBox : public Animation {
public:
    explicit DropBox(Drop reward);

    const Drop dropReward;
};
DropBox& MapDropBoxReward(Node& parent, double x, double y, Drop reward);

}  // namespace tess
