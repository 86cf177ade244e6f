#pragma once

#include "engine/layout/element.h"
#include "engine/scene/action.h"

namespace tess {

// A <timeline> as an action for the root of its layout.
Action timelineAction(const Element& timeline);

}  // namespace tess
