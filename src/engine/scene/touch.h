#pragma once

#include <functional>
#include <string_view>

#include "base/geometry.h"
#include "base/owner.h"

namespace tess {

// The finger or the mouse, in screen coordinates (design units, origin bottom left).
struct Touch {
    Vec2 position, previous, start;

    Vec2 delta() const { return position - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A node's answer to a touch that begins: not mine; mine and of whatever lies below; mine alone.
enum class Claim { None, Share, Swallow };

// Hears touches anywhere on the screen, after the nodes drawn above the one that it is attached to.
struct TouchListener {
    // Claims the touch by answering true; only then do the others run for it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
    bool swallows = false;
    bool paused = false;
};

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

// What typed text goes to while it has the stage's focus.
class KeyboardFocus {
public:
    virtual void textEntered(std::string_view utf8) = 0;
    // What the input method shows before it is committed; empty when there is none.
    virtual void textComposed(std::string_view utf8) = 0;
    virtual void keyPressed(Key key) = 0;
    virtual void focusLost() = 0;

protected:
    ~KeyboardFocus() = default;
};

}  // namespace tess
