#pragma once

#include "base/owner.h"

namespace tess {

class Node;

// Composes and posts the player's one exchange order, or shows the standing one to be announced again or cancelled.
// For the caller to attach; it removes itself.
Ref<Node> createExchangepopLayer();

// Closes that popup, if it is open.
void closeExchangePopup();

}  // namespace tess
