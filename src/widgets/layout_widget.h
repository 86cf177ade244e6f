#pragma once

#include "engine/layout/layout.h"
#include "engine/ui/widget.h"

namespace tess {

// The widget that a cell's layout holds, detached. An empty one stands in for one that does not load.
inline Ref<Widget> loadLayoutWidget(std::string_view layout, std::string_view path = "Panel") {
    const auto widget = std::dynamic_pointer_cast<Widget>(loadLayoutPart(layout, path));
    return widget ? widget : make<Widget>();
}

}  // namespace tess
