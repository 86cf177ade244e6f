#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tess {

// What a connection reports, always from a poll. A connection that fails, at any stage, reports the error and
// then the close. Any of them may be left empty, and any may destroy the connection.
struct WebSocketEvents {
    std::function<void()> opened;
    std::function<void(const std::string& text)> message;
    std::function<void(const std::string& reason)> error;
    std::function<void()> closed;
};

// One connection. Destroying it closes it, and no further event is reported.
class WebSocket {
public:
    virtual ~WebSocket() = default;
    virtual bool isOpen() const = 0;
    // Queues one text frame; does nothing unless the connection is open.
    virtual void send(std::string text) = 0;
};

class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;
    // Starts connecting to "ws://host:port/path" and returns at once.
    virtual std::unique_ptr<WebSocket> connect(const std::string& url, WebSocketEvents events) = 0;
    virtual void poll() = 0;
};

// The client for real networks.
std::unique_ptr<WebSocketClient> makeNetworkWebSocketClient();

}  // namespace tess
