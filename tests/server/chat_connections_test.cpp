#include <thread>
#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "rules/records/chat_records.h"
#include "server/listener.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

// The chat over loopback, with the server on a thread of its own once the players are made.
class ChatConnectionsTest : public ServerTest {
protected:
    using Socket = beast::websocket::stream<tcp::socket>;
    // What a client got: a frame, the end of its connection, or nothing for a while.
    enum class Got { Frame, End, Nothing };

    ChatConnectionsTest() : ann(newPlayer("Ann")) {}
    ~ChatConnectionsTest() override {
        if (!thread_.joinable()) return;
        listener_->stop();
        thread_.join();
    }

    void serve() {
        listener_.emplace(server(), "127.0.0.1:0");
        thread_ = std::thread([this] { listener_->run(); });
    }

    std::unique_ptr<Socket> connect(const std::string& query) {
        auto socket = std::make_unique<Socket>(context_);
        const std::string address = listener_->address();
        const size_t colon = address.rfind(':');
        socket->next_layer().connect(
            {asio::ip::make_address(address.substr(0, colon)), uint16_t(std::stoi(address.substr(colon + 1)))});
        socket->handshake("127.0.0.1", std::string(kChatPath) + query);
        return socket;
    }
    std::unique_ptr<Socket> connectAs(const Login& login) {
        return connect(fmt::format("?uuid={}&tm={}&token={}", urlEncode(login.uuid), now,
                                   requestToken(server().appKey(), login.token, now)));
    }
    std::string frame(const char* kind, std::optional<std::string> msg = {}) const {
        return ChatMessage{kind, ann.uuid, "Ann", 14, 1, ChatChannel::World, std::move(msg)}.encode();
    }

    Got read(Socket& socket, std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        std::optional<Got> got;
        socket.async_read(inbox_, [&](beast::error_code error, size_t) { got = error ? Got::End : Got::Frame; });
        context_.restart();
        context_.run_for(patience);
        if (got) return *got;
        beast::get_lowest_layer(socket).cancel();
        context_.restart();
        context_.run_for(std::chrono::seconds(1));
        return Got::Nothing;
    }
    std::string text() { return beast::buffers_to_string(std::exchange(inbox_, {}).data()); }

    const Login ann;

private:
    asio::io_context context_;
    beast::flat_buffer inbox_;
    std::optional<Listener> listener_;
    std::thread thread_;
};

TEST_F(ChatConnectionsTest, OnlyALineThatSignsAndLogsInStays) {
    serve();
    const auto unsigned_ = connect("?uuid=" + urlEncode(ann.uuid) + "&tm=1&token=guess");
    EXPECT_EQ(read(*unsigned_, std::chrono::seconds(2)), Got::End);

    const auto silent = connectAs(ann), loggedIn = connectAs(ann);
    loggedIn->write(asio::buffer(frame(chat::kLogin)));
    ASSERT_EQ(read(*loggedIn), Got::Frame);
    EXPECT_EQ(text(), "success");

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(read(*silent), Got::End);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    loggedIn->write(asio::buffer(frame(chat::kTalk, "still here")));
    ASSERT_EQ(read(*loggedIn), Got::Frame);
    EXPECT_EQ(ChatMessage::decode(text())->msg, "still here");
}

TEST_F(ChatConnectionsTest, AFrameOutsideTheProtocolEndsItsLine) {
    serve();
    for (const bool binary : {true, false}) {
        const auto socket = connectAs(ann);
        socket->write(asio::buffer(frame(chat::kLogin)));
        ASSERT_EQ(read(*socket), Got::Frame);
        text();
        socket->binary(binary);
        socket->write(asio::buffer(binary ? frame(chat::kTalk, "hello") : std::string(kLargestChatFrame + 1, ' ')));
        EXPECT_EQ(read(*socket), Got::End) << binary;
    }
}

}  // namespace
}  // namespace tess::server
