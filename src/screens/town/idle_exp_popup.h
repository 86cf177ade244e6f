#pragma once

#include <functional>

#include "base/owner.h"

namespace tess {

class Node;
struct OnHookRow;

// Lists the hired heroes, each of whom may trade the option's share of its idle time for `addExp` experience.
// For the caller to attach; it removes itself. `onExchanged` runs after each trade.
Ref<Node> createHeroexpGetLayer(const OnHookRow& option, int addExp, std::function<void()> onExchanged);

}  // namespace tess
