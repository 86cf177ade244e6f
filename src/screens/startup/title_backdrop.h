#pragma once

#include "engine/scene/node.h"

namespace tess {

// Widens the title picture when the screen is wider still.
inline void stretchBackdrop(Node& root) {
    Node& backdrop = root.at("Image_Bg");
    if (root.width() > backdrop.width()) backdrop.setSize(root.size());
}

}  // namespace tess
