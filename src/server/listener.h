#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace tess::server {

class Server;

// How many connections the server keeps open, and how long it waits for a client that has stopped reading.
struct ConnectionLimits {
    // A connection past either, chat included, is answered with status 503 and closed.
    size_t inAll = 2000, fromOneAddress = 256;
    // Longer without a byte of an answer or of a chat frame taken, and the connection is reset.
    std::chrono::milliseconds stalledReader{10'000};
    // From the first byte of a request's head, or of a chat message, to its last.
    std::chrono::milliseconds wholeRequest{10'000};
};

// Puts a server on one TCP port, for HTTP and WebSocket alike.
class Listener {
public:
    // "address:port"; port 0 takes any free one. Throws when it cannot listen there.
    Listener(Server& server, const std::string& where, ConnectionLimits limits = {});
    ~Listener();

    // The "address:port" that it got.
    std::string address() const;

    // Serves on the calling thread until stop(), which any thread may call. Whatever a connection throws ends that
    // connection only, and is logged.
    void run();
    void stop();
    // Lets Ctrl-C and a termination signal stop it.
    void stopOnSignals();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tess::server
