#include <benchmark/benchmark.h>

#include "drive/playthrough.h"
#include "engine/draw/draw_list.h"
#include "model/player/user.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"
#include "server/player/player.h"

namespace tess {
namespace {

// One frame of a crowded town: everybody's day, their animations, and the list of what to draw.
void townWithFortyHeroes(benchmark::State& state) {
    drive::Playthrough play({.save = "veteran"});
    for (int n = 0; User->heros.size() < 40; ++n) {
        HeroRecord record;
        play.onServer([&](server::Call& call) { record = call.player().addHero(n % 18 + 1); });
        worldMap()->town->showOneHeroInLayer(record);
    }
    play.wait(5);
    DrawList list;
    for (auto frame : state) {
        play.tick();
        stage().draw(list);
    }
}
BENCHMARK(townWithFortyHeroes)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
}  // namespace tess
