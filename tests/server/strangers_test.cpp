#include <utility>
// Asio needs <utility> before it.
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

#include "base/files.h"
#include "base/url.h"
#include "data/json.h"
#include "rules/signing.h"
#include "server/server_thread.h"

// What strangers on the network can do to players who have the same key: a server on loopback, reached from several
// of its addresses.
namespace tess::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using namespace std::chrono_literals;

class Strangers : public testing::Test {
protected:
    // The reply to one request sent from that address, or nil when the status is not 200; its status goes to
    // `status`.
    Value send(const char* from, const std::string& loginToken, Value params, int* status = nullptr) {
        asio::io_context context;
        tcp::socket socket(context);
        socket.open(tcp::v4());
        socket.bind(tcp::endpoint(asio::ip::make_address(from), 0));
        const Url url = Url::split(server().address());
        socket.connect(tcp::endpoint(asio::ip::make_address(url.host), static_cast<uint16_t>(std::stoi(url.port))));
        const int64_t time = now / 1000;
        const std::string target =
            fmt::format("{}?token={}&tm={}&params={}", kGamePath, requestToken(server().appKey(), loginToken, time),
                        time, urlEncode(toJson(params)));
        http::request<http::empty_body> request{http::verb::post, target, 11};
        request.set(http::field::host, server().address());
        http::write(socket, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        if (status) *status = response.result_int();
        return response.result() == http::status::ok ? parseJson(response.body()).value_or(Value()) : Value();
    }
    Value account(const char* from, const char* act, Value fields, const std::string& loginToken = "") {
        return send(from, loginToken, fields.merge(Value::record({{"mod", "Account"}, {"act", act}})));
    }
    std::string newGuest(const char* from) {
        return account(from, "register", Value::record({{"platform", 0}}))["data"]["accountDB"]["aUUID"].text();
    }
    std::string logIn(const char* from, const std::string& uuid, const std::string& loginToken) {
        return account(from, "login", Value::record({{"uuid", uuid}, {"loginToken", loginToken}}), loginToken)["code"]
            .text();
    }
    std::string createRole(const char* from, const std::string& uuid, const std::string& nickname) {
        return account(from, "playerCreate", Value::record({{"uuid", uuid}, {"nickname", nickname}}))["code"].text();
    }

    // Started on first use, so a test can first change `settings`.
    ServerThread& server() {
        if (!server_) server_.emplace(settings);
        return *server_;
    }

    // Milliseconds, which only the test moves on.
    std::atomic<int64_t> now = 1'800'000'000'000;
    Settings settings{
        .clock = [this] { return now.load(); }, .hashingCost = Settings::kCheapHashing, .plantSeeds = false};
    std::optional<ServerThread> server_;
};

TEST_F(Strangers, WrongPasswordsSlowTheirSenderAndNeverTheOwner) {
    const std::string rowan =
        account("127.0.0.1", "register",
                Value::record({{"aname", "Rowan"}, {"passwd", "secret1"}}))["data"]["accountDB"]["aUUID"]
            .text();
    const std::string token = passwordDigest(server().appKey(), "secret1"), guest = newGuest("127.0.0.1");

    // The guesser tries the account by its uuid and by its name, and the guest with a made-up token.
    std::vector<std::string> guessed;
    for (int n = 0; n < 2 * WrongLogins::kFreeForAccount; ++n) {
        const std::string guess = passwordDigest(server().appKey(), fmt::format("guess{}", n));
        guessed.push_back(logIn("127.0.0.2", rowan, guess));
        account("127.0.0.2", "login", Value::record({{"uuid", ""}, {"aname", "rowan"}, {"loginToken", guess}}), guess);
        EXPECT_EQ(logIn("127.0.0.2", guest, guess), "common_game_token");
    }
    EXPECT_EQ(guessed.front(), "common_game_token");
    EXPECT_EQ(guessed.back(), "Err_LoginTooSoon");
    EXPECT_EQ(logIn("127.0.0.2", rowan, token), "Err_LoginTooSoon");

    EXPECT_EQ(logIn("127.0.0.3", rowan, token), "success");
    EXPECT_EQ(logIn("127.0.0.3", guest, ""), "success");
    // Even from the guesser's address: a guest has no password to guess.
    EXPECT_EQ(logIn("127.0.0.2", guest, ""), "success");
    now += WrongLogins::kLongestWait;
    EXPECT_EQ(logIn("127.0.0.2", rowan, token), "success");
}

TEST_F(Strangers, AnAddressMakesSoManyAccountsAndRolesAndMoreAsTimePasses) {
    settings.newcomersPerAddress = 3;
    std::vector<std::string> guests;
    for (int n = 0; n < 3; ++n) guests.push_back(newGuest("127.0.0.5"));
    EXPECT_EQ(account("127.0.0.5", "register", Value::record({{"platform", 0}}))["code"], "Err_TooManyNewAccounts");
    EXPECT_EQ(account("127.0.0.5", "register", Value::record({{"aname", "Rowan"}, {"passwd", "secret1"}}))["code"],
              "Err_TooManyNewAccounts");
    EXPECT_EQ(account("127.0.0.5", "register", Value::record({{"platform", 1}, {"openId", "abc"}}))["code"],
              "Err_TooManyNewAccounts");
    for (int n = 0; n < 3; ++n) guests.push_back(newGuest("127.0.0.6"));
    for (const std::string& guest : guests) EXPECT_EQ(logIn("127.0.0.5", guest, ""), "success");

    // Roles are counted where they are made, whoever made the account.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(createRole("127.0.0.7", guests[n], fmt::format("Guest {}", n)), "success");
    EXPECT_EQ(createRole("127.0.0.7", guests[3], "Guest 3"), "Err_TooManyNewRoles");
    EXPECT_EQ(createRole("127.0.0.8", guests[3], "Guest 3"), "success");

    now += Allowance::kRefillTime / 3;
    EXPECT_FALSE(newGuest("127.0.0.5").empty());
    EXPECT_EQ(createRole("127.0.0.7", guests[4], "Guest 4"), "success");
    EXPECT_EQ(createRole("127.0.0.7", guests[5], "Guest 5"), "Err_TooManyNewRoles");
}

TEST_F(Strangers, ANearlyFullDiskTakesNoNewcomerAndKeepsThePlayers) {
    const TemporaryFolder folder;
    settings.dataFolder = folder.path();
    const std::string ann = newGuest("127.0.0.1"), guest = newGuest("127.0.0.1");
    logIn("127.0.0.1", ann, "");
    ASSERT_EQ(createRole("127.0.0.1", ann, "Ann"), "success");
    server_.reset();

    settings.keptFreeOnDisk = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(account("127.0.0.1", "register", Value::record({{"platform", 0}}))["code"], "Err_WorldFull");
    EXPECT_EQ(logIn("127.0.0.1", ann, ""), "success");
    EXPECT_EQ(logIn("127.0.0.1", guest, ""), "success");
    EXPECT_EQ(createRole("127.0.0.1", guest, "Bob"), "Err_WorldFull");
    EXPECT_EQ(account("127.0.0.1", "guideStep", Value::record({{"uuid", ann}, {"guideStep", 7}}))["code"], "success");
    EXPECT_EQ(account("127.0.0.1", "playerInfo", Value::record({{"uuid", ann}}))["data"]["playerDB"]["guideStep"], 7);
}

// As the game's client sends them, through the URL and the JSON of a request.
TEST_F(Strangers, ANameThatPassesForAnothersIsRefused) {
    const std::string guest = newGuest("127.0.0.1");
    logIn("127.0.0.1", guest, "");
    const std::pair<const char*, const char*> cases[] = {{"Wr\u200Ben", "Err_nickname_invalid"},
                                                         {"\u202Eyarrow", "Err_nickname_invalid"},
                                                         {"lady larkspur ", "Err_nickname_create_already"},
                                                         {"守灯会", "Err_nickname_create_already"},
                                                         {"Wren", "success"}};
    for (const auto& [name, code] : cases) EXPECT_EQ(createRole("127.0.0.1", guest, name), code) << name;
}

// With hashes as slow as a real server's, and two threads to make them.
TEST_F(Strangers, ALoginIsHashedBeforeAFloodOfRegistrations) {
    constexpr int kRegistrars = 40;
    settings.hashingCost = 15;
    const std::string rowan =
        account("127.0.0.1", "register",
                Value::record({{"aname", "Rowan"}, {"passwd", "secret1"}}))["data"]["accountDB"]["aUUID"]
            .text();
    const std::string token = passwordDigest(server().appKey(), "secret1");

    std::atomic<bool> stopping = false;
    std::atomic<int> turnedAway = 0;
    std::vector<std::thread> registrars;
    std::vector<std::string> addresses;
    for (int n = 0; n < kRegistrars; ++n) addresses.push_back(fmt::format("127.0.1.{}", n + 1));
    for (int n = 0; n < kRegistrars; ++n) {
        registrars.emplace_back([&, n] {
            for (int round = 0; !stopping; ++round) {
                int status = 0;
                send(addresses[n].c_str(), "",
                     Value::record({{"mod", "Account"},
                                    {"act", "register"},
                                    {"platform", 1},
                                    {"openId", fmt::format("{}-{}", n, round)}}),
                     &status);
                // The queue stays full meanwhile with the others' registrations.
                if (status == 503 && ++turnedAway > 0) std::this_thread::sleep_for(10ms);
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (turnedAway == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    std::vector<std::string> logins;
    for (int n = 0; n < 5; ++n) {
        int status = 0;
        const Value reply = send(
            "127.0.0.2", token,
            Value::record({{"mod", "Account"}, {"act", "login"}, {"uuid", rowan}, {"loginToken", token}}), &status);
        logins.push_back(fmt::format("{} {}", status, reply["code"]));
    }
    stopping = true;
    for (std::thread& registrar : registrars) registrar.join();
    EXPECT_GT(turnedAway, 0) << "the registrations did not fill the queue";
    EXPECT_THAT(logins, testing::Each("200 success"));
}

}  // namespace
}  // namespace tess::server
