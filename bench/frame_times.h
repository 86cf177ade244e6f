#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/scene/stage.h"

namespace tess {

// Times our part of frames, for a benchmark with UseManualTime: the logic, and building the list of what to draw.
class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : state_(state) {}
    ~FrameTimes() {
        if (milliseconds_.empty()) return;
        std::ranges::sort(milliseconds_);
        state_.counters["median_ms"] = milliseconds_[milliseconds_.size() / 2];
        state_.counters["p99_ms"] = milliseconds_[milliseconds_.size() * 99 / 100];
        state_.counters["worst_ms"] = milliseconds_.back();
        state_.counters["mostDrawCalls"] = static_cast<double>(drawCalls_);
    }

    template <class Tick>
    void time(Tick tick) {
        const auto start = std::chrono::steady_clock::now();
        tick();
        stage().draw(list_);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state_.SetIterationTime(taken.count());
        milliseconds_.push_back(taken.count() * 1000);
        drawCalls_ = std::max(drawCalls_, list_.drawCalls());
    }

private:
    benchmark::State& state_;
    DrawList list_;
    std::vector<double> milliseconds_;
    size_t drawCalls_ = 0;
};

}  // namespace tess
