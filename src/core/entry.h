#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_base.h"

namespace tess {

// The game's application object. It seeds the dice, from the time of day unless it is given a seed.
class MyApp : public AppBase {
public:
    explicit MyApp(std::optional<uint64_t> seed = {});

private:
    void onCreate(std::optional<uint64_t> seed);
};

// The last six digits of the time, reversed.
uint64_t seedFromTime(int64_t unixSeconds);

// Starts the game on stage(), once platform(), the writable folder and the endpoints are set: puts updated content in
// front of the shipped, starts the core services and enters the first scene. Keep the result for the run.
Ref<AppBase> startGame(std::optional<uint64_t> seed = {}, std::string_view firstScene = {});

// Ties the game to stage() and platform(): the screen's size, the volumes, the texts of layouts, the error handler,
// and the network and the sound, which from now on move with every tick.
void startCoreServices();

// Logs an error with the calls that led to it and hands both to the crash-report service. Gives the text logged.
std::string G_TRACKBACK(const std::string& message);
// Writes a line to the log and to the crash-report service's.
void crashLogPrint(const std::string& line);

}  // namespace tess
