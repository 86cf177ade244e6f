#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"

namespace tess {

class Node;

// Times are seconds.
struct NoticeTiming {
    // Before it fades in. Exactly 0, unlike none, makes the notice stay until it is tapped.
    std::optional<double> delay = {};
    // After it has risen.
    double hold = 0;
    double scale = 1;
    double rise = 100;
    double riseTime = 0.3;
};
// Long enough to be read.
inline constexpr NoticeTiming kUsualNotice{.delay = 0.1, .hold = 3};

// A line of text that fades in at a point of its parent, rises and goes. A hidden parent shows meanwhile; without a
// parent nothing happens. Each keeps its own time: notices at one spot at once lie over each other, the newest on top.
// One that would show in part moves as little as it can to lie wholly on the screen.
void ShowNoticeTip(Node* parent, Vec2 position, std::string_view text, const NoticeTiming& timing = {});

// The usual notice in the middle of the screen. It shows only once Panel_System has been built.
void ShowSystemInfo(std::string_view text);

}  // namespace tess
