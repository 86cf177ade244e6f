#pragma once

#include <functional>

#include "base/owner.h"
#include "rules/records/rival_record.h"

namespace tess {

class Node;
struct RewardPreview;

// Whose castle it is and what a win brings. Its start button leads to the match screen; `onClose` runs when the player
// leaves either without attacking.
Ref<Node> createPvpInfoLayerLayer(const RivalRecord& data, const RewardPreview& winDrop, std::function<void()> onClose,
                                  int playerGateId);

// Fills the `Node_Head`, `Text_Name`, `Text_Level` and `Text_HeroNum` of a panel.
void showContender(Node& panel, const RivalRecord::Owner& player, int heroCount);

}  // namespace tess
