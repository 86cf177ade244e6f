#pragma once

#include <functional>

#include "base/owner.h"

namespace tess {

class Node;
class _user;

// Lets the player wear the head of one of their named heroes. The heroes they lack show in grey. Once the server
// has taken the new head, the top bar shows it and `onChanged` runs, for the view that opened the picker.
void showHeadPicker(const Ref<_user>& user, Node& parent, std::function<void()> onChanged = {});

}  // namespace tess
