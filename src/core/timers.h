#pragma once

#include <functional>

#include "engine/scene/scheduler.h"

namespace tess {

// Runs the callback every `interval` seconds of game time, every frame for 0, until it is stopped or its owner is
// gone; so the callback may capture `this`. It may take the seconds since it last ran.
TimerId STARTTIMER(const Owner& owner, std::function<void(double)> callback, double interval, bool paused = false);
TimerId STARTTIMER(const Owner& owner, std::function<void()> callback, double interval, bool paused = false);
// The same, once.
TimerId startDelay(const Owner& owner, std::function<void()> callback, double seconds);

// A timer may stop itself. An id that names none, or one that has ended, is ignored.
void STOPTIMER(TimerId id);
bool timerRunning(TimerId id);

// A method as a callback, which does nothing once the object is gone: `handler(this, &Chat::onMessage)`.
template <class T, class Class, class Result, class... Args>
auto handler(T* object, Result (Class::*method)(Args...)) {
    return [owner = weak(object), method](Args... args) -> Result {
        const auto pinned = owner.lock();
        return pinned ? ((*pinned).*method)(std::forward<Args>(args)...) : Result();
    };
}

}  // namespace tess
