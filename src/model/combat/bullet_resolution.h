#pragma once

#include "model/figure/host_layer.h"

// Whom the bullets of a battle strike, and what follows. `now` is battle time in seconds.
namespace tess {

// Counts down the life of every flying bullet of these figures.
void countBulletLives(const Figures& shooters, double now);

// One step of every flying bullet, first those of the left side and then those of the right.
void bulletActs(CharacterHostLayer& host, const Figures& team1, const Figures& team2, double now);

}  // namespace tess
