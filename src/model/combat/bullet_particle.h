#pragma once

#include "engine/scene/node.h"

namespace tess {

// Little skeletons that flash one after another at random points of a bullet's box.
class _bullet_particle : public Node {
public:
    _bullet_particle(int particleId, std::string_view armature, Size area, double groundHeight);
};

// `armature` names a skeleton under "armatures/effects/"; `particleId` is a row of bullet_particles.
Ref<_bullet_particle> createBulletParticle(int particleId, std::string_view armature, Size area, double groundHeight);

}  // namespace tess
