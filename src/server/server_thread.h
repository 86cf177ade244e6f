#pragma once

#include <thread>

#include "server/listener.h"
#include "server/server.h"

namespace tess::server {

// A server that runs beside the game, on loopback, for as long as this object lives.
class ServerThread {
public:
    // Without a port it takes any free one.
    explicit ServerThread(Settings settings, int port = 0, ConnectionLimits limits = {})
        : server_(std::move(settings)),
          listener_(server_, "127.0.0.1:" + std::to_string(port), limits),
          address_(listener_.address()),
          thread_([this] { listener_.run(); }) {}
    ~ServerThread() {
        listener_.stop();
        thread_.join();
    }

    // "127.0.0.1:port"
    const std::string& address() const { return address_; }
    const std::string& appKey() const { return server_.appKey(); }

private:
    Server server_;
    Listener listener_;
    std::string address_;
    std::thread thread_;
};

}  // namespace tess::server
