#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/owner.h"

namespace tess {

// Names a timer; the default one names none.
enum class TimerId : uint64_t {};

// Timers, run in the order of their starting. Each ends with its owner, which is pinned while it runs.
class Scheduler {
public:
    // Every `interval` seconds, carrying the remainder, at most once a tick; every tick for 0. The callback
    // is given the seconds since it last ran. A timer started during a tick first counts in the next; one
    // started by a late firing counts from when that was due (overdue.h).
    TimerId every(const Owner& owner, double interval, std::function<void(double)> callback);
    TimerId after(const Owner& owner, double seconds, std::function<void()> callback);
    // A timer may stop itself. An id that names none is ignored.
    void stop(TimerId id);
    void setPaused(TimerId id, bool paused);
    bool running(TimerId id) const;
    size_t count() const;

    // Runs what is due among the timers started before `startedBefore`, by default those started so far.
    void advance(double seconds);
    void advance(double seconds, TimerId startedBefore);
    // The id that the next timer of any scheduler will have.
    static TimerId upcoming();

private:
    struct Timer {
        TimerId id;
        Weak<const Owner> owner;
        double interval;
        std::function<void(double)> callback;
        bool once = false, paused = false, stopped = false;
        double due = 0, sinceLastRun = 0;
    };
    Timer* find(TimerId id) const;

    std::vector<std::unique_ptr<Timer>> timers_;  // by ascending id
};

}  // namespace tess
