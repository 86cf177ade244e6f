#pragma once

#include <deque>

#include "base/owner.h"
#include "engine/io/web_socket.h"
#include "rules/records/chat_records.h"

namespace tess {

// The connection to the chat endpoint. It files what arrives in the stores below and tells the event bus; answers to
// calls for help are only told, and only when they are well formed and meant for this player.
class WebSockets : public Owner {
public:
    // Gives a message that holds only the sender's fields; nothing while nobody is logged in.
    using Sender = std::function<std::optional<ChatMessage>()>;

    // Connects at once. Destroying it closes the connection.
    explicit WebSockets(Sender sender);
    ~WebSockets() override;

    bool isReady() const { return socket_ && socket_->isOpen(); }
    // Gives the message that went out; nothing without a connection or a player.
    std::optional<ChatMessage> send(std::string typeStr, std::optional<std::string> msg,
                                    ChatChannel channel = ChatChannel::World);

private:
    static constexpr int kReconnectAttempts = 3;

    void connect();
    void opened();
    void received(const std::string& frame);
    void closed();
    void announceAnswer(const ChatMessage& answer) const;

    Sender sender_;
    std::string url_;
    std::unique_ptr<WebSocket> socket_;
    int retry_ = kReconnectAttempts;
};

// Null while the chat is switched off.
extern Ref<WebSockets> ChatWebSocketCoon;
// 1 while its connection is open.
inline int ChatWebSocketLogin = 0;

// Sends through it if there is one: sendChat(chat::kOrder, OrderCall{uuid, 101, 10, 102, 8}.write()).
std::optional<ChatMessage> sendChat(std::string typeStr, std::string msg, ChatChannel channel = ChatChannel::World);

// What has been said between the player and one other.
struct Conversation {
    std::string uuid;
    bool isRead = false;
    std::vector<ChatMessage> datas{};
};

// World messages, guild messages and conversations, each in order of arrival. They outlive any connection.
inline std::vector<ChatMessage> ChatMessageData, ChatMessageGuildsData;
inline std::deque<Conversation> ChatMessagePrivateData;

// Null when there is none with that player.
Conversation* conversationWith(std::string_view uuid);

}  // namespace tess
