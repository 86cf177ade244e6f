#pragma once

#include "bake/tables.h"

namespace tess::bake {

// What a file of content/stories/ holds, as rows of Storys and Story_acts; see docs/content/stories.md.
struct StoryRows {
    std::vector<Row> stories, acts;
};

StoryRows readStoryScript(const Source& source);

}  // namespace tess::bake
