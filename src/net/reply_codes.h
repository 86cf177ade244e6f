#pragma once

#include "net/request.h"

// Each runs the action for a successful reply, and otherwise tells the player what the numbered code means.
namespace tess {

void UnionStateHandler(const Reply& reply, const std::function<void()>& success);
void WorldBossStateHandler(const Reply& reply, const std::function<void()>& success);

}  // namespace tess
