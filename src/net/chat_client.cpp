/*
 * Keeps the player's chat connection and sorts what comes over it. A frame goes from received()
 * either into one of the stores, with an event, or, for an answer to a call for help, to
 * announceAnswer(), which stores nothing. Outgoing text goes through sendChat() to send(), which
 * completes a message that sender_ provides. ChatWebSocketLogin tells other code whether the
 * connection is open, and retry_ ties closed() and opened() into a bounded reconnect.
 */
#include "net/chat_client.h"

#include "base/url.h"
#include "core/clock.h"
#include "core/events.h"
#include "core/run_state.h"
#include "core/timers.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "net/request.h"
#include "widgets/notices.h"

namespace tess {

Ref<WebSockets> ChatWebSocketCoon;

namespace {

const bool resets = resetWithRunState([] {
    ChatWebSocketCoon = nullptr;
    ChatMessageData.clear();
    ChatMessageGuildsData.clear();
    ChatMessagePrivateData.clear();
});

// The endpoint believes a connection's uuid by the same signature as the game server does a request's.
std::string signedAddress(const std::string& url) {
    const auto time = static_cast<int64_t>(GetTime());
    return fmt::format("{}{}uuid={}&tm={}&token={}", url, url.find('?') == url.npos ? '?' : '&', urlEncode(cur_UUID),
                       time, makeToken(LoginToken, time));
}

void filePublic(const ChatMessage& message, std::vector<ChatMessage>& store) {
    store.push_back(message);
    SendEventDispatcher(EVENT_CHAT_MESS);
}

void filePrivate(const ChatMessage& message) {
    if (message.offLine == 1) return ShowSystemInfo(L("Txt_player_offline"));
    // `known` also goes out in the event, so that listeners can tell a new conversation from an
    // old one. Appending to a deque leaves references to its elements valid, so a pointer from
    // conversationWith() survives the arrival of new conversations.
    Conversation* known = conversationWith(message.aUUID);
    Conversation& conversation = known ? *known : ChatMessagePrivateData.emplace_back(Conversation{message.aUUID});
    conversation.isRead = false;
    conversation.datas.push_back(message);
    SendEventDispatcher(EVENT_PRIVATE_CHAT_MESS, known != nullptr, message.aUUID);
}

}  // namespace

WebSockets::WebSockets(Sender sender) : sender_(std::move(sender)), url_(ChatServerUrl) {
    connect();
}

WebSockets::~WebSockets() {
    // The flag is shared, so an object whose socket is not open leaves it alone.
    if (isReady()) ChatWebSocketLogin = 0;
}

std::optional<ChatMessage> WebSockets::send(std::string typeStr, std::optional<std::string> msg, ChatChannel channel) {
    auto message = isReady() ? sender_() : std::nullopt;
    if (!message) return {};
    message->typeStr = std::move(typeStr);
    message->msg = std::move(msg);
    message->channel = channel;
    socket_->send(message->encode());
    return message;
}

void WebSockets::connect() {
    // Signed anew for each connection, because the signature depends on the time; url_ therefore
    // keeps the plain address.
    socket_ = platform().sockets->connect(signedAddress(url_), {.opened = handler(this, &WebSockets::opened),
                                                                .message = handler(this, &WebSockets::received),
                                                                .error = [](auto&) { ChatWebSocketLogin = 0; },
                                                                .closed = handler(this, &WebSockets::closed)});
}

void WebSockets::opened() {
    ChatWebSocketLogin = 1;
    if (ChatServerOnOff > 0) send(chat::kLogin, {});
    retry_ = kReconnectAttempts;
}

void WebSockets::received(const std::string& frame) {
    if (frame == chat::kWelcome) return SendEventDispatcher(EVENT_CHAT_RECONNECT);
    const auto message = ChatMessage::decode(frame);
    if (!message) return;
    if (message->isHelpAnswer()) return announceAnswer(*message);
    if (message->channel == ChatChannel::World) filePublic(*message, ChatMessageData);
    if (message->channel == ChatChannel::Guild) filePublic(*message, ChatMessageGuildsData);
    if (message->channel == ChatChannel::Private) filePrivate(*message);
}

void WebSockets::closed() {
    ChatWebSocketLogin = 0;
    if (retry_ == 0) return;
    // Starting from 3, this allows three reconnects in a row that close without opening; opened()
    // sets the count back.
    --retry_;
    connect();
}

void WebSockets::announceAnswer(const ChatMessage& answer) const {
    const auto player = sender_();
    if (!player || addresseeOfAnswer(answer) != player->aUUID) return;
    // An answer of neither named type falls through to the world-boss event.
    const EventKey key = answer.typeStr == chat::kOrderFilled     ? EVENT_CHAT_EXCHANGE_RESPONSE
                         : answer.typeStr == chat::kFurnaceHeated ? EVENT_CHAT_MESS_LIANJIN
                                                                  : EVENT_CHAT_WORLDBOSS_RESPONSE;
    SendEventDispatcher(key, answer.payload());
}

std::optional<ChatMessage> sendChat(std::string typeStr, std::string msg, ChatChannel channel) {
    return ChatWebSocketCoon ? ChatWebSocketCoon->send(std::move(typeStr), std::move(msg), channel) : std::nullopt;
}

Conversation* conversationWith(std::string_view uuid) {
    for (Conversation& conversation : ChatMessagePrivateData)
        if (conversation.uuid == uuid) return &conversation;
    return nullptr;
}

}  // namespace tess
