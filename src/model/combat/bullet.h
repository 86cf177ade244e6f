#pragma once

#include "engine/scene/node.h"

namespace tess {

// A projectile or an effect area.
class Bullet : public Node {
public:
    bool isActive() const;
    void pause();
    void resume();
};

}  // namespace tess
