/*
 * Brings the game up and routes its errors. startGame puts the update folders in front, ties the
 * core services to the stage and only then creates the application and its first scene, so that a
 * failure there already reaches G_TRACKBACK. The services live on one Span, which lets them be
 * started again without doubling.
 */
#include "core/entry.h"

#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "core/clock.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/layout/layout.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

// Owns the timer and the listener of the core services.
Span services;

void addUpdateSearchPaths() {
    // Each call goes to the very front, so "update/src" ends up ahead of "update/res".
    files().addSearchPathFront(files().writableFolder() / "update/res");
    files().addSearchPathFront(files().writableFolder() / "update/src");
}

}  // namespace

MyApp::MyApp(std::optional<uint64_t> seed) {
    onCreate(seed);
}

void MyApp::onCreate(std::optional<uint64_t> seed) {
    dice().seed(seed.value_or(seedFromTime(toInt64(GetTime()))));
}

uint64_t seedFromTime(int64_t unixSeconds) {
    uint64_t seed = 0;
    // Takes digits from the right: 1234567 gives 765432 and the next second 865432, so
    // neighbouring seconds get seeds far apart.
    for (int digit = 0; digit < 6; ++digit, unixSeconds /= 10) seed = seed * 10 + unixSeconds % 10;
    return seed;
}

Ref<AppBase> startGame(std::optional<uint64_t> seed, std::string_view firstScene) {
    addUpdateSearchPaths();
    startCoreServices();
    const auto app = make<MyApp>(seed);
    // An exception from the first scene goes to the error handler, and the application is returned
    // all the same.
    shielded([&] { app->run(firstScene); });
    return app;
}

void startCoreServices() {
    setErrorHandler(G_TRACKBACK);
    setLayoutTranslator([](const std::string& key) { return L(key); });
    loadScreenConstants(stage().visibleSize());
    loadVolumes();

    // Cuts off the listener and the timer of an earlier call, which would otherwise poll and
    // advance the sound twice a tick.
    services.end();
    stage().resized.listen(services, resizeScreenConstants);
    stage().steadyScheduler().every(services, 0, [](double seconds) {
        platform().poll();
        audio().advance(seconds);
        // Nothing that a tick uses of them outlasts it.
        releaseReplacedTables();
    });
}

std::string G_TRACKBACK(const std::string& message) {
    // Still the trace of the reported exception, as the handler runs before the catch block that
    // reports it is left.
    const std::string trace = lastThrowTrace();
    const std::string text = fmt::format("{}\nstack traceback:\n{}", message, trace);
    faultLine(text);
    device().reportCrash(message, trace);
    return text;
}

void crashLogPrint(const std::string& line) {
    logLine(line);
    device().writeCrashLog(line);
}

}  // namespace tess
