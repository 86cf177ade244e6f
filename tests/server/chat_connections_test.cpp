/*
 * Talks to the chat listener over real sockets and checks which connections it keeps, which it
 * ends and what a reader hears. A test makes its players, calls serve() to run the listener on a
 * second thread, then connects clients with a signed query and logs them in with a first frame.
 * Clients share one io_context and one inbox, and their asynchronous reads progress only inside
 * read(), one at a time. The burst test therefore gives its busy reader a context, a buffer and a
 * thread of its own.
 */
#include <thread>
#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "rules/records/chat_records.h"
#include "rules/records/profile_record.h"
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
        // Not joinable when the test never called serve(). Otherwise stop() must come first, as
        // join() waits for run() to return, and destroying a thread that is still joinable would
        // end the program.
        if (!thread_.joinable()) return;
        listener_->stop();
        thread_.join();
    }

    void serve(ConnectionLimits limits = {}) {
        // Port 0 lets the system choose a free port, which connect() reads back from address().
        listener_.emplace(server(), "127.0.0.1:0", limits);
        thread_ = std::thread([this] { listener_->run(); });
    }

    std::unique_ptr<Socket> connect(const std::string& query, int receiveBuffer = 0, asio::io_context* context = {}) {
        auto socket = std::make_unique<Socket>(context ? *context : context_);
        const std::string address = listener_->address();
        const size_t colon = address.rfind(':');
        // Opened by hand because an option can be set only on an open socket, and the receive
        // buffer should have its size before the connection is made.
        socket->next_layer().open(tcp::v4());
        if (receiveBuffer > 0) socket->next_layer().set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
        socket->next_layer().connect(
            {asio::ip::make_address(address.substr(0, colon)), uint16_t(std::stoi(address.substr(colon + 1)))});
        socket->handshake("127.0.0.1", std::string(kChatPath) + query);
        return socket;
    }
    std::unique_ptr<Socket> connectAs(const Login& login, int receiveBuffer = 0, asio::io_context* context = {}) {
        // The time in the query and the time in the token must be the same value.
        return connect(fmt::format("?uuid={}&tm={}&token={}", urlEncode(login.uuid), now,
                                   requestToken(server().appKey(), login.token, now)),
                       receiveBuffer, context);
    }
    // Connects and logs in.
    std::unique_ptr<Socket> join(const Login& login, const std::string& name, int receiveBuffer = 0) {
        auto socket = connectAs(login, receiveBuffer);
        socket->write(asio::buffer(ChatMessage{chat::kLogin, login.uuid, name, 14, 1, ChatChannel::World}.encode()));
        EXPECT_EQ(read(*socket), Got::Frame);
        EXPECT_EQ(text(), "success");
        return socket;
    }
    std::string frame(const char* kind, std::optional<std::string> msg = {}) const {
        return ChatMessage{kind, ann.uuid, "Ann", 14, 1, ChatChannel::World, std::move(msg)}.encode();
    }

    // Waits up to `patience` for one frame, which stays in the inbox until text() takes it out.
    // Without that call the next frame is appended to it.
    Got read(Socket& socket, std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        std::optional<Got> got;
        socket.async_read(inbox_, [&](beast::error_code error, size_t) { got = error ? Got::End : Got::Frame; });
        // A context that has run out of work stays stopped, and run_for() would return at once
        // without this.
        context_.restart();
        context_.run_for(patience);
        if (got) return *got;
        // The pending handler refers to the local `got`, so it is cancelled and run to its end
        // before returning; otherwise a later read() would run it after `got` is gone.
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
    // The handshake itself succeeds, or connect() would throw; the bad token shows only in the
    // line being ended soon after.
    const auto unsigned_ = connect("?uuid=" + urlEncode(ann.uuid) + "&tm=1&token=guess");
    EXPECT_EQ(read(*unsigned_, std::chrono::seconds(2)), Got::End);

    // Both lines are signed, but `silent` never sends its login frame. The talk after the wait
    // shows that only the line without a login was ended.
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
    // The first round sends a valid message in a binary frame, the second a text frame one byte
    // over the limit. Each needs its own connection, since the round before ended the last one.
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

TEST_F(ChatConnectionsTest, AMessageInEndlessOrSlowPiecesEndsItsLine) {
    serve({.wholeRequest = std::chrono::milliseconds(1000)});
    const auto start = std::chrono::steady_clock::now();
    const auto endless = join(ann, "Ann");
    // `false` marks the frame as not the last, so the message stays open.
    endless->write_some(false, asio::buffer(std::string("hel")));
    beast::error_code error;
    // Empty pieces never reach a size limit, so only the time allowed for a whole message can end
    // this line. The five seconds keep the loop finite if the server never does.
    while (!error && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        endless->write_some(false, asio::const_buffer(), error);
    EXPECT_TRUE(error);
    EXPECT_EQ(read(*endless, std::chrono::seconds(1)), Got::End);

    const auto slow = join(ann, "Ann");
    slow->write_some(false, asio::buffer(std::string("hel")));
    EXPECT_EQ(read(*slow, std::chrono::seconds(5)), Got::End);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST_F(ChatConnectionsTest, ABurstThatTheRatesAllowCutsNoListenerThatReads) {
    std::vector<Login> talkers;
    // The players are made before serve(), while no other thread uses the server.
    for (int n = 0; n < 60; ++n) talkers.push_back(newPlayer(fmt::format("Talker{}", n)));
    serve({.stalledReader = std::chrono::milliseconds(1000)});

    // One that reads as the game does, a frame at a time, and one that reads nothing.
    const auto deaf = join(ann, "Ann", 4 << 10);
    asio::io_context readerContext;
    const auto reader = connectAs(ann, 64 << 10, &readerContext);
    reader->write(asio::buffer(frame(chat::kLogin)));
    std::vector<std::string> heard;
    bool readerCut = false;
    std::thread reading([&] {
        beast::flat_buffer buffer;
        // `ended` has three states: empty when three seconds brought nothing, which means the
        // burst is over; true when the line was closed; false after a frame, which is the only
        // case that goes round again.
        for (std::optional<bool> ended = false; ended == false;
             std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            ended.reset();
            reader->async_read(buffer, [&](beast::error_code error, size_t) { ended = bool(error); });
            readerContext.restart();
            readerContext.run_for(std::chrono::seconds(3));
            if (!ended) break;
            readerCut = *ended;
            heard.push_back(beast::buffers_to_string(std::exchange(buffer, {}).data()));
        }
    });

    std::vector<std::unique_ptr<Socket>> lines;
    for (size_t n = 0; n < talkers.size(); ++n) lines.push_back(join(talkers[n], fmt::format("Talker{}", n)));
    // All at once, each to the world and to Ann, claiming another level and face.
    for (size_t n = 0; n < talkers.size(); ++n) {
        for (int frame = 0; frame < kChatBurst; ++frame) {
            // Even frames go to the world and odd ones to Ann, whose uuid goes in front of the
            // words. The -7 and 999 are false claims that the check on headImg and lv below must
            // not find.
            const bool toAnn = frame % 2 == 1;
            const std::string words(toAnn ? 400 : 500, 'w');
            lines[n]->write(asio::buffer(ChatMessage{chat::kTalk, talkers[n].uuid, fmt::format("Talker{}", n), -7, 999,
                                                     toAnn ? ChatChannel::Private : ChatChannel::World,
                                                     toAnn ? ann.uuid + "|*" + words : words}
                                             .encode()));
        }
    }
    // `heard` and `readerCut` belong to the reading thread until it is joined.
    reading.join();
    EXPECT_FALSE(readerCut);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "success");
    std::erase(heard, "success");
    size_t toWorld = 0;
    for (const std::string& frame : heard) {
        const auto talk = ChatMessage::decode(frame);
        ASSERT_TRUE(talk);
        EXPECT_EQ(std::pair(talk->headImg, talk->lv), std::pair(kDefaultHeadImg, 1));
        toWorld += talk->channel == ChatChannel::World;
    }
    EXPECT_GT(toWorld, 0u);
    // The world limit holds for the talkers together: sixty of them sent, yet no more than
    // kWorldChatBurst messages arrive. Hearing more than that in total shows that private ones
    // came through too.
    EXPECT_LE(toWorld, size_t(kWorldChatBurst));
    EXPECT_GT(heard.size(), toWorld);

    // Frames sent before the cut may still be waiting in the buffers, so they are read off until
    // the end shows. Silence instead of an end fails the test.
    Got got = Got::Frame;
    while (got == Got::Frame) got = read(*deaf, std::chrono::seconds(3));
    EXPECT_EQ(got, Got::End);
}

}  // namespace
}  // namespace tess::server
