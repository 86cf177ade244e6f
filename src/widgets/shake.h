#pragma once

#include <functional>

namespace tess {

class Node;

// An earthquake: stops the node's actions and rattles it round (0, 0) for 0.6 s.
void Shake(Node& node, std::function<void()> onEnd = {});

}  // namespace tess
