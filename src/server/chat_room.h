#pragma once

#include <string>

namespace tess::server {

class Server;

// The server's end of one chat connection.
class ChatLine {
public:
    virtual ~ChatLine() = default;
    // Queues one text frame. Never calls back into the room.
    virtual void send(std::string text) = 0;
};

// The chat endpoint. A line stays valid from `opened` until `closed`.
class ChatRoom {
public:
    explicit ChatRoom(Server& server) : server_(server) {}

    // The target is the path and query that the client asked for.
    void opened(ChatLine& line, const std::string& target);
    void received(ChatLine& line, const std::string& text);
    void closed(ChatLine& line);

private:
    Server& server_;
};

}  // namespace tess::server
