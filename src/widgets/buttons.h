#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/widget.h"

namespace tess {

// A tap plays the "button" sound and then runs the action: `onClick(root, "Button_Close", [this] { close(); })`.
void onClick(Widget& widget, std::function<void()> action);
Widget& onClick(Node& root, std::string_view path, std::function<void()> action);
// The same, after which `dialog` is removed. There need be no action.
Widget& onClickClose(Node& dialog, std::string_view path, std::function<void()> action = {});

// It looks this much larger while pressed: 0.1, or negative for smaller.
inline void SetZoomScaleForBtn(Widget& button, double scale) {
    button.setPressZoom(scale);
}

}  // namespace tess
