#pragma once

#include <span>

#include "engine/scene/node.h"

namespace tess {

constexpr double kLetterFadeSeconds = 0.2;

// Hides the letters and fades them in one after another. Gives the moment at which the last begins to.
double fadeInLetters(std::span<const Ref<Node>> letters, double secondsEach, double start = 0);
// Shows them whole, and drops whatever was to follow the last.
void showLetters(std::span<const Ref<Node>> letters);

}  // namespace tess
