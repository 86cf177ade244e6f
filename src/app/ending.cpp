/*
 * Clears the stage first, while the run's state and the platform are still there.
 */
#include "app/ending.h"

#include "core/run_state.h"
#include "engine/io/platform.h"
#include "engine/scene/stage.h"

namespace tess {

void endGame() {
    stage().clear();
    resetRunState();
    platform() = {};
}

}  // namespace tess
