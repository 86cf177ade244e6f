/*
 * Forwards timer requests to the stage's scheduler, passing the owner along with each callback.
 * Stopping and querying first check that a stage exists; starting requires one.
 */
#include "core/timers.h"

#include "engine/scene/stage.h"

namespace tess {

TimerId STARTTIMER(const Owner& owner, std::function<void(double)> callback, double interval, bool paused) {
    const TimerId id = stage().scheduler().every(owner, interval, std::move(callback));
    if (paused) stage().scheduler().setPaused(id, true);
    return id;
}

TimerId STARTTIMER(const Owner& owner, std::function<void()> callback, double interval, bool paused) {
    // The lambda takes a double, which selects the other overload instead of calling this one
    // again, and drops the elapsed seconds.
    return STARTTIMER(
        owner, [callback = std::move(callback)](double) { callback(); }, interval, paused);
}

TimerId startDelay(const Owner& owner, std::function<void()> callback, double seconds) {
    return stage().scheduler().after(owner, seconds, std::move(callback));
}

// Destructors stop their timers too, and may outlive the stage.
void STOPTIMER(TimerId id) {
    if (Stage::exists()) stage().scheduler().stop(id);
}

bool timerRunning(TimerId id) {
    return Stage::exists() && stage().scheduler().running(id);
}

}  // namespace tess
