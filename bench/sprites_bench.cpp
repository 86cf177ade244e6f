#include <benchmark/benchmark.h>

#include "base/random.h"
#include "engine/draw/sprite.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

// Our part of a frame with so many sprites of one sheet, all on the screen and all moving.
void SpritesOfOneSheet(benchmark::State& state) {
    Stage stage;
    const auto scene = make<Node>();
    Node& field = scene->add();
    const char* const frames[] = {"ui/star.png", "ui/lock.png", "ui/red_dot.png"};
    for (int64_t i = 0; i < state.range(0); ++i) {
        field.add<Sprite>(dice().pick(frames))
            .setPosition(stage.visibleSize().at({dice().fraction(), dice().fraction()}));
    }
    field.run(act::forever(act::sequence({act::moveBy(1, {10, 0}), act::moveBy(1, {-10, 0})})));
    stage.replaceScene(scene);

    DrawList list;
    for (auto _ : state) {
        stage.tick();
        stage.draw(list);
    }
    state.counters["drawCalls"] = static_cast<double>(list.drawCalls());
    state.counters["quads"] = static_cast<double>(list.quadCount());
}
BENCHMARK(SpritesOfOneSheet)->Arg(7500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess
