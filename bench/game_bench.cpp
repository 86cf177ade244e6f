// The finished game as it is played: its three main views, opening screens, and a long sitting.
#include <malloc.h>

#include "app/in_process_network.h"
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
    drive::Playthrough play;

    explicit QuietGame(const std::string& steps, const char* save = "veteran") : play({.save = save}) {
        drive::runSteps(play, "wait 2\n" + steps);
    }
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

// Every screen that a player can open, by the steps that lead to it and those that open it. "worst_ms" is the
// slowest frame from the first touch until the screen has stood for a second, the server's work included.
void Opening(benchmark::State& state, const char* save, const char* way, const char* opening) {
    QuietGame game(way, save);
    FrameTimes frames(state);
    game.play.wrapTicks([&](const std::function<void()>& tick) { frames.time(tick); });
    for (auto _ : state) drive::runSteps(game.play, std::string(opening) + "\nwait 1");
    game.play.wrapTicks({});
}
#define OPENING(name, save, way, opening) \
    BENCHMARK_CAPTURE(Opening, name, save, way, opening)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
// The town's buildings and people
OPENING(heroHouse, "veteran", "", "building herohouse");
OPENING(tavern, "veteran", "", "building pothouse");
OPENING(alchemy, "artisan", "", "building room");
OPENING(well, "artisan", "", "building fountain");
OPENING(noticeBoard, "artisan", "", "building notice");
OPENING(guildHall, "guildmaster", "", "building townhouse");
OPENING(mailbox, "newcomer", "", "building mailbox");
OPENING(shop, "veteran", "", "npc 39");
OPENING(exchange, "artisan", "", "npc 40");
OPENING(outings, "artisan", "", "npc 42");
OPENING(meal, "artisan", "", "npc 49");
OPENING(heroMenu, "veteran", "", "hero 1");
// The town's buttons
OPENING(map, "veteran", "", "tap Button_Map");
OPENING(bag, "veteran", "", "tap Button_Bag");
OPENING(teams, "veteran", "", "tap Button_team");
OPENING(chat, "newcomer", "", "tap Button_chat");
OPENING(guildChat, "newcomer", "tap Button_chat", "tap Button_union");
OPENING(playerInfo, "veteran", "", "tap Panel_title/Panel_Head");
OPENING(settings, "veteran", "tap Panel_title/Panel_Head", "tap infoLayer/Button_2");
OPENING(titles, "artisan", "tap Panel_title/Panel_Head", "tap infoLayer/Button_3");
// The story book
OPENING(storyBook, "veteran", "", "tap Button_StoryGame");
OPENING(heroPage, "veteran", "tap Button_StoryGame", "tap ListView_1/Panel_node{Rowan}");
OPENING(notebook, "veteran", "tap Button_StoryGame\ntap ListView_1/Panel_node{Rowan}", "tap Button_shouzhang");
OPENING(heroTasks, "veteran", "tap Button_StoryGame\ntap ListView_1/Panel_node{Corvin}", "tap Button_gonglve");
// The map's panels
OPENING(stage, "pathfinder", "tap Button_Map", "gate 2");
OPENING(nest, "veteran", "tap Button_Map", "gate 101");
OPENING(rival, "veteran", "tap Button_Map", "gate 201");
OPENING(partyChoice, "veteran", "tap Button_Map\ngate 101", "tap Button_Team");
// The battle's panels, and the end of a battle
OPENING(battle, "pathfinder", "tap Button_Map\ngate 2", "tap Button_Go");
OPENING(battleResult, "veteran", "battle 9", "sweep\nwait 3");

// An hour of random play without pictures, the server included.
void AnHourOfPlay(benchmark::State& state) {
    constexpr double kQuarter = 900;
    QuietGame game("");
    int quarter = 0;
    for (auto _ : state) {
        drive::runSteps(game.play, fmt::format("monkey {}", kQuarter));
        // What scripts remember of the requests is no part of the game.
        game.play.http().forgetSent();
        state.counters[fmt::format("heap{}_MB", 15 * ++quarter)] = heapMegabytes();
    }
    state.counters["timesRealTime"] = {kQuarter, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(AnHourOfPlay)->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tess
