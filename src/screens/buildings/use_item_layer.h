#pragma once

#include "base/owner.h"

namespace tess {

class _character;
class Node;

// The popup, for Panel_Pop, that feeds a hero with the items that give energy.
Ref<Node> createUseItemLayer(_character& hero);

}  // namespace tess
