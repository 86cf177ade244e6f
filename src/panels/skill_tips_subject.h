#pragma once

namespace tess {

// The skill that EVENT_UP_SKILL raises. One of its two ids is 0.
struct SkillTipsSubject {
    int playerHeroId = 0, skillId = 0, passiveSkillId = 0;
    int skillLv = 0;
};

// Whoever posts the event sets this first; closing the tips forgets it.
inline SkillTipsSubject skillTipsSubject;

}  // namespace tess
