/*
 * Turns the platform's clock into seconds, converting before dividing so that 1500 gives 1.5.
 */
#include "core/clock.h"

#include "engine/io/platform.h"

namespace tess {

double GetTime() {
    return static_cast<double>(platform().wallClock()) / 1000;
}

}  // namespace tess
