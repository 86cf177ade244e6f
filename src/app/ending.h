#pragma once

namespace tess {

// Undoes startGame while the stage still stands: the scene exits, then the run's state and the platform go.
void endGame();

}  // namespace tess
