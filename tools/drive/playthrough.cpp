/*
 * Runs the game without a window, on a Stage stepped one tick at a time, against a server built in
 * this process or a real one that is named. The constructor makes the server first and then starts
 * the game, while restart() replaces only the game, so the server keeps its world. Waiting,
 * touching and logging in all go through tick(), which advances virtual time, steps the stage and
 * turns logged faults into a Failure. Ticks are held to real time only against a real server.
 */
#include "drive/playthrough.h"

#include <thread>

#include "app/ending.h"
#include "app/in_process_network.h"
#include "base/files.h"
#include "base/log.h"
#include "core/entry.h"
#include "core/run_state.h"
#include "data/texts.h"
#include "engine/draw/texture.h"
#include "engine/io/platform.h"
#include "engine/layout/layout.h"
#include "net/endpoints.h"
#include "screens/startup/login_steps.h"
#include "server/player/prepared.h"
#include "server/server.h"

namespace tess::drive {
namespace {

// Where the virtual clock starts: a morning in January 2027.
constexpr int64_t kStartMilliseconds = 1'800'000'000'000;
// The frames that a player takes to lift the finger and look.
constexpr double kPauseAfterTouch = 0.1;
constexpr double kLongestLogin = 5;

// server_, http_ and sockets_ stay null when a real server is named; this turns such a null into a
// Failure before it is dereferenced.
template <class T>
T& local(T* part) {
    if (!part) throw Failure("this needs the server in this process, so it cannot go with --server");
    return *part;
}

}  // namespace

// preparedUuid_ reads options_, since the parameter has been moved from by then; this relies on
// options_ being declared before it in the class.
Playthrough::Playthrough(Options options) : options_(std::move(options)), preparedUuid_(options_.guest) {
    if (options_.data.empty()) options_.data = scratch_.emplace().path();
    std::filesystem::create_directories(options_.data);
    if (options_.server.empty()) {
        server_ = std::make_unique<server::Server>(server::Settings{
            .dataFolder = scratch_ ? "" : options_.data / "server",
            .clock = [this] { return virtualMilliseconds(); },
            .seed = options_.seed,
            .hashingCost = server::Settings::kCheapHashing,
        });
    }
    // The destructor does not run for a constructor that throws, so a half-started game has to be
    // ended here.
    try {
        startGame();
    } catch (...) {
        endGame();
        throw;
    }
}

Playthrough::~Playthrough() {
    endGame();
}

void Playthrough::restart() {
    // A killed game writes nothing on its way out.
    platform().store = std::make_shared<KeyValueStore>();
    // Whatever the game saves while ending goes to the throwaway store; startGame() then opens
    // store.db again.
    endGame();
    startGame();
}

void Playthrough::startGame() {
    // The stage is 1080 high whatever the frame, and only its width follows the shape: a frame of
    // 1280x960 gives 1440x1080.
    stage_.emplace(Size{std::round(options_.frame.width * 1080 / options_.frame.height), 1080});
    setGameLanguage(options_.language);
    files().setWritableFolder(options_.data);
    platform().store = std::make_shared<KeyValueStore>(options_.data / "store.db");
    connect();

    // Each start takes the next seed, 1 and then 2 after a restart, so starts differ among
    // themselves but repeat from run to run.
    const uint64_t seed = options_.seed + starts_++;
    if (options_.bare) {
        startCoreServices();
        stage_->replaceScene(make<Node>());
    } else {
        app_ = tess::startGame(seed, options_.scene);
    }
    tick();
    if (!options_.save.empty() || !options_.guest.empty()) logInPrepared();
}

void Playthrough::connect() {
    useServerAt(server_ ? "localhost:7430" : options_.server);
    app_key = server_ ? server_->appKey() : options_.appKey;
    if (!server_) return;
    platform().http = http_ = std::make_shared<InProcessHttp>(*server_);
    platform().sockets = sockets_ = std::make_shared<InProcessSockets>(*server_);
    platform().wallClock = [this] { return virtualMilliseconds(); };
}

// The save is loaded into the server once and its uuid kept, so a restart logs in to the same
// account with its progress. A guest's uuid is there from the constructor, and then no save is
// loaded.
void Playthrough::logInPrepared() {
    if (preparedUuid_.empty())
        preparedUuid_ =
            server::loadSave(server(), std::filesystem::path(TESSARIL_SAVES) / (options_.save + ".save")).uuid;
    logInDirectly(*app_, preparedUuid_);
    if (!waitFor(kLongestLogin, [this] { return stage_->scene()->name() == "WorldMapScene"; }))
        throw Failure("the prepared player did not reach the world");
}

void Playthrough::endGame() {
    if (stage_) tess::endGame();
    app_.reset();
    stage_.reset();
    http_.reset();
    // The server lives on, and has to hear that its chat lines are gone.
    if (sockets_) {
        sockets_->setReachable(false);
        sockets_->poll();
    }
    sockets_.reset();
    // Files, pictures and layouts are shared by the whole process, so they are reset here lest the
    // next start find those of this one.
    files() = Files::shipped();
    pictures().clear();
    clearLayoutCache();
}

// Worked out from the total of ticks each time, so that rounding never adds up: at 60 ticks a
// second, 100 ticks give 1666 ms.
int64_t Playthrough::virtualMilliseconds() const {
    return kStartMilliseconds + skippedMilliseconds_ + ticks_ * 1000 / Stage::kTicksPerSecond;
}

void Playthrough::tick() {
    if (!server_) {
        // The deadline moves on from the last deadline, not from now, so after a slow tick the
        // next ones sleep less until they have caught up.
        nextTick_ += std::chrono::nanoseconds(std::chrono::seconds(1)) / Stage::kTicksPerSecond;
        std::this_thread::sleep_until(nextTick_);
    }
    ++ticks_;
    // A wrapper has to call what it is given, or the clock goes on while the stage stands still.
    if (wrapTicks_)
        wrapTicks_([this] { stage_->tick(); });
    else
        stage_->tick();
    checkFaults();
}

void Playthrough::wait(double seconds) {
    waitFor(seconds, [] { return false; });
}

// The condition is tested before the first tick, so one that holds already costs no time, and once
// more after the last. At 60 ticks a second, 0.05 seconds are 3 ticks and up to 4 tests.
bool Playthrough::waitFor(double seconds, const std::function<bool()>& condition) {
    for (auto left = std::lround(seconds * Stage::kTicksPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

void Playthrough::skip(double seconds) {
    // Called only for its Failure, before the clock is touched: a real server's time cannot be
    // moved.
    local(server_.get());
    skippedMilliseconds_ += std::llround(seconds * 1000);
    tick();
}

void Playthrough::tap(Vec2 point, double holdSeconds) {
    stage_->touches().begin(point);
    wait(holdSeconds);
    stage_->touches().end(point);
    wait(kPauseAfterTouch);
}

void Playthrough::drag(Vec2 from, Vec2 to, double seconds) {
    const auto steps = std::max(1L, std::lround(seconds * Stage::kTicksPerSecond));
    stage_->touches().begin(from);
    for (long step = 1; step <= steps; ++step) {
        // A tick before each move gives every position a frame of its own; 0.4 seconds at 60 ticks
        // a second make 24 moves, the last exactly at the end point.
        tick();
        stage_->touches().move(from + (to - from) * (static_cast<double>(step) / steps));
    }
    tick();
    stage_->touches().end(to);
    wait(kPauseAfterTouch);
}

void Playthrough::checkFaults() {
    for (const std::string& fault : takeFaults()) {
        const auto named = [&](const std::string& part) { return fault.find(part) != fault.npos; };
        if (std::ranges::none_of(allowedFaults_, named)) throw Failure("a fault was logged: " + fault);
    }
}

server::Server& Playthrough::server() {
    return local(server_.get());
}

InProcessHttp& Playthrough::http() {
    return local(http_.get());
}

InProcessSockets& Playthrough::sockets() {
    return local(sockets_.get());
}

void Playthrough::onServer(const std::function<void(server::Call&)>& work) {
    try {
        server().actAs(cur_UUID, work);
    } catch (const server::Refusal& refusal) {
        throw Failure("the server refuses: " + refusal.code.text());
    }
}

}  // namespace tess::drive
