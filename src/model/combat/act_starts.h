#pragma once

// The swing of a weapon, which a figure starts both from standing and out of a run.
namespace tess {

class _character;

// These turn to the current act's target and begin the animation, on whose key frame the blow or the heal lands.
// They do nothing when the figure is not up to it.
void startAttack(_character& figure);
void startHeal(_character& figure);

}  // namespace tess
