#pragma once

namespace tess {

class Node;

// The volumes, the game's web page, quitting, and the window's size. Changing that returns to the login scene.
void showSetting(Node& parent);

}  // namespace tess
