#pragma once

#include <optional>

namespace tess {

// A step of a hero's story.
struct StoryHeroNode {
    int heroId = 0, nodeId = 0, nodeType = 0, storyId = 0;
};

// The one whose story the town has started last.
inline std::optional<StoryHeroNode> NowStoryHeroNode;

}  // namespace tess
