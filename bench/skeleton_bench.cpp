/*
 * Times a hundred skeletons moving on by a sixtieth of a second each and giving their bounds. They
 * share one set of data, built in memory, and are started a hundredth of a second apart, so that
 * they stand at different points of the animation.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace tess {
namespace {

constexpr int kBones = 20;

// A chain of bones that each carry a picture, and turn and move along curves.
Ref<const SkeletonData> chain() {
    auto data = make<SkeletonData>();
    SkeletonData::Animation& wave = data->animations["wave"];
    wave.duration = 1;
    SkeletonData::Keys<SkeletonData::Point> keys;
    // Nine keys at steps of 1/8, which a float holds exactly, so the last falls on 1, the
    // animation's duration.
    for (float key = 0; key <= 8; ++key)
        keys.push_back({key / 8, {key * 5, key}, SkeletonData::Curve::bezier(0.4f, 0, 0.6f, 1)});
    for (int bone = 0; bone < kBones; ++bone) {
        const std::string name = fmt::format("link{}", bone);
        // The first link gets -1, having no link before it.
        data->bones.push_back({name, bone - 1, {.x = 10}});
        data->slots.push_back({name, bone, kWhite, name});
        data->skins["default"].push_back({{name, {}}});
        wave.bones.push_back({bone, keys, keys, {}});
    }
    return data;
}

void PoseAHundredSkeletons(benchmark::State& state) {
    const auto data = chain();
    std::vector<Ref<Skeleton>> crowd;
    for (int i = 0; i < 100; ++i) {
        crowd.push_back(make<Skeleton>(data));
        crowd.back()->setAnimation("wave", true);
        crowd.back()->advance(i * 0.01);
    }
    for (auto _ : state)
        for (const auto& skeleton : crowd) {
            skeleton->advance(1.0 / 60);
            // Keeps the compiler from dropping the bounds as unused.
            benchmark::DoNotOptimize(skeleton->poseBounds());
        }
}
BENCHMARK(PoseAHundredSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
