#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"

// The tutorial: numbered steps, each darkening the screen but for a hole over the control to tap.
//     if (guideIsDue(2)) CreateGuide({.onTap = guard([this] { FinishGuide(2); showGate(); }), .hole = ...});
namespace tess {

// Whether guides are on at all.
bool NeedShowGuide();
// Finishing a step finishes all below it too.
bool HasFinishGuide(int step);
inline bool guideIsDue(int step) {
    return NeedShowGuide() && !HasFinishGuide(step);
}
// Hides the overlay and has the step kept, by the player model and by the server.
void FinishGuide(int step);

// Positions are fractions of the visible size.
struct Guide {
    std::function<void()> onTap;
    Vec2 hole;
    // In screen units, what the hole must lay open: a control, all of which then takes the tap. With none the hole is
    // round; a wider or taller one has round ends.
    Size holeSize;
    // Degrees clockwise: at 0 it points down, at -90 to the right.
    double arrowRotation = 0;
    Vec2 arrow;
    Vec2 textBox;
    std::string text;
    // What the hole is about, if more than it shows, in screen units. The text box, and the guide girl, move as little
    // as they must to cover neither it, nor the hole and the hand, and to lie on the screen.
    std::optional<Rect> target;
};

// Both do nothing without Panel_System.
void CreateGuide(Guide guide);
void UnShowGuide();
// The rectangle of the screen that the guide up now wants tapped; nothing while none shows.
std::optional<Rect> shownGuideHole();

// A point of the screen as fractions of the visible size.
Vec2 screenFraction(Vec2 point);
// Where the hand stands to point into the hole from its left: as far from the hole at any width of the screen.
Vec2 handLeftOf(const Guide& guide);

// How guides reach the highest finished step, which the player model keeps.
struct GuideProgress {
    std::function<int()> step = [] { return 0; };
    std::function<void(int)> finish = [](int) {};
};
GuideProgress& guideProgress();

}  // namespace tess
