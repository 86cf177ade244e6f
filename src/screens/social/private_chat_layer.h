#pragma once

#include "engine/scene/node.h"

namespace tess {

class ListView;
class TextField;
struct Conversation;

// The window of the conversations that other players have begun, the newest first.
class PrivateChatLayer : public Node {
public:
    PrivateChatLayer();

    // A message has been filed: shows it, or lists its new conversation, or makes its row glow.
    void takeNews(const std::string& uuid, bool isNewConversation);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addLeftPlayerView(const Conversation& conversation);
    void showFromNewMess(const std::string& uuid) { lightRow(uuid, "Fire"); }
    void lightRow(const std::string& uuid, std::string_view shader);
    void choose(const std::string& uuid);
    void refreshChatInfo(Conversation& conversation);
    void send();

    Node& root;
    ListView &ListViewLeft, &ListViewRight;
    TextField& input_;
    // The row of the chosen conversation. Each row is named by the other player's uuid.
    Weak<Node> nowChoicePlayerCell;
    size_t serverChatDataCount = 0;
};

// The window while it is open.
inline Weak<PrivateChatLayer> ChatPrivateInstance;

Ref<PrivateChatLayer> createPrivateChatLayer();

}  // namespace tess
