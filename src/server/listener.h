#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tess::server {

class Server;

// Puts a server on one TCP port, for HTTP and WebSocket alike.
class Listener {
public:
    // "address:port"; port 0 takes any free one. Throws when it cannot listen there.
    Listener(Server& server, const std::string& where);
    ~Listener();

    // The "address:port" that it got.
    std::string address() const;

    // Serves on the calling thread until stop(), which any thread may call.
    void run();
    void stop();
    // Lets Ctrl-C and a termination signal stop it.
    void stopOnSignals();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tess::server
