#pragma once

// The show of a figure's current skill. `_character::useSkillIfCan` starts it.
namespace tess {

class _character;

// Slow motion, voice, flash, speech and banner; then the cast bar, and when that is full the skill's animation.
void showSkill(_character& caster);
// Stops the bar, so that the animation does not follow.
void unShowSkillBar(_character& caster);
// A red circle that pulses, once a second, where an enemy's skill will strike.
void showAlertCircle(_character& caster, int pulses);

}  // namespace tess
