#pragma once

#include "data/value.h"

namespace tess {

// The rows of "storys.csv" and "story_acts.csv", with typed cells. Stories are played from the tables of these names.
inline std::vector<Value> Storys, Story_acts;

// Reads both, and the banned words. A story file that is missing or has no rows leaves its list as it was.
void loadStory();

}  // namespace tess
