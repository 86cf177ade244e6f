#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tess {
struct ChatMessage;
}

namespace tess::server {

class Call;
class Server;

// What one account may send: a burst of frames, and then one a second. A frame above that is dropped, and a line
// whose account keeps on sending past it is cut off.
constexpr int kChatBurst = 10, kChatOverdraft = 10;
// Bytes queued for listeners that have not read them yet: a line above its share loses its oldest frames, and while
// all of them together hold more, those that hold the most lose theirs until they hold no more than the others.
constexpr size_t kLongestChatBacklog = 128 << 10, kChatBacklogOfAll = 32 << 20;
// What the world channel passes on from everybody together: a burst of frames, and then this many a second. A frame
// above that is dropped.
constexpr int kWorldChatBurst = 40, kWorldChatPerSecond = 10;

// The server's end of one chat connection.
class ChatLine {
public:
    virtual ~ChatLine() = default;
    // Queues one text frame. Never calls back into the room.
    virtual void send(std::string text) = 0;
    // The bytes queued and not yet written.
    virtual size_t backlog() const = 0;
    // Drops the oldest frames that have not begun to go out until at most that many bytes are queued, or none is.
    virtual void trim(size_t most) = 0;
    // Ends the connection and drops what is queued. Never calls back into the room; `closed` may still follow.
    virtual void cut() = 0;
};

// The chat endpoint: it passes a frame on only under the identity that its line was opened with. A line stays valid
// from `opened` until `closed` or until the room cuts it.
class ChatRoom {
public:
    explicit ChatRoom(Server& server) : server_(server) {}

    // The target is the path and query that the client asked for. A line whose address is not signed is cut.
    void opened(ChatLine& line, const std::string& target);
    void received(ChatLine& line, const std::string& text);
    void closed(ChatLine& line);

    // Whether the line has sent a login that was answered.
    bool hasLoggedIn(const ChatLine& line) const;

private:
    struct Visitor {
        std::string uuid;
        bool loggedIn = false, triedLogIn = false;
    };
    // The frames that an account may still send, as of a second of the server's clock.
    struct Allowance {
        int frames = kChatBurst;
        int64_t asOf = 0;
    };

    // False when the frame is to be dropped; the line may have been cut for it.
    bool spend(ChatLine& line, const std::string& uuid);
    // False when the world channel has passed on all that it may for now.
    bool spendWorld();
    bool isWhole(const Allowance& allowance) const;
    void logIn(Call& call, ChatLine& line);
    void pass(Call& call, ChatLine& line, const ChatMessage& message);
    void whisper(ChatLine& line, const ChatMessage& message);
    void tellEverybody(const ChatMessage& message);
    // False when that player is not here.
    bool tell(const std::string& uuid, const ChatMessage& message);
    void deliver(ChatLine& line, const std::string& frame);
    // Trims the lines that hold the most while all together hold more than the backlog allows.
    void shed();
    void cut(ChatLine& line);

    Server& server_;
    // Only the lines whose address was signed.
    std::map<ChatLine*, Visitor> visitors_;
    // By account; an account whose allowance is whole again and who has no line is forgotten.
    std::map<std::string, Allowance> allowances_;
    Allowance world_{.frames = kWorldChatBurst};
    // At least the bytes that all lines hold; counted exactly again when it passes the limit.
    size_t queued_ = 0;
};

}  // namespace tess::server
