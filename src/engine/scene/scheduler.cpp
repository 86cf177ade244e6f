#include "engine/scene/scheduler.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/overdue.h"

namespace tess {
namespace {

// Sixty ticks must make a second although their sum falls a hair short.
constexpr double kSlack = 1e-9;

// Ids are never reused, so that one kept from an earlier stage names nothing.
uint64_t lastId = 0;

TimerId nextId() {
    return TimerId{++lastId};
}

}  // namespace

TimerId Scheduler::every(const Owner& owner, double interval, std::function<void(double)> callback) {
    timers_.push_back(std::make_unique<Timer>(Timer{nextId(), &owner, interval, std::move(callback)}));
    // Started by a late firing, it counts from when that was due.
    timers_.back()->due = interval - overdue();
    timers_.back()->sinceLastRun = overdue();
    return timers_.back()->id;
}

TimerId Scheduler::after(const Owner& owner, double seconds, std::function<void()> callback) {
    const TimerId id = every(owner, seconds, [callback = std::move(callback)](double) { callback(); });
    timers_.back()->once = true;
    return id;
}

Scheduler::Timer* Scheduler::find(TimerId id) const {
    const auto found = std::ranges::lower_bound(timers_, id, {}, [](const auto& timer) { return timer->id; });
    return found != timers_.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::stop(TimerId id) {
    if (Timer* timer = find(id)) timer->stopped = true;
}

void Scheduler::setPaused(TimerId id, bool paused) {
    if (Timer* timer = find(id)) timer->paused = paused;
}

bool Scheduler::running(TimerId id) const {
    const Timer* timer = find(id);
    return timer && !timer->stopped && timer->owner;
}

size_t Scheduler::count() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return !timer->stopped && timer->owner; });
}

TimerId Scheduler::upcoming() {
    return TimerId{lastId + 1};
}

void Scheduler::advance(double seconds) {
    advance(seconds, upcoming());
}

void Scheduler::advance(double seconds, TimerId startedBefore) {
    // By ascending id, so those started by the callbacks come after.
    for (size_t i = 0; i < timers_.size() && timers_[i]->id < startedBefore; ++i) {
        Timer& timer = *timers_[i];
        if (timer.stopped || timer.paused) continue;
        timer.sinceLastRun += seconds;
        timer.due -= seconds;
        if (timer.due > kSlack) continue;
        // One that runs every tick is due at each.
        const double late = timer.interval > 0 ? std::max(-timer.due, 0.0) : 0;
        timer.due = std::max(timer.due + timer.interval, 0.0);
        timer.stopped = timer.once;
        if (const auto pinned = timer.owner.lock()) {
            const Firing firing(late);
            shielded(timer.callback, std::exchange(timer.sinceLastRun, 0));
        }
    }

    // What a callback holds may stop timers as it is destroyed, so the list is made whole first.
    std::vector<std::unique_ptr<Timer>> ended;
    for (auto& timer : timers_) {
        if (timer->stopped || !timer->owner) ended.push_back(std::move(timer));
    }
    if (!ended.empty()) std::erase(timers_, nullptr);
}

}  // namespace tess
