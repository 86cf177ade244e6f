#pragma once

#include "bake/rig/motion.h"
#include "bake/rig/wardrobe.h"

namespace tess::bake {

// The skeleton file of a rig. Of the frames of a motion only those are kept that straight lines do not pass through.
std::string spineJson(const Design& design, const Wardrobe& wardrobe, const ByName<Motion>& motions);

}  // namespace tess::bake
