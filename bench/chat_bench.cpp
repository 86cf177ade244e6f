#include <benchmark/benchmark.h>

#include "drive/playthrough.h"
#include "net/chat_client.h"
#include "screens/social/chat_layer.h"

namespace tess {
namespace {

// The time should not grow with the messages that have come.
void OpenChatWindow(benchmark::State& state) {
    const drive::Playthrough play({.save = "newcomer"});
    ChatMessageData.assign(state.range(), {chat::kTalk, "them", "Them", 1, 1, ChatChannel::World, "Hello |【001】|"});
    for (auto _ : state) benchmark::DoNotOptimize(createChatLayer());
}
BENCHMARK(OpenChatWindow)->Arg(50)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess
