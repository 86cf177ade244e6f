#pragma once

#include "base/owner.h"

namespace tess {

class Node;

// The editor of the six teams, for Panel_Setting. An edit is in force at once, and closing saves whatever has changed.
Ref<Node> createTeamLayer();

}  // namespace tess
