/*
 * Connects the chat on entering the world, and keeps one account's messages and mails from showing
 * under another. The id of the last entry stays in `correspondent` for comparison until the run
 * state is reset.
 */
#include "model/player/correspondence.h"

#include <utility>

#include "core/run_state.h"
#include "model/player/user.h"
#include "net/chat_client.h"

namespace tess {
namespace {

std::string correspondent;

const bool resets = resetWithRunState([] {
    correspondent.clear();
    MailsRecodesData.reset();
});

// Handed to the chat client as a function, so the sender is built from `User` when it is called,
// and is empty while there is no user.
std::optional<ChatMessage> playerAsSender() {
    if (!User) return {};
    return ChatMessage{.aUUID = User->getUid(),
                       .username = User->getNickName(),
                       .headImg = User->getHeadImg(),
                       .lv = User->getLevel()};
}

}  // namespace

void openCorrespondence() {
    // The exchange stores the new id and returns the old one in one step. The same account
    // entering again keeps its lists.
    if (std::exchange(correspondent, cur_UUID) != cur_UUID) {
        ChatMessagePrivateData.clear();
        ChatMessageGuildsData.clear();
        MailsRecodesData.reset();
    }
    connectChat();
}

void connectChat() {
    if (ChatServerOnOff > 0) ChatWebSocketCoon = make<WebSockets>(playerAsSender);
}

}  // namespace tess
