/*
 * Gives a figure the skills and passive skills of its record, passing over ids that are not
 * positive.
 */
#include "model/figure/recorded_skills.h"

#include "model/figure/character.h"
#include "rules/records/hero_record.h"

namespace tess {

void teachSkills(_character& hero, const HeroRecord& record) {
    int slot = 0;
    for (const auto [skillId, level] : record.skills) {
        // Counted before the check: ids 5, 0, 7 take slots 1 and 3.
        ++slot;
        if (skillId > 0) hero.addSkill(skillId, level, slot);
    }
    for (const auto [passiveSkillId, level] : record.passiveSkills) {
        if (passiveSkillId > 0) hero.addPassiveSkill(passiveSkillId, level);
    }
}

}  // namespace tess
