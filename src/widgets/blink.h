#pragma once

#include "engine/scene/node.h"

namespace tess {

// Stops the node's actions and makes it pulse for ever.
inline void PlayFadeOutAanFadeIn(Node& node) {
    node.stopAllActions();
    node.run(act::forever(act::sequence({act::fadeTo(0.5, 100), act::fadeTo(0.5, 255)})));
}

inline void showBlinking(Node& mark) {
    mark.setVisible(true);
    PlayFadeOutAanFadeIn(mark);
}

}  // namespace tess
