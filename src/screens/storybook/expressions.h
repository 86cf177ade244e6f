#pragma once

#include <functional>

namespace tess {

class Node;

// Opens, over a hero's page, the list of every hero's expressions as the player's records have them. A tap on one shows
// its condition, and takes it once that is met.
void showExpressionSystem(Node& page, std::function<void()> closeBook);

}  // namespace tess
