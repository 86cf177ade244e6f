#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace tess {

class _resource;

// Lets the player put another item in the place of one that goes into battle or, without `oldItem`, add one. It removes
// itself when done. Null when there is nothing to choose from. If it `suggests`, the first item is selected for want of
// an old one.
Ref<Node> createBattleItemChooser(const Ref<_resource>& oldItem, std::function<void()> onChanged, bool suggests);

}  // namespace tess
