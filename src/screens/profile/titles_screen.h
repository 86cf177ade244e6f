#pragma once

#include "base/owner.h"

namespace tess {

class Node;

// Every title in a row, with a bottle for each thing that it grants, over a bar of how far the player has come.
// For the caller to attach; it removes itself.
Ref<Node> createAlchemistLayer();

}  // namespace tess
