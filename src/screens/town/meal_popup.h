#pragma once

namespace tess {

class Node;

// The waitress's table, where up to four heroes are served a meal that restores energy. It removes itself.
void createEnergyRecoverLayer(Node& parent);

}  // namespace tess
