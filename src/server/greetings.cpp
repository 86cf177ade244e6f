/*
 * Turns the parameter NewRoleGreetings into a waiting list in each new role's own state, and later
 * hands that list out as chat messages. greetNewRole fills it when the role is made; takeGreetings
 * empties it and builds the messages from the senders' profiles as they are at that moment.
 */
#include "server/greetings.h"

#include <utility>

#include "data/tables.h"
#include "server/player/players.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

struct Greeting {
    // A nickname, and a key of the Text table.
    std::string from, key;
    ChatChannel channel = ChatChannel::Private;
    TESS_FIELDS(from, key, channel)
};

struct Greetings {
    static constexpr auto kName = "greetings";
    std::vector<Greeting> waiting;
    TESS_FIELDS(waiting)
};

void greetNewRole(Player& player) {
    readValue(GetSystemParVar("NewRoleGreetings"), player.state<Greetings>().waiting);
}

const Topic kTopic({.onNewRole = greetNewRole});

}  // namespace

std::vector<ChatMessage> takeGreetings(Player& player) {
    std::vector<ChatMessage> messages;
    // The exchange empties the list before the loop, so a greeting that is skipped below is gone
    // as well and is not tried again.
    for (const auto& [from, key, channel] : std::exchange(player.state<Greetings>().waiting, {})) {
        const Player* sender = player.call().loaded<Players>().findByName(from);
        if (!sender || sender == &player) continue;
        // Guild talk needs both in the same guild when it is taken, not when it was queued.
        if (channel == ChatChannel::Guild && sender->profile.guildId != player.profile.guildId) continue;
        messages.push_back({.typeStr = chat::kTalk,
                            .aUUID = sender->uuid(),
                            .username = sender->profile.nickName,
                            .headImg = sender->profile.headImg.value_or(kDefaultHeadImg),
                            .lv = sender->level(),
                            .channel = channel,
                            .msg = channel == ChatChannel::Private ? PrivateTalk{player.uuid(), key}.write() : key,
                            .isKey = 1});
    }
    return messages;
}

}  // namespace tess::server
