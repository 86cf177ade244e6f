/*
 * Runs WebSocket connections on one Asio context that does its work only inside
 * `BeastClient::poll`, so events arrive on the polling thread. A Connection goes through
 * resolving, connecting and the handshake, each step starting the next through `then`, and after
 * that keeps one read pending while writes go out from a queue. A failure at any step leads to
 * `end`; destroying the BeastSocket leads to `abandon`.
 */
#include "engine/io/web_socket.h"

#include <deque>
#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "base/log.h"
#include "base/url.h"

namespace tess {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

// The second limit is for silence on an open connection. Keep-alive pings are switched on below,
// so a quiet peer that still answers them stays connected.
constexpr std::chrono::seconds kConnectTimeout{15}, kIdleTimeout{60};
// A longer message fails the read and so ends the connection.
constexpr size_t kLargestMessage = 1 << 20;

// Kept alive by its own pending operations.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, const std::string& url, WebSocketEvents events)
        : resolver_(context), stream_(context), url_(Url::split(url)), events_(std::move(events)) {}

    void start() {
        // Posted rather than called, because `start` runs inside the socket's constructor: the
        // caller does not hold the socket yet, and events may come only from a poll.
        if (url_.scheme != "ws")
            return asio::post(stream_.get_executor(),
                              [self = shared_from_this()] { self->end(asio::error::operation_not_supported); });
        resolver_.async_resolve(url_.host, url_.port.empty() ? "80" : url_.port, then(&Connection::connect));
    }

    bool isOpen() const { return open_; }

    void send(std::string text) {
        if (!open_) return;
        outbox_.push_back(std::move(text));
        // Beast allows one write at a time. A size of 1 means none is under way; otherwise
        // `written` gets to this text in its turn. After three quick sends the first is being
        // written and two wait.
        if (outbox_.size() == 1) writeNext();
    }

    void abandon() {
        // Cancelled operations still call their handlers at a later poll. With this set they do
        // nothing, and the last of them lets go of the Connection.
        ended_ = true;
        open_ = false;
        resolver_.cancel();
        beast::get_lowest_layer(stream_).close();
    }

private:
    // The handler that goes on with a step, or ends the connection when the operation before it failed.
    template <class... Results>
    std::function<void(beast::error_code, Results...)> then(void (Connection::*step)(Results...)) {
        // Holding `self` keeps the Connection alive until the handler has run, even if its socket
        // is destroyed meanwhile.
        return [self = shared_from_this(), step](beast::error_code error, Results... results) {
            if (error)
                self->end(error);
            else if (!self->ended_)
                (*self.*step)(results...);
        };
    }

    void connect(tcp::resolver::results_type endpoints) {
        beast::get_lowest_layer(stream_).expires_after(kConnectTimeout);
        beast::get_lowest_layer(stream_).async_connect(endpoints, then(&Connection::shakeHands));
    }

    void shakeHands(tcp::endpoint) {
        // The websocket layer has timeouts of its own, and the TCP stream's timer must not run
        // beside them.
        beast::get_lowest_layer(stream_).expires_never();
        stream_.set_option(beast::websocket::stream_base::timeout{kConnectTimeout, kIdleTimeout, true});
        stream_.read_message_max(kLargestMessage);
        const std::string host = url_.port.empty() ? url_.host : url_.host + ':' + url_.port;
        stream_.async_handshake(host, url_.target, then(&Connection::opened));
    }

    void opened() {
        open_ = true;
        // Reading starts before the event is reported, so if the event destroys the socket,
        // `abandon` finds the read and cancels it.
        stream_.async_read(inbox_, then(&Connection::received));
        if (events_.opened) shielded(events_.opened);
    }

    void received(size_t length) {
        // The text is copied out first, because the next read uses the same buffer.
        const std::string text = beast::buffers_to_string(inbox_.data());
        inbox_.consume(length);
        stream_.async_read(inbox_, then(&Connection::received));
        if (events_.message) shielded(events_.message, text);
    }

    // The buffer only points at the text, so the front entry must stay in the queue until
    // `written` removes it.
    void writeNext() { stream_.async_write(asio::buffer(outbox_.front()), then(&Connection::written)); }

    void written(size_t) {
        outbox_.pop_front();
        if (!outbox_.empty()) writeNext();
    }

    // A read and a write can both fail, but only the first gets past `ended_`. The peer's regular
    // close reports no error, just the close. The second check is for an error handler that
    // destroyed the socket: no event may follow.
    void end(beast::error_code error) {
        if (ended_) return;
        open_ = false;
        if (error != beast::websocket::error::closed && events_.error) shielded(events_.error, error.message());
        if (ended_) return;
        abandon();
        if (events_.closed) shielded(events_.closed);
    }

    tcp::resolver resolver_;
    beast::websocket::stream<beast::tcp_stream, false> stream_;
    Url url_;
    WebSocketEvents events_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    bool open_ = false, ended_ = false;
};

class BeastSocket : public WebSocket {
public:
    BeastSocket(std::shared_ptr<asio::io_context> context, const std::string& url, WebSocketEvents events)
        : context_(std::move(context)), connection_(std::make_shared<Connection>(*context_, url, std::move(events))) {
        connection_->start();
    }
    ~BeastSocket() override { connection_->abandon(); }

    bool isOpen() const override { return connection_->isOpen(); }
    void send(std::string text) override { connection_->send(std::move(text)); }

private:
    // Shared with the client, so the context lasts as long as any socket. It comes first because
    // the connection is built from it.
    std::shared_ptr<asio::io_context> context_;
    std::shared_ptr<Connection> connection_;
};

class BeastClient : public WebSocketClient {
public:
    std::unique_ptr<WebSocket> connect(const std::string& url, WebSocketEvents events) override {
        return std::make_unique<BeastSocket>(context_, url, std::move(events));
    }
    void poll() override {
        // A context that ran out of work counts as stopped, and would run nothing more without
        // this.
        context_->restart();
        context_->poll();
    }

private:
    std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>();
};

}  // namespace

std::unique_ptr<WebSocketClient> makeNetworkWebSocketClient() {
    return std::make_unique<BeastClient>();
}

}  // namespace tess
