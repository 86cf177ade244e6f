/*
 * Converts chat frames to and from JSON, and the text inside them to and from typed payloads. A
 * frame goes through ChatMessage::decode, which checks its sizes; its payload then goes to the
 * `read` of the type that `typeStr` stands for, as addresseeOfAnswer does for the answers. The
 * fields of a payload carry no names, so the order of members in a `read` must match the order in
 * its `write`.
 */
#include "rules/records/chat_records.h"

#include <algorithm>

#include "data/json.h"
#include "data/strings.h"

namespace tess {
namespace {

constexpr std::string_view kSeparator = "|*";
// In bytes.
constexpr size_t kLongestFrame = 8 << 10, kLongestPayload = 512, kLongestName = 100, kMostDigits = 9;
constexpr int kGreatestGain = 100;

// Text is taken as it stands, even when empty. The result is there so that both overloads fit the
// same chain in readFields.
bool readField(const std::string& field, std::string& into) {
    into = field;
    return true;
}

// Ids and counts are whole and above 0.
bool readField(const std::string& field, int& into) {
    // Nine digits at most keep the number within an int: 999999999 fits, while ten digits might
    // not. A sign or a decimal point fails the digit test; an empty field passes it and is left to
    // the test for above 0.
    if (field.size() > kMostDigits || !std::all_of(field.begin(), field.end(), isDigit)) return false;
    into = Value(field).integer();
    return into > 0;
}

template <class Payload, class... Field>
std::optional<Payload> readFields(std::string_view text, Field Payload::*... members) {
    const std::vector<std::string> fields = Split(text, kSeparator);
    auto field = fields.begin();
    Payload payload;
    // The count is compared first, so the iterator cannot run past the last field. The fold then
    // goes from left to right and stops at the first bad field, which gives each member the field
    // at its own position.
    if (fields.size() != sizeof...(members) || !(readField(*field++, payload.*members) && ...)) return {};
    return payload;
}

// A name must not shift the fields that follow it.
std::string asField(std::string_view name) {
    // The separator needs its bar, so taking out the bars alone is enough: "a|*b" becomes "a*b".
    return replaceAll(name, "|", "");
}

template <class Answer>
std::optional<std::string> addresseeOf(const ChatMessage& message, std::string Answer::*addressee) {
    const auto answer = Answer::read(message.payload());
    return answer ? std::optional(*answer.*addressee) : std::nullopt;
}

}  // namespace

std::optional<ChatMessage> ChatMessage::decode(std::string_view frame) {
    // The size is checked first, so that an overlong frame is never parsed.
    const auto record = frame.size() <= kLongestFrame ? parseJson(frame) : std::nullopt;
    if (!record || !(*record)["typeStr"].isText()) return {};
    const auto message = fromValue<ChatMessage>(*record);
    if (message.payload().size() > kLongestPayload || message.username.size() > kLongestName) return {};
    return message;
}

std::string ChatMessage::encode() const {
    return toJson(toValue(*this));
}

bool ChatMessage::isHelpCall() const {
    return typeStr == chat::kOrder || typeStr == chat::kFurnaceCall || typeStr == chat::kBossCall;
}

bool ChatMessage::isHelpAnswer() const {
    return typeStr == chat::kOrderFilled || typeStr == chat::kFurnaceHeated || typeStr == chat::kHeroLent;
}

// Nothing is escaped here: text that holds the separator reads back as more fields, which is why
// helper names go through asField first.
std::string chatPayload(std::initializer_list<Value> fields) {
    return fmt::format("{}", fmt::join(fields, kSeparator));
}

std::optional<PrivateTalk> PrivateTalk::read(std::string_view payload) {
    // Only the first separator splits: "u1|*a|*b" gives the addressee "u1" and the text "a|*b".
    const size_t end = payload.find(kSeparator);
    if (end == payload.npos) return {};
    return PrivateTalk{std::string(payload.substr(0, end)), std::string(payload.substr(end + kSeparator.size()))};
}

std::optional<OrderCall> OrderCall::read(std::string_view payload) {
    return readFields(payload, &OrderCall::owner, &OrderCall::getId, &OrderCall::getNum, &OrderCall::costId,
                      &OrderCall::costNum);
}

std::optional<BossCall> BossCall::read(std::string_view payload) {
    return readFields(payload, &BossCall::playerGateId, &BossCall::markup, &BossCall::soldierId);
}

std::optional<OrderFilled> OrderFilled::read(std::string_view payload) {
    return readFields(payload, &OrderFilled::owner, &OrderFilled::helperName, &OrderFilled::getId,
                      &OrderFilled::getNum);
}

std::string OrderFilled::write() const {
    return chatPayload({owner, asField(helperName), getId, getNum});
}

std::optional<FurnaceHeated> FurnaceHeated::read(std::string_view payload) {
    const auto heated =
        readFields(payload, &FurnaceHeated::requester, &FurnaceHeated::helperName, &FurnaceHeated::gain);
    // readField has already refused 0, so a gain that gets through is from 1 to 100.
    return heated && heated->gain <= kGreatestGain ? heated : std::nullopt;
}

std::string FurnaceHeated::write() const {
    return chatPayload({requester, asField(helperName), gain});
}

std::optional<HeroLent> HeroLent::read(std::string_view payload) {
    return readFields(payload, &HeroLent::requester, &HeroLent::playerHeroId, &HeroLent::lender);
}

std::optional<std::string> addresseeOfAnswer(const ChatMessage& answer) {
    if (answer.typeStr == chat::kOrderFilled) return addresseeOf(answer, &OrderFilled::owner);
    if (answer.typeStr == chat::kFurnaceHeated) return addresseeOf(answer, &FurnaceHeated::requester);
    if (answer.typeStr == chat::kHeroLent) return addresseeOf(answer, &HeroLent::requester);
    return {};
}

}  // namespace tess
