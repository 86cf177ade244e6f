#include "server/listener.h"

#include <sys/resource.h>

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <utility>
// Asio needs <utility> before it.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "base/log.h"
#include "base/url.h"
#include "server/addresses.h"
#include "server/hashers.h"
#include "server/server.h"
#include "server/socket_figures.h"

namespace tess::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Head = http::request<http::empty_body>;
using Done = std::function<void(beast::error_code, size_t)>;

constexpr std::chrono::seconds kRequestTimeout{30}, kChatIdleTimeout{120};
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};
// The game's client logs in as soon as its connection is open.
constexpr std::chrono::seconds kChatSignInTimeout{5};

// Counts the open connections, in all and by the address that they come from, as countedAs() has it.
class Doorkeeper {
public:
    // A connection counts for as long as its admission lives.
    class Admission {
    public:
        Admission(Doorkeeper& keeper, std::string from) : keeper_(&keeper), from_(std::move(from)) {}
        Admission(Admission&& other) noexcept : keeper_(std::exchange(other.keeper_, nullptr)), from_(other.from_) {}
        Admission& operator=(Admission&&) = delete;
        ~Admission() {
            if (keeper_) keeper_->leave(from_);
        }

        // Whom the connection counts for.
        const std::string& from() const { return from_; }

    private:
        Doorkeeper* keeper_;
        std::string from_;
    };

    explicit Doorkeeper(const ConnectionLimits& limits) : limits_(limits) {}

    // None when either limit is reached.
    std::optional<Admission> admit(const asio::ip::address& address) {
        std::string from = countedAs(address.to_string());
        size_t& fromThere = byAddress_[from];
        if (open_ >= limits_.inAll || fromThere >= limits_.fromOneAddress) {
            if (fromThere == 0) byAddress_.erase(from);
            return std::nullopt;
        }
        ++open_;
        ++fromThere;
        return std::optional<Admission>(std::in_place, *this, std::move(from));
    }

private:
    void leave(const std::string& from) {
        --open_;
        if (--byAddress_[from] == 0) byAddress_.erase(from);
    }

    ConnectionLimits limits_;
    size_t open_ = 0;
    std::map<std::string, size_t> byAddress_;
};

using Admission = Doorkeeper::Admission;

// Bytes that all connections together may hold of one kind.
class Budget {
public:
    explicit Budget(size_t most) : most_(most) {}

    bool take(size_t bytes) {
        if (bytes > most_ - std::min(most_, used_)) return false;
        used_ += bytes;
        return true;
    }
    // Takes or gives back bytes whether there is room or not.
    void change(size_t from, size_t to) { used_ = used_ - from + to; }
    void give(size_t bytes) { used_ -= bytes; }
    bool isSpent() const { return used_ > most_; }

private:
    size_t most_, used_ = 0;
};

// What the kernel may hold unsent for one connection: the kernel doubles it for its own bookkeeping.
constexpr int kSendBuffer = 64 << 10;
// While the server holds more unsent than this for all connections together, a reader that takes nothing of an
// answer for kStalledUnderPressure is cut off, however long the limits would wait for it.
constexpr size_t kUnsentOfAll = 64 << 20;
constexpr std::chrono::seconds kStalledUnderPressure{1};
// A chat message's frames, from the first to the last, arrive in this many bytes in all, and within the limits'
// wholeRequest; a connection is checked for it, and for a listener that takes nothing, at this interval at most.
constexpr std::chrono::seconds kChatWatch{1};
constexpr size_t kLargestChatMessageSent = 2 * kLargestChatFrame;
// Of a ping, pong or close frame from a client: two bytes, and four of its mask.
constexpr size_t kClientFrameHead = 6;

// Ends a connection at once: what the kernel still holds unsent for it is dropped with a reset.
void endAtOnce(tcp::socket& socket) {
    if (!socket.is_open()) return;
    if (unsentBytes(socket.native_handle()) > 0) resetOnClose(socket.native_handle());
    beast::error_code ignored;
    socket.close(ignored);
}

// A connection lives for as long as one of its operations is pending. A listener that takes nothing of what it is
// sent for the limits' stalledReader is cut off; one that reads loses its oldest waiting frames rather than that.
class ChatConnection : public ChatLine, public std::enable_shared_from_this<ChatConnection> {
public:
    ChatConnection(ChatRoom& room, beast::tcp_stream stream, Admission admission, const ConnectionLimits& limits)
        : room_(room),
          stream_(std::move(stream)),
          admission_(std::move(admission)),
          limits_(limits),
          signIn_(stream_.get_executor()),
          watch_(stream_.get_executor()) {
        // Nothing that is queued for a chat connection is worth keeping once it ends.
        resetOnClose(socket().native_handle());
    }
    ~ChatConnection() override {
        if (joined_) shielded([this] { room_.closed(*this); });
    }

    void accept(const Head& head) {
        beast::get_lowest_layer(stream_).expires_never();
        stream_.set_option(beast::websocket::stream_base::timeout{kRequestTimeout, kChatIdleTimeout, true});
        stream_.read_message_max(kLargestChatFrame);
        stream_.control_callback([this](beast::websocket::frame_type, beast::string_view payload) {
            control_ += kClientFrameHead + payload.size();
        });
        stream_.async_accept(head, [self = shared_from_this(), target = std::string(head.target())](auto error) {
            if (error) return;
            self->joined_ = true;
            self->messageBegins();
            shielded([&] { self->room_.opened(*self, target); });
            self->awaitLogin();
            self->read();
            self->watch();
        });
    }

    void send(std::string text) override {
        if (cut_) return;
        backlog_ += text.size();
        outbox_.push_back(std::move(text));
        if (!writing_) writeNext();
    }

    size_t backlog() const override { return backlog_; }

    // The frame that is being written stays.
    void trim(size_t most) override {
        while (backlog_ > most && !outbox_.empty()) {
            backlog_ -= outbox_.front().size();
            outbox_.pop_front();
        }
    }

    void cut() override {
        if (std::exchange(cut_, true)) return;
        // The frame that is being written goes when its write ends.
        trim(0);
        beast::error_code ignored;
        socket().close(ignored);
    }

private:
    tcp::socket& socket() { return beast::get_lowest_layer(stream_).socket(); }

    void awaitLogin() {
        signIn_.expires_after(kChatSignInTimeout);
        signIn_.async_wait([weak = weak_from_this()](auto error) {
            const auto self = weak.lock();
            if (!error && self && !self->room_.hasLoggedIn(*self)) self->cut();
        });
    }

    // The protocol is text; a binary frame ends the connection.
    void read() {
        stream_.async_read(
            inbox_, Done([self = shared_from_this()](auto error, size_t length) {
                if (error || !self->stream_.got_text()) return self->cut();
                self->messageBegins();
                shielded([&] { self->room_.received(*self, beast::buffers_to_string(self->inbox_.data())); });
                self->inbox_.consume(length);
                self->read();
            }));
    }

    // Bytes of data frames that the client has sent since its last whole message, read or not.
    size_t sentOfMessage() {
        const uint64_t sent = receivedBytes(socket().native_handle());
        return sent > messageFrom_ + control_ ? sent - messageFrom_ - control_ : 0;
    }
    void messageBegins() {
        const uint64_t sent = receivedBytes(socket().native_handle());
        messageFrom_ = sent > control_ ? sent - control_ : 0;
        messageSince_.reset();
    }

    // Cuts a message that comes in endless pieces, or slowly, and a listener that has stopped taking what it is sent.
    void watch() {
        watch_.expires_after(
            std::min<std::chrono::steady_clock::duration>({kChatWatch, limits_.stalledReader, limits_.wholeRequest}));
        watch_.async_wait([weak = weak_from_this()](auto error) {
            const auto self = weak.lock();
            if (error || !self || self->cut_) return;
            const auto now = std::chrono::steady_clock::now();
            const size_t sent = self->sentOfMessage();
            if (sent == 0)
                self->messageSince_.reset();
            else if (!self->messageSince_)
                self->messageSince_ = now;
            const bool stalled = self->writing_ && now - self->wroteAt_ > self->limits_.stalledReader;
            if (sent > kLargestChatMessageSent ||
                (self->messageSince_ && now - *self->messageSince_ > self->limits_.wholeRequest) || stalled)
                return self->cut();
            self->watch();
        });
    }

    void writeNext() {
        const auto self = weak_from_this().lock();
        if (!self) return;
        wroteAt_ = std::chrono::steady_clock::now();
        // Out of the queue, which trimming changes while the write goes on.
        writing_ = std::move(outbox_.front());
        outbox_.pop_front();
        stream_.async_write(asio::buffer(*writing_), Done([self](auto error, size_t) {
                                self->backlog_ -= self->writing_->size();
                                self->writing_.reset();
                                if (error) return self->cut();
                                if (!self->outbox_.empty()) self->writeNext();
                            }));
    }

    ChatRoom& room_;
    beast::websocket::stream<beast::tcp_stream, false> stream_;
    Admission admission_;
    const ConnectionLimits& limits_;
    asio::steady_timer signIn_, watch_;
    beast::flat_buffer inbox_;
    // The frame that is being written, and those that wait.
    std::optional<std::string> writing_;
    std::deque<std::string> outbox_;
    size_t backlog_ = 0;
    // Of the bytes that the client has sent: those of its ping, pong and close frames, and all of them when its
    // last whole message had arrived.
    uint64_t control_ = 0, messageFrom_ = 0;
    std::optional<std::chrono::steady_clock::time_point> messageSince_;
    // When the frame that is being written began to be.
    std::chrono::steady_clock::time_point wroteAt_;
    bool joined_ = false, cut_ = false;
};

// Answers a connection past the limits without keeping it: what it has sent already is read, so that the refusal
// is not lost to a reset.
void turnAway(tcp::socket socket) {
    constexpr std::string_view kBusy =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    beast::error_code ignored;
    socket.non_blocking(true, ignored);
    std::array<char, 4096> sent;
    for (int pieces = 0; pieces < 16 && socket.read_some(asio::buffer(sent), ignored) > 0; ++pieces) {
    }
    socket.write_some(asio::buffer(kBusy), ignored);
    socket.shutdown(tcp::socket::shutdown_send, ignored);
}

// A head whose fields are each at most kLargestField long and at most kLargestFields in all, after a request line
// of at most kLargestRequest. A parsed field is held apart, at a cost of some tens of bytes beside its own, so a
// head holds at most kMostFields of them: as many as any client sends, and few enough that a head of empty fields
// holds little more than its bytes.
constexpr size_t kLargestField = 8 << 10, kLargestFields = 32 << 10, kLargestHead = kLargestRequest + kLargestFields;
constexpr size_t kMostFields = 100;
// A head may hold this much for nothing while it arrives; one that holds more takes kLargestHead of what all of
// them may hold together, and is answered with status 503 when that has gone, or when kLongHeadsFromOneAddress others
// from its address hold theirs: so one address that sends many cannot keep the rest of the world from being heard.
constexpr size_t kShortHead = 16 << 10, kLongHeadsOfAll = 32 << 20, kLongHeadsFromOneAddress = 4;
// Read at a time.
constexpr size_t kReadPiece = 4096;
// How long a closing connection may go on sending what it had begun, again and again while the client takes some.
constexpr std::chrono::seconds kLingerOnClose{2};

// Refuses a field longer than kLargestField, fields longer than kLargestFields in all, or more than kMostFields, as
// too large a head, where the usual parser would throw.
class HeadParser : public http::request_parser<http::empty_body> {
public:
    // Of the fields that it has parsed, line ends included.
    size_t fieldBytes() const { return fields_; }

private:
    void on_field_impl(http::field name, beast::string_view text, beast::string_view value,
                       beast::error_code& error) override {
        fields_ += text.size() + value.size() + 4;
        if (text.size() > kLargestField || value.size() > kLargestField || fields_ > kLargestFields ||
            ++count_ > kMostFields)
            error = http::error::header_limit;
        else
            get().insert(name, text, value);
    }

    size_t fields_ = 0, count_ = 0;
};

// The heads that are longer than kShortHead and not whole yet, by the address that they come from.
class LongHeads {
public:
    // Whether one more from there may go on arriving; if so, it is counted until it is given back.
    bool take(const std::string& from) {
        size_t& fromThere = byAddress_[from];
        if (fromThere >= kLongHeadsFromOneAddress || !ofAll_.take(kLargestHead)) {
            if (fromThere == 0) byAddress_.erase(from);
            return false;
        }
        ++fromThere;
        return true;
    }
    void give(const std::string& from) {
        ofAll_.give(kLargestHead);
        if (--byAddress_[from] == 0) byAddress_.erase(from);
    }

private:
    Budget ofAll_{kLongHeadsOfAll};
    std::map<std::string, size_t> byAddress_;
};

// What connections hold together, beside the memory of the process.
struct Budgets {
    LongHeads longHeads;
    // Of what the kernel has been given to send and the clients have not taken, as last seen.
    Budget unsent{kUnsentOfAll};
};

// No request has a body; one that does, or that cannot be read, ends its connection. One whose head is too long gets
// status 431 first, or 414 where its request line alone is; one that asks for a transfer coding other than chunked
// gets 501.
class WebConnection : public std::enable_shared_from_this<WebConnection> {
public:
    WebConnection(Server& server, Hashers& hashers, const ConnectionLimits& limits, Budgets& budgets,
                  tcp::socket socket, Admission admission)
        : server_(server),
          hashers_(hashers),
          limits_(limits),
          budgets_(budgets),
          stream_(std::move(socket)),
          admission_(std::move(admission)),
          deadline_(stream_.get_executor()) {}
    ~WebConnection() {
        if (!isChat_) endAtOnce(stream_.socket());
        noteUnsent(0);
        giveBackHead();
    }

    void read() {
        parser_.emplace();
        parser_->header_limit(kLargestHead);
        headParsed_ = 0;
        headBegun_ = false;
        expireIn(kRequestTimeout);
        feed();
    }

private:
    template <class Body>
    struct Outgoing {
        explicit Outgoing(http::response<Body> response) : message(std::move(response)), serializer(message) {}
        http::response<Body> message;
        http::response_serializer<Body> serializer;
    };

    // Ends the connection when that time has passed, unless it is set again first.
    void expireIn(std::chrono::steady_clock::duration time) {
        deadline_.expires_after(time);
        deadline_.async_wait([weak = weak_from_this()](auto error) {
            if (const auto self = weak.lock(); self && !error) endAtOnce(self->stream_.socket());
        });
    }

    // Hands what has arrived to the parser, and reads on until the head is whole.
    void feed() {
        if (inbox_.size() > 0) {
            if (!std::exchange(headBegun_, true)) expireIn(limits_.wholeRequest);
            beast::error_code error;
            const size_t parsed = parser_->put(inbox_.data(), error);
            inbox_.consume(parsed);
            headParsed_ += parsed;
            if (error == http::error::header_limit || (error == http::error::need_more && hasLongFields()))
                return refuse(hasLongRequestLine() ? http::status::uri_too_long
                                                   : http::status::request_header_fields_too_large);
            if (error == http::error::need_more && headParsed_ + inbox_.size() > kShortHead && !holdsLongHead_ &&
                !(holdsLongHead_ = budgets_.longHeads.take(admission_.from())))
                return refuse(http::status::service_unavailable);
            if (error && error != http::error::need_more) return endAtOnce(stream_.socket());
            if (!error) return headEnds();
        }
        stream_.async_read_some(inbox_.prepare(std::min(kReadPiece, inbox_.max_size() - inbox_.size())),
                                Done([self = shared_from_this()](auto error, size_t length) {
                                    if (error) return self->stoppedSending();
                                    self->inbox_.commit(length);
                                    self->feed();
                                }));
    }

    void headEnds() {
        giveBackHead();
        const Head& head = parser_->get();
        // The only coding that a client may send is chunked, and no request has a body.
        if (const auto coding = head.find(http::field::transfer_encoding); coding != head.end())
            if (!beast::iequals(coding->value(), "chunked") || head.count(http::field::transfer_encoding) > 1)
                return refuse(http::status::not_implemented);
        if (!parser_->is_done()) return endAtOnce(stream_.socket());
        shielded([&] { serve(head); });
    }

    void giveBackHead() {
        if (std::exchange(holdsLongHead_, false)) budgets_.longHeads.give(admission_.from());
    }

    // Of a head that was not read whole: whether its first line alone is longer than any that is read.
    bool hasLongRequestLine() const { return !hasParsedRequestLine() && requestLineLength() > kLargestRequest; }
    // Whether the fields that have come after the request line are more than any head may hold.
    bool hasLongFields() const {
        if (hasParsedRequestLine()) return parser_->fieldBytes() + inbox_.size() > kLargestFields + 2;
        const size_t line = requestLineLength();
        return line < inbox_.size() && inbox_.size() - line > kLargestFields + 2;
    }
    // The parser takes nothing of a head until its request line is whole, and then takes the whole line, so inbox_
    // holds fields alone.
    bool hasParsedRequestLine() const { return headParsed_ > 0; }
    // Of what inbox_ holds.
    size_t requestLineLength() const {
        const std::string_view sent(static_cast<const char*>(inbox_.data().data()), inbox_.size());
        return std::min(sent.find("\r\n"), sent.size());
    }

    void serve(const Head& head) {
        const std::string target(head.target());
        if (beast::websocket::is_upgrade(head) && target.substr(0, target.find('?')) == kChatPath) {
            deadline_.cancel();
            isChat_ = true;
            return std::make_shared<ChatConnection>(server_.chat(), std::move(stream_), std::move(admission_), limits_)
                ->accept(head);
        }

        beast::error_code unknown;
        const WebRequest request{.isPost = head.method() == http::verb::post,
                                 .host = std::string(head[http::field::host]),
                                 .target = target,
                                 .from = stream_.socket().remote_endpoint(unknown).address().to_string()};
        const unsigned version = head.version();
        const bool keepAlive = head.keep_alive();
        // The head and what held it are not kept while the answer waits or goes out, which may take long.
        parser_.reset();
        inbox_.shrink_to_fit();
        deadline_.cancel();
        server_.answer(request, hashers_, [self = shared_from_this(), version, keepAlive](WebAnswer answer) {
            self->respond(std::move(answer), version, keepAlive);
        });
    }

    void respond(WebAnswer answer, unsigned version, bool keepAlive) {
        if (!answer.file.empty()) return sendFile(answer.file, version, keepAlive);
        send(static_cast<http::status>(answer.status), version, keepAlive, std::move(answer.body));
    }

    void send(http::status status, unsigned version, bool keepAlive, std::string body = {}) {
        http::response<http::string_body> response{status, version, std::move(body)};
        response.keep_alive(keepAlive);
        response.prepare_payload();
        write(std::move(response));
    }

    // From the disk, a piece at a time.
    void sendFile(const std::filesystem::path& file, unsigned version, bool keepAlive) {
        http::response<http::file_body> response{http::status::ok, version};
        beast::error_code error;
        response.body().open(file.c_str(), beast::file_mode::scan, error);
        if (error) return send(http::status::not_found, version, keepAlive);
        response.keep_alive(keepAlive);
        response.prepare_payload();
        write(std::move(response));
    }

    void refuse(http::status status) {
        giveBackHead();
        inbox_.clear();
        inbox_.shrink_to_fit();
        parser_.reset();
        send(status, 11, false);
    }

    template <class Body>
    void write(http::response<Body> response) {
        writeSome(std::make_shared<Outgoing<Body>>(std::move(response)));
    }

    // The deadline starts again with each piece that the client takes.
    template <class Body>
    void writeSome(std::shared_ptr<Outgoing<Body>> outgoing) {
        expireIn(budgets_.unsent.isSpent() ? kStalledUnderPressure : limits_.stalledReader);
        http::async_write_some(stream_, outgoing->serializer,
                               Done([self = shared_from_this(), outgoing](auto error, size_t) {
                                   if (error) return;
                                   self->noteUnsent(unsentBytes(self->stream_.socket().native_handle()));
                                   if (!outgoing->serializer.is_done()) return self->writeSome(outgoing);
                                   if (outgoing->message.keep_alive()) return self->read();
                                   self->close();
                               }));
    }

    void noteUnsent(size_t now) { budgets_.unsent.change(std::exchange(unsent_, now), now); }

    // A client may stop sending once it has asked: what it was answered still goes to it while it takes it.
    void stoppedSending() {
        if (unsentBytes(stream_.socket().native_handle()) > 0) close();
    }

    // Reads on for a moment, so that a client still sending sees the answer rather than a reset.
    void close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        linger();
        discard();
    }

    // Ends the connection once the client has taken all or has stopped taking any; it lives until then, even when
    // the client has stopped sending.
    void linger() {
        deadline_.expires_after(kLingerOnClose);
        deadline_.async_wait([self = shared_from_this()](auto error) {
            if (error) return;
            const size_t before = self->unsent_, unsent = unsentBytes(self->stream_.socket().native_handle());
            self->noteUnsent(unsent);
            if (unsent > 0 && unsent < before) return self->linger();
            endAtOnce(self->stream_.socket());
        });
    }

    void discard() {
        inbox_.clear();
        stream_.async_read_some(inbox_.prepare(kReadPiece), Done([self = shared_from_this()](auto error, size_t) {
                                    if (!error) return self->discard();
                                    if (unsentBytes(self->stream_.socket().native_handle()) == 0)
                                        self->deadline_.cancel();
                                }));
    }

    Server& server_;
    Hashers& hashers_;
    const ConnectionLimits& limits_;
    Budgets& budgets_;
    beast::tcp_stream stream_;
    Admission admission_;
    asio::steady_timer deadline_;
    beast::flat_buffer inbox_{kLargestHead + kReadPiece};
    std::optional<HeadParser> parser_;
    // Of the head that is arriving, the bytes that the parser has taken: it holds what it has parsed of them, and
    // the rest of what has arrived waits in inbox_.
    size_t headParsed_ = 0;
    // The bytes that this connection counts in budgets_.unsent.
    size_t unsent_ = 0;
    bool headBegun_ = false, holdsLongHead_ = false, isChat_ = false;
};

tcp::endpoint endpointOf(asio::io_context& context, const std::string& where) {
    const Url url = Url::split(where);
    if (url.host.empty() || url.port.empty()) throw std::runtime_error(where + " is not ADDRESS:PORT");
    return *tcp::resolver(context).resolve(url.host, url.port).begin();
}

// Each connection may hold a socket and a file open, and the program needs some files of its own.
ConnectionLimits withinOpenFiles(ConnectionLimits limits) {
    constexpr rlim_t kOwnFiles = 64;
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        limits.inAll =
            std::min<size_t>(limits.inAll, files.rlim_cur > 2 * kOwnFiles ? (files.rlim_cur - kOwnFiles) / 2 : 1);
    return limits;
}

}  // namespace

struct Listener::State {
    State(Server& server, const std::string& where, const ConnectionLimits& limits)
        : server(server), limits(withinOpenFiles(limits)), acceptor(context, endpointOf(context, where)) {}

    void accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                socket.set_option(asio::socket_base::send_buffer_size(kSendBuffer), error);
                const auto from = socket.remote_endpoint(error);
                if (auto admission = error ? std::nullopt : doorkeeper.admit(from.address()))
                    std::make_shared<WebConnection>(server, hashers, limits, budgets, std::move(socket),
                                                    std::move(*admission))
                        ->read();
                else
                    turnAway(std::move(socket));
                return accept();
            }
            pause.expires_after(kPauseAfterFailedAccept);
            pause.async_wait([this](auto) { accept(); });
        });
    }

    Server& server;
    const ConnectionLimits limits;
    // Outlives the connections, which end with the context.
    Doorkeeper doorkeeper{limits};
    Budgets budgets;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer pause{context};
    std::optional<asio::signal_set> signals;
    // Last, so that no hash comes back to a context that has gone.
    Hashers hashers{[this](std::function<void()> work) { asio::post(context, [work] { shielded(work); }); }};
};

Listener::Listener(Server& server, const std::string& where, ConnectionLimits limits)
    : state_(std::make_unique<State>(server, where, limits)) {
    state_->accept();
}

Listener::~Listener() = default;

std::string Listener::address() const {
    const tcp::endpoint endpoint = state_->acceptor.local_endpoint();
    const std::string host = endpoint.address().to_string();
    return fmt::format("{}:{}", endpoint.address().is_v6() ? "[" + host + "]" : host, endpoint.port());
}

void Listener::run() {
    for (;;) {
        try {
            return static_cast<void>(state_->context.run());
        } catch (const std::exception& error) {
            logFault("A connection failed and was closed: {}\n{}", error.what(), lastThrowTrace());
        } catch (...) {
            logFault("A connection failed and was closed\n{}", lastThrowTrace());
        }
    }
}

void Listener::stop() {
    state_->context.stop();
}

void Listener::stopOnSignals() {
    state_->signals.emplace(state_->context, SIGINT, SIGTERM).async_wait([this](auto, int) { stop(); });
}

}  // namespace tess::server
