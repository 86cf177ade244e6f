#pragma once

#include "bake/rig/design.h"

namespace tess::bake {

// A large still picture of a rig, drawn afresh from its parts. The design has the <portrait> laid over it.
Bitmap portraitOf(const RigFile& file, const Design& design);

}  // namespace tess::bake
