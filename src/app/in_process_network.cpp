/*
 * Carries HTTP requests and web sockets to a server object in the same process. Sending only
 * queues; poll() hands the queued work to the server and calls completions and socket events.
 * Mishaps planned for a route are used up one per request, in the order they were planned, while
 * sockets pass texts through a line that both ends share.
 */
#include "app/in_process_network.h"

#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/url.h"
#include "data/json.h"
#include "server/server.h"

namespace tess {

// With a query, the route comes from its params: {"mod":"hero","act":"list"} gives "hero/list".
// Without one, the route is the whole target.
void InProcessHttp::send(HttpRequest request, Completion completion) {
    const std::string target = Url::split(request.url).target;
    Sent sent{.route = target, .url = request.url};
    if (const size_t mark = target.find('?'); mark != target.npos) {
        sent.params = parseJson(parseQuery(target.substr(mark + 1))["params"]).value_or(Value());
        sent.route = sent.params["mod"].text() + "/" + sent.params["act"].text();
    }
    if (onSend_) onSend_(sent);
    underWay_.push_back({std::move(request), sent.route, std::move(completion), delay_});
    sent_.push_back(std::move(sent));
}

// The queue is taken out first, so a request sent by a completion waits for the next poll. The
// server answers at the first poll and the delay holds back only the delivery: a delay of 2
// delivers at the third poll.
void InProcessHttp::poll() {
    std::vector<Exchange> arrived;
    for (Exchange& exchange : std::exchange(underWay_, {})) {
        if (!exchange.response) exchange.response = answer(exchange);
        (exchange.pollsLeft-- > 0 ? underWay_ : arrived).push_back(std::move(exchange));
    }
    for (const Exchange& exchange : arrived) shielded(exchange.completion, *exchange.response);
}

HttpResponse InProcessHttp::answer(const Exchange& exchange) {
    // Returns before a mishap is taken, so planned ones wait until the server can be reached.
    if (!reachable_) return {.error = "The server is out of reach"};
    Mishap mishap{.reachesServer = true};
    if (auto& planned = mishaps_[exchange.route]; !planned.empty()) {
        mishap = std::move(planned.front());
        planned.pop_front();
    }
    HttpResponse response;
    if (mishap.reachesServer) {
        const Url url = Url::split(exchange.request.url);
        server::WebAnswer answer = server_.answer({.isPost = exchange.request.method == HttpRequest::Method::Post,
                                                   .host = url.host + ":" + url.port,
                                                   .target = url.target});
        // An answer that names a file is replaced by the file's bytes, or by a 404 if it can't be
        // read.
        if (!answer.file.empty()) {
            const auto bytes = readFile(answer.file);
            answer = bytes ? server::WebAnswer{.body = *bytes} : server::WebAnswer{.status = 404};
        }
        response = {.status = answer.status, .body = std::move(answer.body)};
    }
    if (mishap.alter) mishap.alter(response);
    return response;
}

int InProcessHttp::timesSent(std::string_view route) const {
    return std::count_if(sent_.begin(), sent_.end(), [&](const Sent& sent) { return sent.route == route; });
}

void InProcessHttp::answerNext(const std::string& route, HttpResponse response) {
    // False keeps the request from the server, so nothing changes there; the alteration fills in
    // the whole response.
    mishaps_[route].push_back({false, [response](HttpResponse& answer) { answer = response; }});
}

void InProcessHttp::refuseNext(const std::string& route, const Value& code) {
    answerNext(route, {.status = 200, .body = toJson(Value::record({{"code", code}}))});
}

void InProcessHttp::alterNext(const std::string& route, std::function<void(HttpResponse&)> alter) {
    // True lets the server carry out the request before its response is altered. A lost reply
    // therefore still leaves its effects on the server.
    mishaps_[route].push_back({true, std::move(alter)});
}

void InProcessHttp::loseNextReply(const std::string& route) {
    alterNext(route, [](HttpResponse& response) { response = {.error = "The reply was lost"}; });
}

struct InProcessSockets::Line : server::ChatLine {
    void send(std::string text) override {
        if (!isCut) toClient.push_back(std::move(text));
    }
    size_t backlog() const override {
        size_t bytes = 0;
        for (const std::string& text : toClient) bytes += text.size();
        return bytes;
    }
    void trim(size_t most) override {
        size_t bytes = backlog(), dropped = 0;
        // Drops whole texts, oldest first: with sizes 5, 4 and 3 and a limit of 7, only the first
        // goes.
        for (; bytes > most && dropped < toClient.size(); ++dropped) bytes -= toClient[dropped].size();
        toClient.erase(toClient.begin(), toClient.begin() + static_cast<ptrdiff_t>(dropped));
    }
    void cut() override {
        isCut = true;
        toClient.clear();
    }

    template <class Event, class... Args>
    void report(const Event& event, const Args&... args) {
        // Once the socket is destroyed its owner hears no more events, even in the middle of a
        // poll.
        if (event && !abandoned) shielded(event, args...);
    }

    std::string target;
    WebSocketEvents events;
    std::vector<std::string> toServer, toClient;
    bool open = false, abandoned = false, ended = false, isCut = false;
};

class InProcessSockets::Socket : public WebSocket {
public:
    explicit Socket(std::shared_ptr<Line> line) : line_(std::move(line)) {}
    // Only marks the line; the next poll hangs up and tells the server.
    ~Socket() override { line_->abandoned = true; }

    bool isOpen() const override { return line_->open; }
    void send(std::string text) override {
        if (isOpen()) line_->toServer.push_back(std::move(text));
    }

private:
    std::shared_ptr<Line> line_;
};

std::unique_ptr<WebSocket> InProcessSockets::connect(const std::string& url, WebSocketEvents events) {
    const auto& line = lines_.emplace_back(std::make_shared<Line>());
    line->target = Url::split(url).target;
    line->events = std::move(events);
    return std::make_unique<Socket>(line);
}

void InProcessSockets::poll() {
    // Goes through a copy, because an event may call connect() and grow lines_. Ended lines are
    // erased after the loop.
    for (const auto& line : std::vector(lines_)) carry(*line);
    std::erase_if(lines_, [](const auto& line) { return line->ended; });
}

void InProcessSockets::carry(Line& line) {
    if (line.abandoned || !reachable_ || line.isCut) return hangUp(line);
    // The first poll only opens the line; texts start to move at the next one.
    if (!std::exchange(line.open, true)) {
        server_.chat().opened(line, line.target);
        return line.report(line.events.opened);
    }
    // Texts are taken out before the loop, so those sent from an event wait for the next poll.
    // What the server writes in reply here still goes out below, in this same poll.
    for (const std::string& text : std::exchange(line.toServer, {})) {
        if (text.size() > server::kLargestChatFrame) return hangUp(line);
        server_.chat().received(line, text);
        if (line.isCut) return hangUp(line);
    }
    for (const std::string& text : std::exchange(line.toClient, {})) line.report(line.events.message, text);
}

void InProcessSockets::hangUp(Line& line) {
    line.ended = true;
    // The server hears of the closing only if it was told of the opening. The client gets the
    // error and then the close in either case, unless it has abandoned the line.
    if (std::exchange(line.open, false)) server_.chat().closed(line);
    line.report(line.events.error, std::string("The connection broke"));
    line.report(line.events.closed);
}

}  // namespace tess
