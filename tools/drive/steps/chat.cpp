// Playing with somebody else.
#include <algorithm>

#include "core/run_state.h"
#include "drive/steps.h"
#include "model/player/user.h"
#include "net/chat_client.h"

namespace tess::drive {
namespace {

// Each round waits a second at most, so hail gives up after about two minutes.
constexpr int kMostHails = 120;

// Searches the messages received so far and takes the first by that nickname. Someone who has not
// spoken cannot be found, and if two players share a name, the earlier message decides.
std::optional<std::string> uuidOfSpeaker(const std::string& nickname) {
    const auto message = std::ranges::find(ChatMessageData, nickname, &ChatMessage::username);
    return message == ChatMessageData.end() ? std::nullopt : std::optional(message->aUUID);
}

void send(const std::string& typeStr, const std::string& payload, ChatChannel channel = ChatChannel::World) {
    if (!sendChat(typeStr, payload, channel)) throw Failure("the chat is not connected");
}

// A greeting goes out even in the round in which the other is heard. Two players hailing each
// other depend on that: if one left without a word, the other would wait in vain. A hail that
// cannot be sent is not a failure, as the next round tries again.
void hail(Playthrough& play, const Words& words) {
    for (int hails = 0; hails < kMostHails; ++hails) {
        const bool heard = play.waitFor(1, [&] { return uuidOfSpeaker(words.text(0)).has_value(); });
        sendChat(chat::kTalk, "Hello?");
        if (heard) return;
    }
    throw Failure("nobody of that name answered");
}

void whisper(Playthrough&, const Words& words) {
    // The address comes from a message already heard, so a script runs hail or waits for a message
    // first.
    const auto addressee = uuidOfSpeaker(words.text(0));
    if (!addressee) throw Failure("nobody of that name has spoken");
    send(chat::kTalk, PrivateTalk{*addressee, words.rest(1)}.write(), ChatChannel::Private);
}

void furnace(Playthrough& play, const Words& words) {
    // Waits for exactly this temperature; one that jumps past it does not count. The message gives
    // the last reading.
    if (!play.waitFor(kPatience, [&] { return User->getTemperature() == words.number(0); }))
        throw Failure(fmt::format("it is at {}", User->getTemperature()));
}

// The printed uuid is the one logged in when the step runs.
const Steps steps({
    {"account", ": prints the uuid that is logged in, for --guest",
     [](Playthrough&, const Words&) { fmt::print("{}\n", cur_UUID); }},
    {"hail", "NICKNAME: calls into the world chat until that player has been heard there too", hail},
    {"whisper", "NICKNAME TEXT: begins a private conversation with somebody who has spoken", whisper},
    {"furnace", "DEGREES: the player's furnace is so hot", furnace},
});

}  // namespace
}  // namespace tess::drive
