#pragma once

#include <map>
#include <string>

namespace tess {
struct ChatMessage;
}

namespace tess::server {

class Call;
class Server;

// The server's end of one chat connection.
class ChatLine {
public:
    virtual ~ChatLine() = default;
    // Queues one text frame. Never calls back into the room.
    virtual void send(std::string text) = 0;
};

// The chat endpoint: it passes a frame on only under the identity that its line was opened with. A line stays valid
// from `opened` until `closed`.
class ChatRoom {
public:
    explicit ChatRoom(Server& server) : server_(server) {}

    // The target is the path and query that the client asked for.
    void opened(ChatLine& line, const std::string& target);
    void received(ChatLine& line, const std::string& text);
    void closed(ChatLine& line);

private:
    struct Visitor {
        std::string uuid;
        bool loggedIn = false;
    };

    void logIn(Call& call, ChatLine& line);
    void pass(Call& call, ChatLine& line, const ChatMessage& message);
    void whisper(ChatLine& line, const ChatMessage& message);
    void tellEverybody(const ChatMessage& message);
    // False when that player is not here.
    bool tell(const std::string& uuid, const ChatMessage& message);

    Server& server_;
    // Only the lines whose address was signed.
    std::map<ChatLine*, Visitor> visitors_;
};

}  // namespace tess::server
