#pragma once

#include "data/fields.h"

// What travels over the chat connection; docs/protocol/chat.md tells the whole.
namespace tess {

enum class ChatChannel { None, World, Guild, Private };

// The values of `typeStr`.
namespace chat {
constexpr auto kLogin = "login", kTalk = "talk";
// Calls for help, which everybody sees, and their answers, which only the caller gets.
constexpr auto kOrder = "exchange", kOrderFilled = "exchange_response";
constexpr auto kFurnaceCall = "lianjin_help", kFurnaceHeated = "lianjin_help_response";
constexpr auto kBossCall = "wbhelp", kHeroLent = "wbhelp_response";
// The whole frame that answers a login.
constexpr auto kWelcome = "success";
}  // namespace chat

// One text frame, as JSON, in either direction.
struct ChatMessage {
    std::string typeStr{};
    // The sender. `headImg` is a Heros id.
    std::string aUUID{}, username{};
    int headImg = 0, lv = 0;
    ChatChannel channel = ChatChannel::None;
    std::optional<std::string> msg{};
    // Only from the endpoint, each 1 or absent: the addressee is away; the text is a key of the Text table.
    std::optional<int> offLine{}, isKey{};
    TESS_FIELDS(typeStr, aUUID, username, headImg, lv, channel, msg, offLine, isKey)

    // Nothing for a frame that is no message, or longer than any that the game writes.
    static std::optional<ChatMessage> decode(std::string_view frame);
    std::string encode() const;

    std::string payload() const { return msg.value_or(""); }
    bool isHelpCall() const;
    bool isHelpAnswer() const;
};

// Joins the fields of a payload: chatPayload({uuid, 101, 5}).
std::string chatPayload(std::initializer_list<Value> fields);

// The payloads with fields. Each `read` gives nothing unless all the fields are there and the numbers are sane.

struct PrivateTalk {
    std::string addressee, text;
    // The text may hold the separator.
    static std::optional<PrivateTalk> read(std::string_view payload);
    std::string write() const { return chatPayload({addressee, text}); }
};

struct OrderCall {
    std::string owner;
    // What the owner asks for, and pays.
    int getId = 0, getNum = 0, costId = 0, costNum = 0;
    static std::optional<OrderCall> read(std::string_view payload);
    std::string write() const { return chatPayload({owner, getId, getNum, costId, costNum}); }
};

struct BossCall {
    int playerGateId = 0;
    std::string markup;
    int soldierId = 0;
    static std::optional<BossCall> read(std::string_view payload);
    std::string write() const { return chatPayload({playerGateId, markup, soldierId}); }
};

struct OrderFilled {
    std::string owner, helperName;
    int getId = 0, getNum = 0;
    static std::optional<OrderFilled> read(std::string_view payload);
    std::string write() const;
};

struct FurnaceHeated {
    std::string requester, helperName;
    int gain = 0;
    static std::optional<FurnaceHeated> read(std::string_view payload);
    std::string write() const;
};

struct HeroLent {
    std::string requester;
    int playerHeroId = 0;
    std::string lender;
    static std::optional<HeroLent> read(std::string_view payload);
    std::string write() const { return chatPayload({requester, playerHeroId, lender}); }
};

// The uuid of the player whom a well-formed answer to a call for help is meant for.
std::optional<std::string> addresseeOfAnswer(const ChatMessage& answer);

}  // namespace tess
