/*
 * Wires taps to actions. Each overload ends in the first onClick(), which is where the sound is
 * added, so a widget plays it even when its action is empty.
 */
#include "widgets/buttons.h"

#include "base/log.h"
#include "core/sound.h"

namespace tess {

void onClick(Widget& widget, std::function<void()> action) {
    widget.onTap([action = std::move(action)] {
        PlayEffect("button");
        if (action) action();
    });
}

Widget& onClick(Node& root, std::string_view path, std::function<void()> action) {
    auto& widget = root.at<Widget>(path);
    onClick(widget, std::move(action));
    return widget;
}

Widget& onClickClose(Node& dialog, std::string_view path, std::function<void()> action) {
    return onClick(dialog, path, dialog.guard([&dialog, action = std::move(action)] {
        // The action comes before the removal, so it can still use the dialog's widgets.
        if (action) shielded(action);
        dialog.removeFromParent();
    }));
}

}  // namespace tess
