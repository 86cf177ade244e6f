#include <benchmark/benchmark.h>

#include "engine/scene/stage.h"
#include "model/figure/character.h"

namespace tess {
namespace {

// As for every member of a wave, once its skeleton has been read.
void MakeMonster(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        createPlayerCharacter({.teamType = _TEAM_RIGHT, .soldierId = 29});
        stage.tick();
    }
}
BENCHMARK(MakeMonster);

// As whenever a buff comes or goes.
void RebuildMonsterAttributes(benchmark::State& state) {
    const auto monster = createCharacter({.soldierId = 29});
    monster->buildAttributes(PartyStrength{.LV = 10, .S1 = 100, .S2 = 3000, .S3 = 15, .S4 = 90, .S5 = 15});
    for (auto _ : state) monster->buildAttrLv1and2();
}
BENCHMARK(RebuildMonsterAttributes);

// An avatar is dressed anew for every action.
void StartAvatarAction(benchmark::State& state) {
    Stage stage;
    const auto hero = createPlayerCharacter({.jobId = 1, .headImg = 7, .faceId = 1});
    for (auto _ : state) hero->playAnimation(CharacterActionName_ATTACK);
}
BENCHMARK(StartAvatarAction);

}  // namespace
}  // namespace tess
