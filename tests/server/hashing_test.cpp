#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "server/hashers.h"
#include "server/server_thread.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

// Requests answered as they would be over the network, with hashes that come back when the test takes them.
class HashingTest : public ServerTest {
protected:
    using Answer = std::optional<WebAnswer>;

    void answerLater(const WebRequest& request, Answer& into, Hashers& by) {
        server().answer(request, by, [&into](WebAnswer answer) { into = std::move(answer); });
    }
    // Carries out the requests whose hashes are made, once so many are.
    void takeBack(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::vector<std::function<void()>> taken;
        while (std::chrono::steady_clock::now() < deadline) {
            {
                const std::lock_guard lock(mutex_);
                if (made_.size() >= count) {
                    taken = std::exchange(made_, {});
                    break;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(taken.size(), count);
        for (const auto& work : taken) work();
    }
    static Value replyIn(const Answer& answer) {
        return answer && answer->status == 200 ? parseJson(answer->body).value_or(Value()) : Value();
    }

    std::mutex mutex_;
    std::vector<std::function<void()>> made_;
    Hashers hashers{[this](std::function<void()> work) {
                        const std::lock_guard lock(mutex_);
                        made_.push_back(std::move(work));
                    },
                    1};
};

TEST_F(HashingTest, TwoRequestsForOneAccountInFlightEachSeeTheWorldAsTheOtherLeftIt) {
    const Login guest = newGuest();
    Answer binds[2], registers[2];
    for (int n = 0; n < 2; ++n)
        answerLater(requestOf(guest, "Account", "bangding",
                              Value::record({{"aname", n ? "Robin" : "Rowan"}, {"passwd", "secret1"}})),
                    binds[n], hashers);
    for (Answer& answer : registers)
        answerLater(requestOf({}, "Account", "register", Value::record({{"platform", 1}, {"openId", "abc"}})), answer,
                    hashers);
    EXPECT_FALSE(binds[0] || binds[1] || registers[0] || registers[1]);

    takeBack(4);
    EXPECT_EQ(replyIn(binds[0])["data"]["accountDB"]["name"], "Rowan");
    EXPECT_EQ(replyIn(binds[1])["code"], "player_bind_refused");
    EXPECT_EQ(replyIn(registers[0])["data"]["accountDB"]["aUUID"], replyIn(registers[1])["data"]["accountDB"]["aUUID"]);
    edit({}, [](Call& call) {
        EXPECT_EQ(call.db().rows("SELECT uuid FROM accounts WHERE open_id_hash IS NOT NULL").size(), 1u);
        EXPECT_EQ(call.db().rows("SELECT uuid FROM accounts WHERE name = 'Rowan'").size(), 1u);
    });
    const std::string token = replyIn(binds[0])["data"]["accountDB"]["token"].text();
    Answer login;
    answerLater(requestOf({guest.uuid, token}, "Account", "login", Value::record({{"loginToken", token}})), login,
                hashers);
    takeBack(1);
    EXPECT_EQ(replyIn(login)["code"], "success");
}

TEST_F(HashingTest, WhatFindsTheQueueFullIsTurnedAwayAndWhatNeedsNoHashIsAnsweredAtOnce) {
    Hashers full([](std::function<void()>) {}, 0, 1);
    const Login guest = newGuest();
    const auto registering = [&] {
        return requestOf({}, "Account", "register", Value::record({{"platform", 1}, {"openId", "abc"}}));
    };
    Answer first, second, third;
    answerLater(registering(), first, full);
    answerLater(registering(), second, full);
    answerLater(requestOf(guest, "Account", "notice", Value::record()), third, full);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->status, 503);
    EXPECT_EQ(replyIn(third)["code"], "success");
}

// Over loopback, with hashes as slow as a real server's.
class BusyHashing : public testing::Test {
protected:
    std::string post(const std::string& loginToken, Value params) {
        asio::io_context context;
        tcp::socket socket(context);
        const auto colon = server.address().rfind(':');
        asio::connect(socket, tcp::resolver(context).resolve(server.address().substr(0, colon),
                                                             server.address().substr(colon + 1)));
        const std::string target = fmt::format("{}?token={}&tm=1&params={}", kGamePath,
                                               requestToken(server.appKey(), loginToken, 1), urlEncode(toJson(params)));
        http::request<http::empty_body> request{http::verb::post, target, 11};
        request.set(http::field::host, server.address());
        http::write(socket, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return response.body();
    }
    Value send(const std::string& loginToken, const std::string& act, std::initializer_list<Value::Entry> fields) {
        Value params = Value::record({{"mod", "Account"}, {"act", act}});
        params.merge(Value::record(fields));
        return parseJson(post(loginToken, params)).value_or(Value());
    }

    static constexpr int kCost = 15;
    ServerThread server{Settings{.hashingCost = kCost, .plantSeeds = false}};
};

TEST_F(BusyHashing, ABystanderIsAnsweredWhileWrongPasswordsAreHashed) {
    constexpr int kAttackers = 8;
    const std::string rowan =
        send("", "register", {{"aname", "Rowan"}, {"passwd", "secret1"}})["data"]["accountDB"]["aUUID"].text();
    const std::string guest = send("", "register", {{"platform", 0}})["data"]["accountDB"]["aUUID"].text();
    ASSERT_EQ(send("", "login", {{"uuid", guest}, {"loginToken", ""}})["code"], "success");

    std::mutex mutex;
    std::vector<std::string> answered;
    const auto note = [&](const std::string& who) {
        const std::lock_guard lock(mutex);
        answered.push_back(who);
    };
    std::vector<std::thread> attackers;
    for (int n = 0; n < kAttackers; ++n) {
        attackers.emplace_back([&, n] {
            const std::string guess = fmt::format("guess{}", n);
            const Value reply = send(guess, "login", {{"uuid", rowan}, {"loginToken", guess}});
            note(reply["code"].text());
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(send("", "notice", {{"uuid", guest}})["code"], "success");
    note("bystander");
    const auto waited = std::chrono::steady_clock::now() - asked;
    for (std::thread& attacker : attackers) attacker.join();

    logInfo("The bystander waited {} ms among {} wrong logins",
            std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), kAttackers);
    // Those that come after the first few wrong ones are told to wait.
    EXPECT_EQ(std::ranges::count(answered, "common_game_token") + std::ranges::count(answered, "Err_LoginTooSoon"),
              kAttackers);
    const auto place = std::ranges::find(answered, "bystander") - answered.begin();
    EXPECT_LT(place, kAttackers / 2);
}

}  // namespace
}  // namespace tess::server
