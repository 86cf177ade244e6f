#pragma once

#include <optional>

namespace tess {

class Node;

// Sets the recipe panel's thermometer and the card that explains it. Given the temperature before, the column climbs
// or sinks from there a degree at a time, and the difference floats up from it.
void showThermometer(Node& recipePanel, double temperature, std::optional<double> previous);

}  // namespace tess
