#pragma once

#include <functional>

#include "base/owner.h"

namespace tess {

class Node;
class _user;

// The player's own page, named "infoLayer". It leads to renaming, the head picker, the settings, the titles and the
// login scene. `onClose` runs when its close button is used.
Node& showInfo(const Ref<_user>& user, Node& parent, std::function<void()> onClose = {});

}  // namespace tess
