#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/locations.h"
#include "engine/scene/stage.h"

namespace tess {
class AppBase;
class InProcessHttp;
class InProcessSockets;
namespace server {
class Call;
class Server;
}  // namespace server
}  // namespace tess

namespace tess::drive {

struct Options {
    // Holds the client's store and the server's world. Without one they last as long as the play-through.
    std::filesystem::path data;
    uint64_t seed = 1;
    std::string language = "en";
    // Of the window that is imagined, and so of screenshots.
    Size frame{1920, 1080};
    // A prepared player of tests/saves/ to be logged in as.
    std::string save;
    // A real server, to be played against in real time, and its application key.
    std::string server, appKey;
    // The uuid of a guest account with a role, to be logged in as in place of a prepared player.
    std::string guest;
    // The first scene, if not the game's own.
    std::string scene;
    // An empty scene instead of the game, to look at layouts and pictures.
    bool bare = false;
    // What relative names of screenshots start from.
    std::filesystem::path shots;
};

// A step that could not be taken, or an expectation that did not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// The real game without a window: on the virtual clock with the server in this process, unless told otherwise.
// It throws a Failure as soon as a fault is logged.
class Playthrough {
public:
    explicit Playthrough(Options options);
    ~Playthrough();

    const Options& options() const { return options_; }
    // Ends the game as a kill would and starts it again; with a prepared player, logged in again.
    void restart();

    // --- Time ---

    void tick();
    // Every tick of the game goes through this, to be timed for instance.
    void wrapTicks(std::function<void(const std::function<void()>& tick)> wrapper) { wrapTicks_ = std::move(wrapper); }
    void wait(double seconds);
    // Ticks until the condition holds; false if it still does not after that long.
    bool waitFor(double seconds, const std::function<bool()>& condition);
    // Moves the time of day on, for client and server alike, without running the frames in between.
    void skip(double seconds);

    // --- Fingers, through the real dispatch ---

    void tap(Vec2 point, double holdSeconds = 0.05);
    void drag(Vec2 from, Vec2 to, double seconds = 0.4);

    // --- Faults ---

    // From now on a fault that holds this text does not end the play-through.
    void allowFault(std::string part) { allowedFaults_.push_back(std::move(part)); }
    void checkFaults();

    // --- The server in this process; these fail when a real one is played against ---

    server::Server& server();
    InProcessHttp& http();
    InProcessSockets& sockets();
    // Reads or changes the world as a handler would for the account that is logged in.
    void onServer(const std::function<void(server::Call&)>& work);

private:
    void startGame();
    void endGame();
    void connect();
    void logInPrepared();
    int64_t virtualMilliseconds() const;

    Options options_;
    std::optional<TemporaryFolder> scratch_;
    int64_t ticks_ = 0, skippedMilliseconds_ = 0;
    int starts_ = 0;
    std::chrono::steady_clock::time_point nextTick_ = std::chrono::steady_clock::now();
    std::vector<std::string> allowedFaults_;
    std::function<void(const std::function<void()>&)> wrapTicks_;
    std::string preparedUuid_;
    std::unique_ptr<server::Server> server_;
    std::shared_ptr<InProcessHttp> http_;
    std::shared_ptr<InProcessSockets> sockets_;
    std::optional<Stage> stage_;
    Ref<AppBase> app_;
};

}  // namespace tess::drive
