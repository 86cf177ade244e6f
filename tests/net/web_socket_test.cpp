/*
 * Connects the network client to a server running in its own thread and checks which callbacks
 * arrive and in what order. The callbacks append names to events while client->poll() runs, and
 * until() polls, then hands the list over.
 */
#include "engine/io/web_socket.h"

#include <gmock/gmock.h>

#include "server/server_thread.h"

namespace tess {
namespace {

using testing::ElementsAre;

class WebSocketTest : public testing::Test {
protected:
    std::unique_ptr<WebSocket> connect(const std::string& url) {
        return client->connect(url, {.opened = [this] { events.push_back("opened"); },
                                     .error = [this](const std::string&) { events.push_back("error"); },
                                     .closed = [this] { events.push_back("closed"); }});
    }
    // The events up to the one given.
    std::vector<std::string> until(const std::string& event) {
        // A missing event ends in a failed comparison after 20 seconds instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::ranges::count(events, event) && std::chrono::steady_clock::now() < deadline) client->poll();
        return std::exchange(events, {});
    }

    // Declared before chat, whose initialiser asks it for the address.
    std::optional<server::ServerThread> server{server::Settings{.plantSeeds = false}};
    const std::string chat = "ws://" + server->address() + "/chat";
    std::unique_ptr<WebSocketClient> client = makeNetworkWebSocketClient();
    std::vector<std::string> events;
};

// The chat ends a connection whose address is not signed as soon as it is open.
TEST_F(WebSocketTest, AConnectionThatFailsReportsTheErrorAndThenTheClose) {
    // Neither address gets as far as opening, so no "opened" comes first.
    for (const std::string& url : {chat + "/elsewhere", std::string("not an address")}) {
        const auto socket = connect(url);
        EXPECT_THAT(until("closed"), ElementsAre("error", "closed")) << url;
    }
    const auto socket = connect(chat);
    EXPECT_THAT(until("closed"), ElementsAre("opened", "error", "closed"));
    EXPECT_FALSE(socket->isOpen());
}

TEST_F(WebSocketTest, AnAbandonedConnectionIsSilent) {
    // The returned socket dies at the end of this statement; one of its events would show up as an
    // extra entry below.
    connect(chat);
    const auto socket = connect(chat);
    EXPECT_THAT(until("closed"), ElementsAre("opened", "error", "closed"));
}

}  // namespace
}  // namespace tess
