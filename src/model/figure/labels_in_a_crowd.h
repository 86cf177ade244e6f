#pragma once

#include <vector>

#include "base/geometry.h"
#include "model/figure/host_layer.h"

// The names and speech bubbles over a crowd of figures, in the street or in battle, which must not cover each other.
namespace tess {

// How far each rectangle has to rise so that none covers another, `gap` apart. They come front first: the first keeps
// its place, and each later one rises just clear of the `fixed` ones and of all those before it, where they have
// ended up.
std::vector<double> liftsClearOf(const std::vector<Rect>& frontFirst, double gap, const std::vector<Rect>& fixed = {});

// Moves the name and bubble of each showing figure a step toward where they clear those of the figures in front of it
// and whatever else is written on the screen (`keepClearOf`, in screen units), and lie wholly on the screen; back once
// the crowd has gone. Called every frame, it settles within a few.
void spreadLabels(const Figures& figures, const std::vector<Rect>& keepClearOf = {});

}  // namespace tess
