#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/scene/stage.h"

namespace tess {

// Times our part of frames, for a benchmark with UseManualTime: the logic, and building the list of what to draw. The
// time is the CPU time of all the program's threads, so a frame that the machine's load held up counts only its work.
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
        const double start = cpuSeconds();
        tick();
        stage().draw(list_);
        const double taken = cpuSeconds() - start;
        state_.SetIterationTime(taken);
        milliseconds_.push_back(taken * 1000);
        drawCalls_ = std::max(drawCalls_, list_.drawCalls());
    }

private:
    static double cpuSeconds() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    benchmark::State& state_;
    DrawList list_;
    std::vector<double> milliseconds_;
    size_t drawCalls_ = 0;
};

}  // namespace tess
