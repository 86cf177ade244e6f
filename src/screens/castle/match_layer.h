#pragma once

#include <functional>

#include "base/owner.h"

namespace tess {

class Node;
struct RivalRecord;

// Opens the screen on which a castle's defenders are drawn, after which the player matches a team against them or
// gives the castle up. `onClose` runs unless the attack sets off.
Ref<Node> createMatchLayerLayer(const RivalRecord& data, std::function<void()> onClose, int playerGateId);

}  // namespace tess
