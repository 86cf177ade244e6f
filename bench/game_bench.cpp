// The finished game as it is played: its three main views, opening screens, and a long sitting.
#include <malloc.h>

#include "base/log.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/draw/renderer.h"
#include "engine/draw/window.h"
#include "frame_times.h"

namespace tess {
namespace {

constexpr double kMegabyte = 1 << 20;

double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// The veteran's game, with its log kept off the table of results.
struct QuietGame {
    struct Quiet {
        Quiet() {
            setLogSink([](std::string_view, bool) {});
        }
        ~Quiet() { setLogSink({}); }
    } quiet;
    drive::Playthrough play{{.save = "veteran"}};

    explicit QuietGame(const std::string& steps) { drive::runSteps(play, "wait 2\n" + steps); }
};

void Frame(benchmark::State& state, const char* steps) {
    const double heapBefore = heapMegabytes();
    QuietGame game(steps);
    FrameTimes frames(state);
    for (auto _ : state) frames.time([&] { game.play.tick(); });
    state.counters["heap_MB"] = heapMegabytes() - heapBefore;
    screenshot(stage(), 0.25);
    state.counters["textures_MB"] = static_cast<double>(Renderer::residentBytes()) / kMegabyte;
}
#define FRAMES(name, steps) \
    BENCHMARK_CAPTURE(Frame, name, steps)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond)
FRAMES(town, "");
FRAMES(map, "tap Button_Map");
FRAMES(battle, "battle 9");

// "worst_ms" is the slowest frame from the lifting of the finger until the screen stands, the server's work included.
void Opening(benchmark::State& state, const char* button) {
    QuietGame game("");
    const Vec2 point = drive::await(game.play, button).worldBounds().centre();
    stage().touches().begin(point);
    FrameTimes frames(state);
    for (auto _ : state) {
        frames.time([&] {
            stage().touches().end(point);
            game.play.tick();
        });
    }
}
#define OPENING(name, button) \
    BENCHMARK_CAPTURE(Opening, name, button)->Iterations(90)->UseManualTime()->Unit(benchmark::kMillisecond)
OPENING(map, "Button_Map");
OPENING(bag, "Button_Bag");
OPENING(teams, "Button_team");
OPENING(chat, "Button_chat");
OPENING(storyBook, "Button_StoryGame");
OPENING(playerInfo, "Panel_title/Panel_Head");

// An hour of random play without pictures, the server included.
void AnHourOfPlay(benchmark::State& state) {
    constexpr double kQuarter = 900;
    QuietGame game("");
    int quarter = 0;
    for (auto _ : state) {
        drive::runSteps(game.play, fmt::format("monkey {}", kQuarter));
        state.counters[fmt::format("heap{}_MB", 15 * ++quarter)] = heapMegabytes();
    }
    state.counters["timesRealTime"] = {kQuarter, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(AnHourOfPlay)->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tess
