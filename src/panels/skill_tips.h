#pragma once

namespace tess {

class _character;
class skillBase;

// Fills Node_SkillTips of the overlay with a hero's skill, and makes it the skillTipsSubject. `locked` is for a hero
// below the skill's star. The caller shows the node and Panel_Mask.
void setTipsUI(const skillBase& shown, const _character& hero, bool locked, bool unhired);

}  // namespace tess
