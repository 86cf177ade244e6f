#pragma once

#include "data/fields.h"

namespace tess {

// What stories need of a HeroStorys row.
struct StoryHeroNode {
    int heroId = 0, nodeId = 0, storyId = 0, nodeType = 0;
    TESS_FIELDS(heroId, nodeId, storyId, nodeType)
};

// The node of a hero's story, while the town plays its story.
inline std::optional<StoryHeroNode> NowStoryHeroNode;
// Above 0 while its task panel stands over the story, which waits meanwhile.
inline int StoryHeroNodePanelShow = 0;
// The stored mark, 1 or 0, of a task panel that was opened and not finished: it then opens at the story's first act.
constexpr auto kTaskPanelLeftOpenKey = "storyHero_noderecode";

}  // namespace tess
