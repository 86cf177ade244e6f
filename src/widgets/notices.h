#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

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
// parent nothing happens. One that would show in part lies wholly on the screen, and every one keeps out of the hole of
// a guide, moving as little as it can.
void ShowNoticeTip(Node* parent, Vec2 position, std::string_view text, const NoticeTiming& timing = {});
// The notices on this parent also keep clear of these rectangles of the screen, asked for each tick: the parts of a
// screen's HUD, say. For as long as the parent lives.
void keepNoticesClearOf(Node& parent, std::function<std::vector<Rect>()> taken);

// The usual notice in the middle of the screen. It shows only once Panel_System has been built.
void ShowSystemInfo(std::string_view text);

}  // namespace tess
