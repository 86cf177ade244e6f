#include "server/chat_room.h"

#include "base/url.h"
#include "server/greetings.h"
#include "server/guilds.h"
#include "server/help.h"
#include "server/server.h"

namespace tess::server {
namespace {

bool isHonestCall(const ChatMessage& message) {
    if (message.typeStr != chat::kOrder) return message.isHelpCall();
    const auto order = OrderCall::read(message.payload());
    return order && order->owner == message.aUUID;
}

}  // namespace

void ChatRoom::opened(ChatLine& line, const std::string& target) {
    auto query = parseQuery(std::string_view(target).substr(target.find('?') + 1));
    if (server_.accounts().isSignedBy({query["token"], Value(query["tm"]).integer64()}, query["uuid"]))
        visitors_[&line] = {query["uuid"]};
}

void ChatRoom::received(ChatLine& line, const std::string& text) {
    const auto visitor = visitors_.find(&line);
    auto message = ChatMessage::decode(text);
    if (visitor == visitors_.end() || !message || message->aUUID != visitor->second.uuid) return;
    message->offLine = message->isKey = std::nullopt;

    server_.actAs(message->aUUID, [&](Call& call) {
        const Player* sender = call.findPlayer(call.uuid());
        if (!sender || sender->profile.nickName != message->username) return;
        if (message->typeStr == chat::kLogin)
            logIn(call, line);
        else if (visitor->second.loggedIn && message->msg)
            pass(call, line, *message);
    });
}

void ChatRoom::closed(ChatLine& line) {
    visitors_.erase(&line);
}

void ChatRoom::logIn(Call& call, ChatLine& line) {
    visitors_[&line].loggedIn = true;
    line.send(chat::kWelcome);
    for (const ChatMessage& greeting : takeGreetings(call.player())) line.send(greeting.encode());
}

void ChatRoom::pass(Call& call, ChatLine& line, const ChatMessage& message) {
    const bool isTalk = message.typeStr == chat::kTalk;
    if (const auto addressee = addresseeOfAnswer(message)) {
        if (redeemAnswer(call, message)) tell(*addressee, message);
    } else if (message.channel == ChatChannel::World && (isTalk || isHonestCall(message))) {
        tellEverybody(message);
    } else if (message.channel == ChatChannel::Guild && isTalk) {
        for (const std::string& member : membersOf(call, call.player().profile.guildId)) tell(member, message);
    } else if (message.channel == ChatChannel::Private && isTalk) {
        whisper(line, message);
    }
}

void ChatRoom::whisper(ChatLine& line, const ChatMessage& message) {
    const auto talk = PrivateTalk::read(message.payload());
    if (!talk || talk->addressee == message.aUUID || tell(talk->addressee, message)) return;
    ChatMessage returned = message;
    returned.offLine = 1;
    line.send(returned.encode());
}

void ChatRoom::tellEverybody(const ChatMessage& message) {
    const std::string frame = message.encode();
    for (const auto& [line, visitor] : visitors_)
        if (visitor.loggedIn) line->send(frame);
}

bool ChatRoom::tell(const std::string& uuid, const ChatMessage& message) {
    bool reached = false;
    for (const auto& [line, visitor] : visitors_) {
        if (!visitor.loggedIn || visitor.uuid != uuid) continue;
        line->send(message.encode());
        reached = true;
    }
    return reached;
}

}  // namespace tess::server
