#pragma once

#include "base/owner.h"
#include "rules/records/progress_records.h"

// The popups before and after an exploration. Their callers add them to Panel_Setting.
namespace tess {

class Node;
class _reward;

// Offers the journey to a piece of information, and posts EVENT_EXPLORE_READY or EVENT_EXPLORE_ClOSE as it goes. Null
// for a place beyond every ring.
Ref<Node> createExploreLayer(const _reward& infoReward, double totalTime);

// Tells of an exploration that ended while the player was away; `index` counts from 1. Closing it opens the next.
Ref<Node> createLayerExploreReward(std::vector<ExploreResult> list, int index = 1);

// "02:05", whatever the hours.
std::string minutesAndSeconds(double seconds);

}  // namespace tess
