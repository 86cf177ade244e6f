#pragma once

#include <vector>

#include "base/geometry.h"
#include "model/figure/host_layer.h"

// The names and speech bubbles over the figures in the street, which must not cover each other in a crowd.
namespace tess {

// How far each rectangle has to rise so that none covers another, `gap` apart. They come front first: the first keeps
// its place, and each later one rises just clear of all those before it, where they have ended up.
std::vector<double> liftsClearOf(const std::vector<Rect>& frontFirst, double gap);

// Moves the name and bubble of each showing figure a step toward where they clear those of the figures in front of it
// and lie wholly on the screen, and back once the crowd has gone. Called every frame, it settles within a few.
void spreadStreetLabels(const Figures& figures);

}  // namespace tess
