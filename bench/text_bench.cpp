/*
 * Times setting a label to the text it already has, setting it to a different one, and listing
 * what to draw for 200 outlined labels.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/text.h"

namespace tess {
namespace {

void SettingTheSameText(benchmark::State& state) {
    Text label("Gold 1234567", TextStyle{.outline = 2});
    for (auto _ : state) label.setText("Gold 1234567");
}
BENCHMARK(SettingTheSameText);

void SettingAnotherText(benchmark::State& state) {
    Text label("", TextStyle{.outline = 2});
    int turn = 0;
    // The two texts take turns, so no call passes the one before it again.
    for (auto _ : state) label.setText(++turn % 2 ? "Gold 1234567" : "Gold 7654321");
}
BENCHMARK(SettingAnotherText);

void Drawing200OutlinedLabels(benchmark::State& state) {
    Node screen;
    // Ten labels to a row: number 57 goes to x 1330, y 250.
    for (int i = 0; i < 200; ++i)
        screen.add<Text>("Hero 勇者 " + std::to_string(i), TextStyle{.outline = 2})
            .setPosition(i % 10 * 190, i / 10 * 50);
    DrawList list;
    for (auto _ : state) {
        list.begin({1920, 1080});
        screen.drawTree(list, {});
    }
    state.counters["draw calls"] = static_cast<double>(list.drawCalls());
}
BENCHMARK(Drawing200OutlinedLabels);

}  // namespace
}  // namespace tess
