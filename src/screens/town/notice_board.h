#pragma once

#include "base/owner.h"

namespace tess {

class Node;

// The notice board: today's battles of each type, more of which can be bought, and behind a button the town's reports.
// For the caller to attach; it removes itself.
Ref<Node> createEventCountLayer(bool hasRedPoint);

}  // namespace tess
