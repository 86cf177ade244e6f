// Many guests at once against a fresh tessaril-server on loopback. Each makes an account and a role, then sends the
// requests that players send most, one at a time with a pause between them, as a client does. At the end it prints
// the load, the latency of the requests and the most memory that the server held. Guessers, each from an address of
// its own, meanwhile try wrong passwords for one account as fast as they are answered, and registrars, each from an
// address of its own or all from one, make accounts as fast as they are answered; with either, that account's owner
// logs in again and again with the right password.
//
//     tessaril-load --guests 360 --seconds 60 [--guessers 40] [--registrars 40 [--register guests] [--one-address]]
//                   [-- options of tessaril-server]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <thread>
#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "base/files.h"
#include "base/locations.h"
#include "base/url.h"
#include "data/json.h"
#include "rules/signing.h"

extern char** environ;

namespace tess {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

struct Options {
    int guests = 360, seconds = 30, pauseMs = 500, guessers = 0, guessPauseMs = 0, ownerPauseMs = 1000, registrars = 0;
    // "hashed": by name and by open id in turn; "guests": a guest and its role.
    std::string registration = "hashed";
    bool oneAddress = false;
    std::string server;
    std::vector<std::string> serverOptions;
};

// Whether the server has that option.
bool understands(const std::string& server, const std::string& option) {
    std::unique_ptr<FILE, int (*)(FILE*)> help(popen((server + " --help").c_str(), "r"), pclose);
    std::string said;
    char buffer[4096];
    for (size_t length; help && (length = fread(buffer, 1, sizeof buffer, help.get())) > 0;)
        said.append(buffer, length);
    return said.find(option) != std::string::npos;
}

// A tessaril-server of its own, on a fresh folder, for as long as this lives.
class ServerProcess {
public:
    explicit ServerProcess(const Options& options) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> words = {options.server, "--listen", "127.0.0.1:0", "--data",
                                          (folder_.path() / "server").string()};
        // All the guests come from one address, which the server would otherwise hold to fewer connections.
        if (std::ranges::find(options.serverOptions, "--connections-per-address") == options.serverOptions.end())
            words.insert(words.end(), {"--connections-per-address", std::to_string(2 * options.guests)});
        // So are the accounts and roles that they make, beside the one that logs in again and again.
        constexpr int kNewcomersForOthers = 2, kUsualNewcomers = 20;
        if (std::ranges::find(options.serverOptions, "--newcomers-per-address") == options.serverOptions.end() &&
            understands(options.server, "--newcomers-per-address"))
            words.insert(words.end(),
                         {"--newcomers-per-address",
                          std::to_string(std::max(kUsualNewcomers, options.guests + kNewcomersForOthers))});
        words.insert(words.end(), options.serverOptions.begin(), options.serverOptions.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (failed) throw std::runtime_error("cannot start " + options.server);

        address_ = awaitAddress(output[0]);
        appKey_ = readFile(folder_.path() / "server/app.key").value_or("");
        appKey_.erase(appKey_.find_last_not_of(" \r\n") + 1);
        // The server's later lines go on to ours.
        echo_ = std::thread([descriptor = output[0]] {
            char buffer[4096];
            for (ssize_t length; (length = read(descriptor, buffer, sizeof buffer)) > 0;)
                if (write(STDERR_FILENO, buffer, length) < 0) break;
            close(descriptor);
        });
    }
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        if (echo_.joinable()) echo_.join();
    }

    const std::string& address() const { return address_; }
    const std::string& appKey() const { return appKey_; }

    // The size of the world's files, in MB.
    double worldMB() const {
        std::error_code unknown;
        uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder_.path() / "server", unknown))
            if (file.is_regular_file(unknown)) bytes += file.file_size(unknown);
        return bytes / 1e6;
    }

    // The most memory that it has held, in MiB.
    double peakMiB() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        return 0;
    }

private:
    std::string awaitAddress(int descriptor) {
        constexpr auto kPatience = std::chrono::seconds(30);
        const auto deadline = Clock::now() + kPatience;
        std::string said;
        while (Clock::now() < deadline) {
            pollfd ready{.fd = descriptor, .events = POLLIN};
            if (poll(&ready, 1, 100) <= 0) continue;
            char buffer[512];
            const ssize_t length = read(descriptor, buffer, sizeof buffer);
            if (length <= 0) break;
            said.append(buffer, length);
            const auto at = said.find("Listening on ");
            if (at == std::string::npos) continue;
            const auto end = said.find(". ", at);
            if (end != std::string::npos) return said.substr(at + 13, end - at - 13);
        }
        throw std::runtime_error("the server did not start: " + said);
    }

    TemporaryFolder folder_;
    pid_t pid_ = -1;
    std::string address_, appKey_;
    std::thread echo_;
};

struct Tally {
    std::vector<double> milliseconds;
    int failed = 0;
    bool measuring = false;
    // How often each code came back, or each other status than 200 ("503").
    std::map<std::string, int> answers;

    std::string answersText() const {
        std::vector<std::string> each;
        for (const auto& [answer, count] : answers) each.push_back(fmt::format("{} {}", count, answer));
        return fmt::to_string(fmt::join(each, ", "));
    }
};

class Guest {
public:
    // From 127.0.0.1 unless it is given another address.
    Guest(asio::io_context& context, const ServerProcess& server, Tally& tally, int number,
          std::string from = "127.0.0.1")
        : socket_(context), server_(server), tally_(tally), number_(number), from_(std::move(from)) {}

    // An account with a password; its uuid.
    awaitable<std::string> registerByName(const std::string& name, const std::string& password) {
        const Value registered = co_await send("", account("register").set("aname", name).set("passwd", password));
        co_return registered["data"]["accountDB"]["aUUID"].text();
    }

    // Wrong passwords for that account, one after the other, with a pause between.
    awaitable<void> guess(Clock::time_point until, std::string uuid, int pauseMs) {
        asio::steady_timer timer(socket_.get_executor());
        for (int round = 0; Clock::now() < until; ++round) {
            const std::string guess = fmt::format("guess{}-{}", number_, round);
            co_await send(guess, account("login").set("uuid", uuid).set("loginToken", guess));
            timer.expires_after(std::chrono::milliseconds(pauseMs));
            co_await timer.async_wait(use_awaitable);
        }
    }

    // The right password, again and again, with a pause between.
    awaitable<void> logInAgain(Clock::time_point until, std::string uuid, std::string loginToken, int pauseMs) {
        asio::steady_timer timer(socket_.get_executor());
        while (Clock::now() < until) {
            co_await send(loginToken, account("login").set("uuid", uuid).set("loginToken", loginToken));
            timer.expires_after(std::chrono::milliseconds(pauseMs));
            co_await timer.async_wait(use_awaitable);
        }
    }

    // New accounts as fast as they are answered: by name and by open id in turn, or guests that each make a role.
    awaitable<void> registerAgain(Clock::time_point until, std::string registration) {
        for (int round = 0; Clock::now() < until; ++round) {
            uuid_.clear();
            if (registration == "guests") {
                co_await setUp(fmt::format("N{}x{}", number_, round));
            } else if (round % 2 == 0) {
                co_await send(
                    "",
                    account("register").set("aname", fmt::format("R{}x{}", number_, round)).set("passwd", "secret12"));
            } else {
                co_await send(
                    "", account("register").set("platform", 1).set("openId", fmt::format("{}-{}", number_, round)));
            }
        }
    }

    awaitable<void> setUp() { co_await setUp(fmt::format("Guest {}", number_)); }

    awaitable<void> setUp(std::string nickname) {
        const Value registered = co_await send("", account("register").set("platform", 0));
        uuid_ = registered["data"]["accountDB"]["aUUID"].text();
        if (uuid_.empty()) co_return;
        co_await send("", account("login").set("uuid", uuid_).set("loginToken", ""));
        co_await send("", account("playerCreate").set("nickname", nickname));
    }

    // The requests of a player who looks about the town and gets on with the guide.
    awaitable<void> play(Clock::time_point until, int pauseMs) {
        std::mt19937 dice(number_);
        std::uniform_int_distribution<int> pause(pauseMs / 2, pauseMs + pauseMs / 2);
        asio::steady_timer timer(socket_.get_executor());
        for (int round = 0;; ++round) {
            const std::vector<Value> requests = {
                Value::record({{"mod", "Account"}, {"act", "playerInfo"}}),
                Value::record({{"mod", "Mails"}, {"act", "getAllMails"}}),
                Value::record({{"mod", "Account"}, {"act", "guideStep"}, {"guideStep", round}}),
                Value::record({{"mod", "Shop"}, {"act", "refreshShopInfo"}, {"refreshType", 1}})};
            for (const Value& params : requests) {
                if (Clock::now() >= until) co_return;
                co_await send("", params);
                timer.expires_after(std::chrono::milliseconds(pause(dice)));
                co_await timer.async_wait(use_awaitable);
            }
        }
    }

private:
    static Value account(const char* act) { return Value::record({{"mod", "Account"}, {"act", act}}); }

    awaitable<Value> send(const std::string& loginToken, Value params) {
        if (!uuid_.empty()) params.set("uuid", uuid_);
        const int64_t time =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const std::string target = fmt::format("/game?token={}&tm={}&ver=0&params={}&id={}-{}",
                                               requestToken(server_.appKey(), loginToken, time), time,
                                               urlEncode(toJson(params)), number_, ++sent_);
        const auto start = Clock::now();
        Value reply;
        std::string answer = "no answer";
        try {
            if (!socket_.is_open()) co_await connect();
            http::request<http::empty_body> request{http::verb::post, target, 11};
            request.set(http::field::host, server_.address());
            co_await http::async_write(socket_, request, use_awaitable);
            http::response<http::string_body> response;
            co_await http::async_read(socket_, buffer_, response, use_awaitable);
            if (response.result() == http::status::ok) reply = parseJson(response.body()).value_or(Value());
            answer =
                response.result() == http::status::ok ? reply["code"].text() : std::to_string(response.result_int());
            if (!response.keep_alive()) socket_.close();
        } catch (const boost::system::system_error&) {
            socket_.close();
        }
        if (tally_.measuring) {
            tally_.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (reply["code"] != "success") ++tally_.failed;
            ++tally_.answers[fmt::format("{} {}", params["act"].text(), answer)];
        }
        co_return reply;
    }

    awaitable<void> connect() {
        const auto colon = server_.address().rfind(':');
        tcp::resolver resolver(socket_.get_executor());
        const auto found = co_await resolver.async_resolve(server_.address().substr(0, colon),
                                                           server_.address().substr(colon + 1), use_awaitable);
        socket_.open(tcp::v4());
        socket_.bind(tcp::endpoint(asio::ip::make_address(from_), 0));
        co_await socket_.async_connect(*found.begin(), use_awaitable);
        socket_.set_option(tcp::no_delay(true));
        buffer_.clear();
    }

    tcp::socket socket_;
    boost::beast::flat_buffer buffer_;
    const ServerProcess& server_;
    Tally& tally_;
    int number_, sent_ = 0;
    std::string from_, uuid_;
};

double percentile(std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
}

void measure(const Options& options) {
    const ServerProcess server(options);
    asio::io_context context;
    Tally tally;
    std::vector<std::unique_ptr<Guest>> guests;
    for (int n = 0; n < options.guests; ++n) guests.push_back(std::make_unique<Guest>(context, server, tally, n + 1));

    for (auto& guest : guests) asio::co_spawn(context, guest->setUp(), asio::detached);
    // The account whose password the guessers try, whose owner logs in to it meanwhile.
    std::string player;
    Tally guessed, registered, loggedIn;
    Guest playing(context, server, loggedIn, 0);
    const std::string playersToken = passwordDigest(server.appKey(), "secret12");
    const bool logsIn = options.guessers > 0 || options.registrars > 0;
    if (logsIn)
        asio::co_spawn(
            context, [&]() -> awaitable<void> { player = co_await playing.registerByName("Wanderer", "secret12"); },
            asio::detached);
    context.run();
    context.restart();

    std::vector<std::unique_ptr<Guest>> guessers;
    for (int n = 0; n < options.guessers; ++n)
        guessers.push_back(std::make_unique<Guest>(context, server, guessed, n + 1,
                                                   fmt::format("127.0.{}.{}", 1 + n / 250, 2 + n % 250)));
    std::vector<std::unique_ptr<Guest>> registrars;
    for (int n = 0; n < options.registrars; ++n)
        registrars.push_back(std::make_unique<Guest>(
            context, server, registered, n + 1,
            options.oneAddress ? "127.0.2.1" : fmt::format("127.0.{}.{}", 2 + n / 250, 2 + n % 250)));
    const double worldBefore = server.worldMB();
    tally.measuring = guessed.measuring = registered.measuring = loggedIn.measuring = true;
    const auto start = Clock::now(), until = start + std::chrono::seconds(options.seconds);
    for (auto& guest : guests) asio::co_spawn(context, guest->play(until, options.pauseMs), asio::detached);
    for (auto& guesser : guessers)
        asio::co_spawn(context, guesser->guess(until, player, options.guessPauseMs), asio::detached);
    for (auto& each : registrars)
        asio::co_spawn(context, each->registerAgain(until, options.registration), asio::detached);
    if (logsIn)
        asio::co_spawn(context, playing.logInAgain(until, player, playersToken, options.ownerPauseMs), asio::detached);
    context.run();
    const double seconds = options.seconds;

    std::ranges::sort(tally.milliseconds);
    fmt::print("{} guests for {} s, {} ms between a guest's requests on average\n", options.guests, options.seconds,
               options.pauseMs);
    fmt::print("requests: {}, {:.0f} a second, {} failed\n", tally.milliseconds.size(),
               tally.milliseconds.size() / seconds, tally.failed);
    fmt::print("latency: p50 {:.1f} ms, p99 {:.1f} ms, most {:.0f} ms\n", percentile(tally.milliseconds, 0.5),
               percentile(tally.milliseconds, 0.99), percentile(tally.milliseconds, 1));
    if (options.guessers > 0)
        fmt::print("{} guessers: {} wrong logins answered, {:.0f} a second: {}\n", options.guessers,
                   guessed.milliseconds.size(), guessed.milliseconds.size() / seconds, guessed.answersText());
    if (options.registrars > 0) {
        fmt::print("{} registrars ({}, {}): {}\n", options.registrars, options.registration,
                   options.oneAddress ? "from one address" : "each from its own address", registered.answersText());
    }
    if (logsIn) fmt::print("the owner's right logins: {}\n", loggedIn.answersText());
    fmt::print("world: {:.1f} MB, {:.2f} MB a second\n", server.worldMB(), (server.worldMB() - worldBefore) / seconds);
    fmt::print("server: at most {:.0f} MiB\n", server.peakMiB());
}

}  // namespace
}  // namespace tess

int main(int argc, char** argv) {
    tess::Options options;
    options.server = (std::filesystem::canonical("/proc/self/exe").parent_path() / "tessaril-server").string();
    CLI::App app("Many guests at once against a fresh tessaril-server on loopback.");
    app.add_option("--guests", options.guests, "How many play at once")->capture_default_str();
    app.add_option("--seconds", options.seconds, "How long they play")->capture_default_str();
    app.add_option("--pause", options.pauseMs, "Milliseconds between a guest's requests, on average")
        ->capture_default_str();
    app.add_option("--guessers", options.guessers, "How many try wrong passwords meanwhile, each from its own address")
        ->capture_default_str();
    app.add_option("--guess-pause", options.guessPauseMs, "Milliseconds between a guesser's tries")
        ->capture_default_str();
    app.add_option("--owner-pause", options.ownerPauseMs, "Milliseconds between the guessed account's owner's logins")
        ->capture_default_str();
    app.add_option("--registrars", options.registrars, "How many make accounts meanwhile, each from its own address")
        ->capture_default_str();
    app.add_option("--register", options.registration, "hashed: by name and by open id in turn; guests: with a role")
        ->check(CLI::IsMember({"hashed", "guests"}))
        ->capture_default_str();
    app.add_flag("--one-address", options.oneAddress, "The registrars all come from one address");
    app.add_option("--server", options.server, "The server to start")->capture_default_str();
    app.add_option("server-options", options.serverOptions, "Options for the server, after --");
    CLI11_PARSE(app, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        tess::measure(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessaril-load cannot run: {}\n", error.what());
        return 1;
    }
}
