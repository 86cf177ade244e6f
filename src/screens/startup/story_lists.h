#pragma once

#include "data/value.h"

namespace tess {

// The rows of "storys.csv" and "story_acts.csv", with typed cells. Stories are played from the tables of these names.
inline std::vector<Value> Storys, Story_acts;

// Reads both; a file that is missing or has no rows leaves its list as it was. True when Storys was read.
bool loadStoryLists();
// The same, and the banned words.
void loadStory();

}  // namespace tess
