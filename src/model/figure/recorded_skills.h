#pragma once

namespace tess {

class _character;
struct HeroRecord;

// Adds the skills and passive skills of a hero's record. A skill's tag is its place in the list.
void teachSkills(_character& hero, const HeroRecord& record);

}  // namespace tess
