#include <benchmark/benchmark.h>
#include <malloc.h>

#include "base/random.h"
#include "drive/steps.h"
#include "frame_times.h"
#include "model/combat/bullet.h"
#include "model/combat/field.h"
#include "model/figure/character.h"
#include "screens/battle/battle_layer.h"
#include "screens/map/world_map_scene.h"

namespace tess {
namespace {

constexpr int kFrames = 1200;
constexpr size_t kBullets = 100;
constexpr int kArrow = 1;
constexpr std::array kSoldiers{20, 21, 23, 25, 29, 30};

Vec2 somewhere(double fromX, double toX) {
    return {fromX + dice().fraction() * (toX - fromX), 100 + dice().fraction() * 380};
}

// Fills both sides with soldiers who cannot fall, and keeps the waves away.
void crowd(BattleLayer& battle, int figures) {
    battle.gate.monsters.clear();
    battle.setSceneMoveFlag(false);
    for (const auto& hero : battle.team1) hero->setHpScale(1000);
    for (int count = battle.getLiveCharacterNumber(); count < figures; ++count) {
        const bool left = count < figures / 2;
        const auto soldier = createPlayerCharacter({.teamIndex = count + 1,
                                                    .teamType = left ? _TEAM_LEFT : _TEAM_RIGHT,
                                                    .soldierId = kSoldiers[count % kSoldiers.size()]});
        soldier->setShowLayer(&battle, true);
        soldier->setLevelStar(20, 1);
        soldier->buildAttributes();
        soldier->setHpScale(1000);
        soldier->setInBattle(left ? somewhere(200, 900) : somewhere(1000, 1700));
        (left ? battle.team1 : battle.team2).push_back(soldier);
    }
}

// The two unseen figures shoot across the field.
void topUpBullets(BattleLayer& battle) {
    auto &left = *battle.playerGate, &right = *battle.gateMonster;
    while (left.arts.shootbullets.size() + right.arts.shootbullets.size() < kBullets) {
        const bool fromLeft = dice().between(0, 1) == 0;
        _character& sender = fromLeft ? left : right;
        launch(sender, createBullet(kArrow, sender, {.angle = fromLeft ? 0.0 : 180.0}),
               fromLeft ? somewhere(0, 200) : somewhere(1700, 1900));
    }
}

// Our part of each frame of a fight: the game's logic, and building the list of what to draw.
void BattleFrame(benchmark::State& state) {
    drive::Playthrough play({.save = "veteran"});
    drive::runSteps(play, "battle 101");
    BattleLayer& battle = *worldMap()->battleLayer;
    crowd(battle, static_cast<int>(state.range(0)));
    play.wait(3);

    FrameTimes frames(state);
    for (auto _ : state) {
        topUpBullets(battle);
        frames.time([] { stage().tick(); });
    }
}
BENCHMARK(BattleFrame)->Arg(10)->Arg(40)->Arg(160)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The growth includes the playthrough's own record of every request.
void FiftyBattles(benchmark::State& state) {
    drive::Playthrough play({.save = "veteran"});
    const auto fightAndLeave = [&] {
        drive::runSteps(play, "battle 101\nwait 15\ntap Button_Pause\ntap Button_leave\ngone Panel_BattleBG\nwait 1");
    };
    const auto heapKiB = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; };
    fightAndLeave();
    const double first = heapKiB();
    for (auto _ : state) fightAndLeave();
    state.counters["afterFirst_KiB"] = first;
    state.counters["growth_KiB"] = heapKiB() - first;
}
BENCHMARK(FiftyBattles)->Iterations(49)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess
