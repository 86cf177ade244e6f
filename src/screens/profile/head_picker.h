#pragma once

#include "base/owner.h"

namespace tess {

class Node;
class _user;

// Lets the player wear the head of one of their named heroes. The heroes they lack show in grey.
void showHeadPicker(const Ref<_user>& user, Node& parent);

}  // namespace tess
