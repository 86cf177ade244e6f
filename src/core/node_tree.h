#pragma once

#include <optional>
#include <string_view>

#include "data/constants/layouts.h"
#include "engine/layout/layout.h"

namespace tess {

// Loads a layout, laid out for `size` if one is given: `GetNodeTree(RES.ShopLayer)`. One that names no size of its own
// fills the screen and follows it. Its widgets are reached by name, with Node::at and Node::find.
inline Ref<Node> GetNodeTree(std::string_view layout, std::optional<Size> size = {}) {
    const Ref<Node> root = loadLayout(layout);
    if (size) root->setSize(*size);
    return root;
}

}  // namespace tess
