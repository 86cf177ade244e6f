/*
 * Takes frames from chat lines and passes them on under the account that each line's signed
 * address names. A frame enters through received, which charges the account's allowance, checks
 * the identity and then logs the line in or passes the message on within a server call. What is
 * sent on goes through deliver, which bounds one line's backlog, while shed bounds that of all
 * lines after the frame. The room knows a line from its acceptance in opened until closed or cut,
 * and ignores frames from others.
 */
#include "server/chat_room.h"

#include <algorithm>

#include "base/url.h"
#include "server/greetings.h"
#include "server/guilds.h"
#include "server/help.h"
#include "server/server.h"

namespace tess::server {
namespace {

constexpr std::string_view kSeparator = "|*";

// Text that the client shows as it stands: something, and no fields.
bool isWords(std::string_view text) {
    return !text.empty() && text.find(kSeparator) == text.npos;
}

bool isTalk(const ChatMessage& message) {
    if (message.channel != ChatChannel::Private) return !message.payload().empty();
    const auto talk = PrivateTalk::read(message.payload());
    return talk && !talk->text.empty();
}

// A call for help is the sender's own and in the shape that the client reads.
bool isHonestCall(const Player& sender, const ChatMessage& message) {
    if (message.typeStr == chat::kFurnaceCall) return isWords(message.payload());
    if (message.typeStr == chat::kOrder) {
        const auto order = OrderCall::read(message.payload());
        return order && order->owner == message.aUUID;
    }
    const auto boss = message.typeStr == chat::kBossCall ? BossCall::read(message.payload()) : std::nullopt;
    return boss && !boss->markup.empty() && isOwnBossCall(sender, *boss);
}

}  // namespace

void ChatRoom::opened(ChatLine& line, const std::string& target) {
    // Without a "?" find gives npos, and npos + 1 wraps to 0, so the whole target is read as a
    // query.
    auto query = parseQuery(std::string_view(target).substr(target.find('?') + 1));
    if (!server_.accounts().isSignedBy({query["token"], Value(query["tm"]).integer64()}, query["uuid"]))
        return line.cut();
    visitors_[&line] = {query["uuid"]};
    // Those who were cut off and never came back.
    if (allowances_.size() > 2 * visitors_.size() + kChatBurst)
        std::erase_if(allowances_, [&](const auto& allowance) { return isWhole(allowance.second); });
}

void ChatRoom::received(ChatLine& line, const std::string& text) {
    const auto visitor = visitors_.find(&line);
    if (visitor == visitors_.end()) return;
    auto message = ChatMessage::decode(text);
    // A line's first login is free, so that a client who was cut off can come back once it has calmed down.
    const bool logsIn = message && message->typeStr == chat::kLogin && !visitor->second.loggedIn;
    // The exchange runs only for a login, so other frames do not use up the free one. A second
    // attempt after a failed login is charged like any frame.
    const bool isFree = logsIn && !std::exchange(visitor->second.triedLogIn, true);
    // After a false the line may have been cut and its visitor erased, so `visitor` must not be
    // used again.
    if (!isFree && !spend(line, visitor->second.uuid)) return;
    // Comes after the charge, so frames that are malformed or under another's name cost their
    // sender too.
    if (!message || message->aUUID != visitor->second.uuid || !(logsIn || visitor->second.loggedIn)) return;
    // Clears what the client put in these two fields; whisper sets offLine itself on a message
    // that it returns.
    message->offLine = message->isKey = std::nullopt;

    server_.actAs(message->aUUID, [&](Call& call) {
        const Player* sender = call.findPlayer(call.uuid());
        if (!sender || sender->profile.nickName != message->username) return;
        // Others see the sender as it is, whatever its client claims.
        message->lv = sender->level();
        message->headImg = sender->profile.headImg.value_or(kDefaultHeadImg);
        if (message->typeStr == chat::kLogin)
            logIn(call, line);
        else if (message->msg)
            pass(call, line, *message);
    });
    shed();
}

void ChatRoom::closed(ChatLine& line) {
    const auto visitor = visitors_.find(&line);
    if (visitor == visitors_.end()) return;
    // Copied, because erasing the visitor destroys the string.
    const std::string uuid = visitor->second.uuid;
    visitors_.erase(visitor);
    // An allowance that is not whole outlives the line; otherwise reconnecting would bring a fresh
    // burst.
    if (const auto allowance = allowances_.find(uuid); allowance != allowances_.end() && isWhole(allowance->second))
        allowances_.erase(allowance);
}

bool ChatRoom::hasLoggedIn(const ChatLine& line) const {
    const auto visitor = visitors_.find(const_cast<ChatLine*>(&line));
    return visitor != visitors_.end() && visitor->second.loggedIn;
}

bool ChatRoom::spend(ChatLine& line, const std::string& uuid) {
    const int64_t now = server_.now();
    Allowance& allowance = allowances_.try_emplace(uuid, Allowance{.asOf = now}).first->second;
    // Twenty seconds are enough to climb from the deepest debt of -10 to the full 10, so more need
    // not count. The clamp also keeps the cast below in range and gives nothing when the clock has
    // gone back.
    const int64_t earned = std::clamp<int64_t>(now - allowance.asOf, 0, kChatBurst + kChatOverdraft);
    // With 3 frames left and 4 seconds gone by, min(10, 7) - 1 leaves 6. Dropped frames are
    // charged too, which is how the count falls below zero.
    allowance = {std::min(kChatBurst, allowance.frames + static_cast<int>(earned)) - 1, std::max(now, allowance.asOf)};
    if (allowance.frames >= 0) return true;
    if (allowance.frames <= -kChatOverdraft) {
        // Held at the floor, so an account that comes back at once is still in debt.
        allowance.frames = -kChatOverdraft;
        cut(line);
    }
    return false;
}

bool ChatRoom::spendWorld() {
    const int64_t now = server_.now();
    // With 5 frames left, 2 seconds bring 20 more and make 25. The seconds are clamped before they
    // are multiplied, so a long silence cannot overflow.
    const int64_t earned = std::clamp<int64_t>(now - world_.asOf, 0, kWorldChatBurst) * kWorldChatPerSecond;
    world_ = {static_cast<int>(std::min<int64_t>(kWorldChatBurst, world_.frames + earned)), std::max(now, world_.asOf)};
    if (world_.frames <= 0) return false;
    --world_.frames;
    return true;
}

// An allowance that is whole again is the same as none.
bool ChatRoom::isWhole(const Allowance& allowance) const {
    // Four frames left six seconds ago make ten, which is whole.
    return allowance.frames + (server_.now() - allowance.asOf) >= kChatBurst;
}

void ChatRoom::logIn(Call& call, ChatLine& line) {
    visitors_[&line].loggedIn = true;
    deliver(line, chat::kWelcome);
    for (const ChatMessage& greeting : takeGreetings(call.player())) deliver(line, greeting.encode());
}

void ChatRoom::pass(Call& call, ChatLine& line, const ChatMessage& message) {
    const bool isWorld = message.channel == ChatChannel::World;
    if (const auto addressee = addresseeOfAnswer(message)) {
        // An answer reaches its addressee only if it came by the world channel and redeemAnswer
        // accepts it; otherwise it is dropped without a word.
        if (isWorld && redeemAnswer(call, message)) tell(*addressee, message);
    } else if (message.typeStr == chat::kTalk) {
        if (!isTalk(message)) return;
        if (isWorld) tellEverybody(message);
        if (message.channel == ChatChannel::Guild)
            for (const std::string& member : membersOf(call, call.player().profile.guildId)) tell(member, message);
        if (message.channel == ChatChannel::Private) whisper(line, message);
    } else if (isWorld && isHonestCall(call.player(), message)) {
        tellEverybody(message);
    }
}

void ChatRoom::whisper(ChatLine& line, const ChatMessage& message) {
    const auto talk = PrivateTalk::read(message.payload());
    // tell does the sending within the condition. Only when no line of the addressee was reached
    // does the sender get its own message back, marked offLine.
    if (!talk || talk->addressee == message.aUUID || tell(talk->addressee, message)) return;
    ChatMessage returned = message;
    returned.offLine = 1;
    deliver(line, returned.encode());
}

void ChatRoom::tellEverybody(const ChatMessage& message) {
    if (!spendWorld()) return;
    const std::string frame = message.encode();
    for (const auto& [line, visitor] : visitors_)
        if (visitor.loggedIn) deliver(*line, frame);
}

bool ChatRoom::tell(const std::string& uuid, const ChatMessage& message) {
    bool reached = false;
    for (const auto& [line, visitor] : visitors_) {
        // An account may have several lines open, and each of them that has logged in gets the
        // message.
        if (!visitor.loggedIn || visitor.uuid != uuid) continue;
        deliver(*line, message.encode());
        reached = true;
    }
    return reached;
}

void ChatRoom::deliver(ChatLine& line, const std::string& frame) {
    line.send(frame);
    queued_ += frame.size();
    if (line.backlog() > kLongestChatBacklog) line.trim(kLongestChatBacklog);
}

void ChatRoom::shed() {
    if (queued_ <= kChatBacklogOfAll) return;
    std::vector<ChatLine*> lines;
    for (const auto& [line, visitor] : visitors_) lines.push_back(line);
    const auto keptWithin = [&](size_t share) {
        size_t kept = 0;
        for (const ChatLine* line : lines) kept += std::min(line->backlog(), share);
        return kept;
    };
    // The largest share of each line that keeps all of them within the limit.
    size_t share = 0;
    // Halves its step from the largest share down and keeps each step that still fits, which works
    // because the total never falls as the share grows. With 512 lines of 128 KiB each, 128 is too
    // much, 64 gives exactly 32 MiB and is kept, and every smaller step is too much, so the share
    // is 64 KiB.
    for (size_t more = kLongestChatBacklog; more > 0; more /= 2)
        if (keptWithin(share + more) <= kChatBacklogOfAll) share += more;
    queued_ = 0;
    for (ChatLine* line : lines) {
        line->trim(share);
        // Counts what is really left, since trim spares a frame that has begun to go out and may
        // leave more than the share.
        queued_ += line->backlog();
    }
}

void ChatRoom::cut(ChatLine& line) {
    // The line is forgotten first; a `closed` that still follows the cut then finds nothing and
    // returns.
    closed(line);
    line.cut();
}

}  // namespace tess::server
