#pragma once

#include "base/owner.h"

namespace tess {

class _character;
class Node;

// The popup, for Panel_Setting, in which the player sees a named hero's affection and raises it by gifts and kind
// words.
Ref<Node> createFeelingLayer(_character& hero);

}  // namespace tess
