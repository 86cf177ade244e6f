#include <benchmark/benchmark.h>

#include "data/constants/world_map.h"
#include "drive/steps.h"
#include "engine/draw/draw_list.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/map/expeditions.h"
#include "screens/map/fog.h"
#include "screens/map/world_map_scene.h"

namespace tess {
namespace {

// Our part of a frame on the map, under clouds that cover all of it, while four heroes walk a long way that the server
// need not hear of.
void FourPartiesUnderTheLargestFog(benchmark::State& state) {
    drive::Playthrough play({.save = "veteran"});
    drive::runSteps(play, "tap Button_Map");
    WorldMapScene& scene = *worldMap();
    for (const Vec2 corner : {Vec2{}, Vec2{MapMaxX, MapMaxY}}) scene.fog->addSeePoint(corner, PointEyeshot);
    for (int row = 0; row < 300; ++row) scene.fog->addClouds(stage().visibleSize());
    for (int party = 0; party < 4; ++party) {
        const Vec2 afar{4400, 600.0 + 700 * party};
        const auto task = createTask(_TASK_TYPE_BACKTOWN, User->townPoint(), afar);
        User->addNewTask(task);
        User->heros[party]->setPrepareTask(*task);
        task->setReadyHero(*User->heros[party]);
        task->createPathes();
        task->startTask();
        scene.expeditions->showTaskPath(*task);
    }

    DrawList list;
    for (auto _ : state) {
        stage().tick();
        stage().draw(list);
    }
    state.counters["clouds"] = static_cast<double>(scene.fog->cloudCount());
    state.counters["drawCalls"] = static_cast<double>(list.drawCalls());
}
BENCHMARK(FourPartiesUnderTheLargestFog)->Iterations(1200)->Unit(benchmark::kMillisecond);

// Looking for clouds to clear by the town, with so many rows and columns of them added far away.
void ClearingFog(benchmark::State& state) {
    drive::Playthrough play({.save = "newcomer"});
    Fog& fog = *worldMap()->fog;
    fog.addSeePoint({MapMaxX, MapMaxY}, PointEyeshot);
    for (int line = 0; line < state.range(0); ++line) fog.addClouds(stage().visibleSize());
    for (auto _ : state) fog.cleanCloudArea(User->townPoint() + Vec2{-400, 0}, PointEyeshot);
    state.counters["clouds"] = static_cast<double>(fog.cloudCount());
}
BENCHMARK(ClearingFog)->Arg(0)->Arg(300)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
