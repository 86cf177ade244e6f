#pragma once

#include "engine/layout/element.h"
#include "engine/scene/node.h"

namespace tess {

// The node for a kind of element, with all the attributes applied that are peculiar to that kind; null for
// an unknown kind.
Ref<Node> makeNodeOfKind(std::string_view kind, Attributes& attributes);

}  // namespace tess
