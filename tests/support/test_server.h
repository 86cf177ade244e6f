#pragma once

#include <gmock/gmock.h>

#include "base/url.h"
#include "data/json.h"
#include "rules/signing.h"
#include "server/server.h"

namespace tess::server {

// A server in memory on a clock that stands still, reached with signed requests but without sockets.
//
//     TEST_F(ShopTest, BuyingCostsGold) {
//         const Login ann = newPlayer("Ann");
//         edit(ann, [](Call& call) { call.player()...; });
//         EXPECT_EQ(send(ann, "Shop", "buy", {{"id", 3}})["code"], "success");
class ServerTest : public testing::Test {
protected:
    struct Login {
        std::string uuid, token;
    };
    using Fields = std::initializer_list<Value::Entry>;

    // Started on first use, so a test can first change `settings`.
    Server& server() {
        if (!server_) server_.emplace(settings);
        return *server_;
    }
    // Keeps the world only if `settings` has a data folder.
    void restart() { server_.reset(); }
    void pass(int64_t seconds) { now += seconds; }

    WebAnswer post(const Login& login, const std::string& mod, const std::string& act, Fields fields = {}) {
        return postRecord(login, mod, act, Value::record(fields));
    }
    WebAnswer postRecord(const Login& login, const std::string& mod, const std::string& act, Value params) {
        return server().answer(requestOf(login, mod, act, std::move(params)));
    }
    // A signed request from `from`.
    WebRequest requestOf(const Login& login, const std::string& mod, const std::string& act, Value params) {
        params.merge(Value::record({{"mod", mod}, {"act", act}}));
        if (!params.has("uuid")) params.set("uuid", login.uuid);
        const std::string target =
            fmt::format("{}?token={}&tm={}&ver=4300&params={}", kGamePath,
                        requestToken(server().appKey(), login.token, now), now, urlEncode(toJson(params)));
        return {.isPost = true, .host = "localhost:7430", .target = target, .from = from};
    }
    // The whole reply.
    Value send(const Login& login, const std::string& mod, const std::string& act, Fields fields = {}) {
        const WebAnswer answer = post(login, mod, act, fields);
        EXPECT_EQ(answer.status, 200) << mod << "/" << act;
        return parseJson(answer.body).value_or(Value());
    }
    // The `data` of a request that has to succeed.
    Value dataOf(const Login& login, const std::string& mod, const std::string& act, Fields fields = {}) {
        const Value reply = send(login, mod, act, fields);
        EXPECT_EQ(reply["code"], "success") << mod << "/" << act;
        return reply["data"];
    }

    // A logged-in account without a role.
    Login newGuest() {
        const Login guest{server().accounts().createGuest().uuid};
        server().accounts().logIn(guest.uuid, guest.token);
        return guest;
    }
    // A logged-in account with a new role.
    Login newPlayer(const std::string& nickname = "Tester") {
        const Login login = newGuest();
        dataOf(login, "Account", "playerCreate", {{"nickname", nickname}});
        return login;
    }
    // Reads or changes the world as a handler would.
    void edit(const Login& login, const std::function<void(Call&)>& work) { server().actAs(login.uuid, work); }

    // Unix seconds.
    int64_t now = 1'800'000'000;
    // The address that requests come from.
    std::string from;
    Settings settings{
        .clock = [this] { return now * 1000; }, .seed = 1, .hashingCost = Settings::kCheapHashing, .plantSeeds = false};

private:
    std::optional<Server> server_;
};

}  // namespace tess::server
