#include "server/listener.h"

#include <deque>
#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "base/log.h"
#include "base/url.h"
#include "server/hashers.h"
#include "server/server.h"

namespace tess::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Head = http::request<http::empty_body>;
using Done = std::function<void(beast::error_code, size_t)>;

constexpr std::chrono::seconds kRequestTimeout{30}, kAnswerTimeout{300}, kChatIdleTimeout{120};
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};
// A chat client that has this many frames unread is cut off.
constexpr size_t kLongestBacklog = 1024;

// A connection lives for as long as one of its operations is pending.
class ChatConnection : public ChatLine, public std::enable_shared_from_this<ChatConnection> {
public:
    ChatConnection(ChatRoom& room, beast::tcp_stream stream) : room_(room), stream_(std::move(stream)) {}
    ~ChatConnection() override {
        if (joined_) shielded([this] { room_.closed(*this); });
    }

    void accept(const Head& head) {
        beast::get_lowest_layer(stream_).expires_never();
        stream_.set_option(beast::websocket::stream_base::timeout{kRequestTimeout, kChatIdleTimeout, true});
        stream_.read_message_max(kLargestChatFrame);
        stream_.async_accept(head, [self = shared_from_this(), target = std::string(head.target())](auto error) {
            if (error) return;
            self->joined_ = true;
            shielded([&] { self->room_.opened(*self, target); });
            self->read();
        });
    }

    void send(std::string text) override {
        if (outbox_.size() >= kLongestBacklog) return beast::get_lowest_layer(stream_).close();
        outbox_.push_back(std::move(text));
        if (outbox_.size() == 1) writeNext();
    }

private:
    void read() {
        stream_.async_read(
            inbox_, Done([self = shared_from_this()](auto error, size_t length) {
                if (error) return beast::get_lowest_layer(self->stream_).close();
                shielded([&] { self->room_.received(*self, beast::buffers_to_string(self->inbox_.data())); });
                self->inbox_.consume(length);
                self->read();
            }));
    }

    void writeNext() {
        const auto self = weak_from_this().lock();
        if (!self) return;
        stream_.async_write(asio::buffer(outbox_.front()), Done([self](auto error, size_t) {
                                if (error) return beast::get_lowest_layer(self->stream_).close();
                                self->outbox_.pop_front();
                                if (!self->outbox_.empty()) self->writeNext();
                            }));
    }

    ChatRoom& room_;
    beast::websocket::stream<beast::tcp_stream, false> stream_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    bool joined_ = false;
};

// No request has a body; one that does, or that is too long, ends its connection.
class WebConnection : public std::enable_shared_from_this<WebConnection> {
public:
    WebConnection(Server& server, Hashers& hashers, tcp::socket socket)
        : server_(server), hashers_(hashers), stream_(std::move(socket)) {}

    void read() {
        parser_.emplace();
        parser_->header_limit(kLargestRequest);
        stream_.expires_after(kRequestTimeout);
        http::async_read(stream_, inbox_, *parser_, Done([self = shared_from_this()](auto error, size_t) {
                             if (!error) shielded([&] { self->serve(self->parser_->get()); });
                         }));
    }

private:
    void serve(const Head& head) {
        const std::string target(head.target());
        if (beast::websocket::is_upgrade(head) && target.substr(0, target.find('?')) == kChatPath)
            return std::make_shared<ChatConnection>(server_.chat(), std::move(stream_))->accept(head);

        beast::error_code unknown;
        const WebRequest request{.isPost = head.method() == http::verb::post,
                                 .host = std::string(head[http::field::host]),
                                 .target = target,
                                 .from = stream_.socket().remote_endpoint(unknown).address().to_string()};
        server_.answer(request, hashers_,
                       [self = shared_from_this(), version = head.version(), keepAlive = head.keep_alive()](
                           WebAnswer answer) { self->respond(std::move(answer), version, keepAlive); });
    }

    void respond(WebAnswer answer, unsigned version, bool keepAlive) {
        response_ = {static_cast<http::status>(answer.status), version, std::move(answer.body)};
        response_.keep_alive(keepAlive);
        response_.prepare_payload();
        stream_.expires_after(kAnswerTimeout);
        http::async_write(stream_, response_, Done([self = shared_from_this()](auto error, size_t) {
                              if (!error && self->response_.keep_alive()) self->read();
                          }));
    }

    Server& server_;
    Hashers& hashers_;
    beast::tcp_stream stream_;
    beast::flat_buffer inbox_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    http::response<http::string_body> response_;
};

tcp::endpoint endpointOf(asio::io_context& context, const std::string& where) {
    const Url url = Url::split(where);
    if (url.host.empty() || url.port.empty()) throw std::runtime_error(where + " is not ADDRESS:PORT");
    return *tcp::resolver(context).resolve(url.host, url.port).begin();
}

}  // namespace

struct Listener::State {
    State(Server& server, const std::string& where) : server(server), acceptor(context, endpointOf(context, where)) {}

    void accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                std::make_shared<WebConnection>(server, hashers, std::move(socket))->read();
                return accept();
            }
            pause.expires_after(kPauseAfterFailedAccept);
            pause.async_wait([this](auto) { accept(); });
        });
    }

    Server& server;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer pause{context};
    std::optional<asio::signal_set> signals;
    // Last, so that no hash comes back to a context that has gone.
    Hashers hashers{[this](std::function<void()> work) { asio::post(context, [work] { shielded(work); }); }};
};

Listener::Listener(Server& server, const std::string& where) : state_(std::make_unique<State>(server, where)) {
    state_->accept();
}

Listener::~Listener() = default;

std::string Listener::address() const {
    const tcp::endpoint endpoint = state_->acceptor.local_endpoint();
    const std::string host = endpoint.address().to_string();
    return fmt::format("{}:{}", endpoint.address().is_v6() ? "[" + host + "]" : host, endpoint.port());
}

void Listener::run() {
    state_->context.run();
}

void Listener::stop() {
    state_->context.stop();
}

void Listener::stopOnSignals() {
    state_->signals.emplace(state_->context, SIGINT, SIGTERM).async_wait([this](auto, int) { stop(); });
}

}  // namespace tess::server
