#pragma once

#include <deque>
#include <map>

#include "data/value.h"
#include "engine/io/http.h"
#include "engine/io/web_socket.h"

// The network between the game and a server on the same thread, for tests and scripted play. Whatever address is
// asked for leads to that server, and everything arrives on a later poll. Once one is gone the other must not be used.
namespace tess {

namespace server {
class Server;
}

// A route is "Mod/act" for a game request and the path, such as "/update/ver.lua", for anything else.
class InProcessHttp : public HttpClient {
public:
    struct Sent {
        std::string route;
        std::string url;
        // The record of a game request.
        Value params;
    };

    explicit InProcessHttp(server::Server& server) : server_(server) {}

    void send(HttpRequest request, Completion completion) override;
    void poll() override;

    // Oldest first.
    const std::vector<Sent>& sent() const { return sent_; }
    int timesSent(std::string_view route) const;
    void forgetSent() { sent_.clear(); }
    bool idle() const { return underWay_.empty(); }

    // While it is not reachable every exchange fails.
    void setReachable(bool reachable) { reachable_ = reachable; }
    // Holds the answers to later requests back for this many more polls.
    void setDelay(int polls) { delay_ = polls; }
    // The next request of that route never reaches the server, and gets this answer. Calls add up.
    void answerNext(const std::string& route, HttpResponse response);
    void refuseNext(const std::string& route, const Value& code);
    // The server handles the next request of that route, but this happens to its answer on the way back.
    void alterNext(const std::string& route, std::function<void(HttpResponse&)> alter);
    void loseNextReply(const std::string& route);
    // Hears of each request as it is sent, in time to plan any of the above for it.
    void onSend(std::function<void(const Sent&)> listener) { onSend_ = std::move(listener); }

private:
    struct Mishap {
        bool reachesServer;
        std::function<void(HttpResponse&)> alter;
    };
    struct Exchange {
        HttpRequest request;
        std::string route;
        Completion completion;
        int pollsLeft;
        std::optional<HttpResponse> response;
    };

    HttpResponse answer(const Exchange& exchange);

    server::Server& server_;
    std::vector<Sent> sent_;
    std::vector<Exchange> underWay_;
    std::map<std::string, std::deque<Mishap>> mishaps_;
    std::function<void(const Sent&)> onSend_;
    bool reachable_ = true;
    int delay_ = 0;
};

class InProcessSockets : public WebSocketClient {
public:
    explicit InProcessSockets(server::Server& server) : server_(server) {}

    std::unique_ptr<WebSocket> connect(const std::string& url, WebSocketEvents events) override;
    void poll() override;

    // While it is not reachable, open connections break and new ones fail.
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    struct Line;
    class Socket;

    void carry(Line& line);
    void hangUp(Line& line);

    server::Server& server_;
    std::vector<std::shared_ptr<Line>> lines_;
    bool reachable_ = true;
};

}  // namespace tess
