#pragma once

#include "rules/records/item_records.h"

// What a hero's next star costs and brings.
namespace tess {

constexpr int kMostStars = 5;

// The items for the step from a star to the next; none when there is no such step. `cType` is the type tag of the
// hero's Heros row, and empty for a random hero.
ItemCounts nextStarCost(std::string_view cType, int star);

// How many levels' worth of growth the step brings a hero of a quality; 1 for one that has no parameter.
double getQualityUpRate(std::string_view quality);

}  // namespace tess
