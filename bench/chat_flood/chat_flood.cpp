// Floods the chat over loopback and prints what it costs the server in memory, and the machine in TCP memory: one
// or more senders talk as fast as their connections let them, to listeners that sign in and then never read again.
// With --waves, each sender instead sends all that its allowance lets it at once, every 11 s; readers read all
// that they are sent, a frame every 10 ms as the game does, and come back when they are cut off.
//
//     tessaril-chat-flood [--listeners 500] [--senders 1] [--seconds 30] [--window 4096] [--waves] [--readers 0]
//
// The server runs in this process; the clients run in a child, so that the memory measured is the server's alone.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <fstream>
#include <thread>
#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "base/system_clock.h"
#include "base/url.h"
#include "data/json.h"
#include "rules/records/chat_records.h"
#include "rules/signing.h"
#include "server/listener.h"
#include "server/server.h"

namespace tess {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Socket = beast::websocket::stream<tcp::socket>;

struct Speaker {
    std::string uuid, nickname;
};

// The kernel's TCP memory of the whole machine, in MiB.
double tcpMiB() {
    std::ifstream sockstat("/proc/net/sockstat");
    for (std::string word; sockstat >> word;)
        if (word == "mem") {
            double pages = 0;
            sockstat >> pages;
            return pages * 4 / 1024;
        }
    return 0;
}

// Resident memory in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

Speaker newSpeaker(server::Server& server, const std::string& nickname) {
    const std::string uuid = server.accounts().createGuest().uuid;
    server.accounts().logIn(uuid, "");
    const int64_t now = server.now();
    const Value params =
        Value::record({{"mod", "Account"}, {"act", "playerCreate"}, {"uuid", uuid}, {"nickname", nickname}});
    const std::string target = fmt::format("{}?token={}&tm={}&ver=4300&params={}", server::kGamePath,
                                           requestToken(server.appKey(), "", now), now, urlEncode(toJson(params)));
    if (server.answer({.isPost = true, .host = "localhost", .target = target}).status != 200)
        throw std::runtime_error("no role for " + nickname);
    return {uuid, nickname};
}

std::string frame(const Speaker& speaker, const char* typeStr, std::optional<std::string> msg) {
    return ChatMessage{typeStr, speaker.uuid, speaker.nickname, 14, 1, ChatChannel::World, std::move(msg)}.encode();
}

// Connects, signs in and logs in; false when the server would not have it.
bool join(Socket& socket, const tcp::endpoint& where, const std::string& appKey, const Speaker& speaker) {
    beast::error_code error;
    beast::get_lowest_layer(socket).connect(where, error);
    const int64_t now = systemMilliseconds() / 1000;
    const std::string target = fmt::format("{}?uuid={}&tm={}&token={}", server::kChatPath, urlEncode(speaker.uuid), now,
                                           requestToken(appKey, "", now));
    if (!error) socket.handshake(where.address().to_string(), target, error);
    if (!error) socket.write(asio::buffer(frame(speaker, chat::kLogin, {})), error);
    return !error;
}

// A sender writes as fast as the connection takes it and reads its echoes; when it is cut off it comes back.
class Sender : public std::enable_shared_from_this<Sender> {
public:
    Sender(asio::io_context& context, tcp::endpoint where, std::string appKey, Speaker speaker, std::atomic<long>& sent,
           bool inWaves)
        : context_(context),
          where_(where),
          appKey_(std::move(appKey)),
          speaker_(std::move(speaker)),
          sent_(sent),
          inWaves_(inWaves) {}

    void start() {
        socket_.emplace(context_);
        if (!join(*socket_, where_, appKey_, speaker_)) return retry();
        read();
        if (!inWaves_) return write();
        wave_ = server::kChatBurst;
        write();
    }

private:
    void retry() {
        pause_.expires_after(std::chrono::milliseconds(100));
        pause_.async_wait([self = shared_from_this()](auto) { self->start(); });
    }
    void read() {
        socket_->async_read(inbox_, [self = shared_from_this(), socket = &*socket_](auto error, size_t) {
            if (error || socket != &*self->socket_) return;
            self->inbox_.clear();
            self->read();
        });
    }
    void write() {
        socket_->async_write(asio::buffer(text_), [self = shared_from_this(), socket = &*socket_](auto error, size_t) {
            if (socket != &*self->socket_) return;
            if (error) return self->retry();
            ++self->sent_;
            if (!self->inWaves_ || --self->wave_ > 0) return self->write();
            self->pause_.expires_after(std::chrono::seconds(11));
            self->pause_.async_wait([self, socket](auto error) {
                if (error || socket != &*self->socket_) return;
                self->wave_ = server::kChatBurst;
                self->write();
            });
        });
    }

    asio::io_context& context_;
    tcp::endpoint where_;
    std::string appKey_;
    Speaker speaker_;
    std::atomic<long>& sent_;
    bool inWaves_;
    // Frames left of this wave.
    int wave_ = 0;
    std::string text_ =
        frame(speaker_, chat::kTalk, "Anyone for a hunt at the old mill? Bring rope, lanterns and bread");
    std::optional<Socket> socket_;
    beast::flat_buffer inbox_;
    asio::steady_timer pause_{context_};
};

// Reads all that it is sent, a frame at a time; when it is cut off it comes back.
class Reader : public std::enable_shared_from_this<Reader> {
public:
    Reader(asio::io_context& context, tcp::endpoint where, std::string appKey, Speaker speaker)
        : context_(context), where_(where), appKey_(std::move(appKey)), speaker_(std::move(speaker)) {}

    void start() {
        socket_.emplace(context_);
        if (!join(*socket_, where_, appKey_, speaker_)) return again();
        read();
    }
    int cuts = 0;
    long frames = 0;

private:
    void again() {
        pause_.expires_after(std::chrono::milliseconds(100));
        pause_.async_wait([self = shared_from_this()](auto) { self->start(); });
    }
    void read() {
        socket_->async_read(inbox_, [self = shared_from_this()](auto error, size_t) {
            if (error) {
                ++self->cuts;
                return self->again();
            }
            ++self->frames;
            self->inbox_.clear();
            self->pause_.expires_after(std::chrono::milliseconds(10));
            self->pause_.async_wait([self](auto) { self->read(); });
        });
    }

    asio::io_context& context_;
    tcp::endpoint where_;
    std::string appKey_;
    Speaker speaker_;
    std::optional<Socket> socket_;
    beast::flat_buffer inbox_;
    asio::steady_timer pause_{context_};
};

// The child's part. Returns how many listeners got in.
int flood(const tcp::endpoint& where, const std::string& appKey, const Speaker& listener,
          const std::vector<Speaker>& senders, int listeners, int readers, int window, bool inWaves, int seconds,
          double tcpBefore) {
    asio::io_context context;
    std::vector<std::unique_ptr<Socket>> deaf;
    int joined = 0;
    for (int index = 0; index < listeners; ++index) {
        auto& socket = deaf.emplace_back(std::make_unique<Socket>(context));
        // By default a small window, so that the server's queue rather than the kernel's takes what they do not read.
        beast::error_code error;
        beast::get_lowest_layer(*socket).open(tcp::v4());
        if (window > 0)
            beast::get_lowest_layer(*socket).set_option(asio::socket_base::receive_buffer_size(window), error);
        joined += join(*socket, where, appKey, listener);
    }
    std::vector<std::shared_ptr<Reader>> reading;
    for (int index = 0; index < readers; ++index)
        reading.emplace_back(std::make_shared<Reader>(context, where, appKey, listener))->start();
    std::atomic<long> sent = 0;
    for (const Speaker& speaker : senders)
        std::make_shared<Sender>(context, where, appKey, speaker, sent, inWaves)->start();
    context.run_for(std::chrono::seconds(seconds));
    fmt::print("{} of {} listeners joined; {} senders sent {} frames, {:.0f} a second\n", joined, listeners,
               senders.size(), sent.load(), double(sent) / seconds);
    if (readers > 0) {
        int cuts = 0;
        long frames = 0;
        for (const auto& reader : reading) {
            cuts += reader->cuts;
            frames += reader->frames;
        }
        fmt::print("{} readers got {} frames and were cut off {} times\n", readers, frames, cuts);
    }
    fmt::print("TCP memory of the machine while the listeners hold their ends: {:.0f} MiB above before\n",
               tcpMiB() - tcpBefore);
    return joined;
}

}  // namespace
}  // namespace tess

int main(int argc, char** argv) {
    using namespace tess;
    int listeners = 500, senders = 1, seconds = 30, readers = 0, window = 4096;
    bool inWaves = false;
    CLI::App options("Floods the chat over loopback and prints the server's memory.");
    options.option_defaults()->always_capture_default();
    options.add_option("--listeners", listeners, "Connections that sign in and never read");
    options.add_option("--senders", senders, "Accounts that talk as fast as they can");
    options.add_option("--seconds", seconds, "How long the flood lasts");
    options.add_option("--window", window, "The listeners' receive buffer in bytes; 0 leaves the system's own");
    options.add_flag("--waves", inWaves, "Senders send all that their allowance lets them at once, every 11 s");
    options.add_option("--readers", readers, "Connections that read all that they are sent, as the game does");
    CLI11_PARSE(options, argc, argv);

    server::Server server({.hashingCost = server::Settings::kCheapHashing, .plantSeeds = false});
    const Speaker listener = newSpeaker(server, "Listener");
    std::vector<Speaker> talkers;
    for (int index = 0; index < senders; ++index)
        talkers.push_back(newSpeaker(server, fmt::format("Talker {}", index)));
    // Every flooding connection comes from one address, which the server would otherwise turn away past its cap.
    const size_t connections = static_cast<size_t>(listeners + readers + 2 * senders) + 16;
    server::Listener serving(server, "127.0.0.1:0", {.inAll = connections, .fromOneAddress = connections});
    const Url address = Url::split(serving.address());
    const tcp::endpoint where(asio::ip::make_address(address.host), std::stoi(address.port));

    std::fflush(stdout);
    const double tcpBefore = tcpMiB();
    const pid_t child = fork();
    if (child == 0) {
        flood(where, server.appKey(), listener, talkers, listeners, readers, window, inWaves, seconds, tcpBefore);
        std::fflush(stdout);
        _exit(0);
    }
    std::thread serve([&] { serving.run(); });
    const double before = residentMiB();
    double peak = before, tcpPeak = tcpBefore;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        peak = std::max(peak, residentMiB());
        tcpPeak = std::max(tcpPeak, tcpMiB());
    }
    const double after = residentMiB();
    serving.stop();
    serve.join();
    fmt::print("server memory: {:.0f} MiB before, {:.0f} MiB at the peak, {:.0f} MiB at the end\n", before, peak,
               after);
    fmt::print("TCP memory of the machine: {:.0f} MiB above before at the peak\n", tcpPeak - tcpBefore);
}
