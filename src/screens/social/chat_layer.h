#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "rules/records/chat_records.h"

namespace tess {

class Button;
class ListView;
class TextField;

// The chat window: the newest world or guild messages, with others' calls for help among them, and a line to write in.
class ChatLayer : public Node {
public:
    ChatLayer();

    // Lays out what the open tab's store has gained.
    void refreshChatInfo();
    // Shows the input or the offer to reconnect, as the connection stands.
    void websocketClose();
    // The dot on the button of the private chat.
    Node& privateMark() const { return root.at("Button_private/Image_red"); }

private:
    void chooseTab(std::string name);
    Ref<Node> createRow(const ChatMessage& message);
    void openPrivateChat();
    void send();
    void setCooldown(int seconds);

    Node& root;
    ListView& list_;
    TextField& input_;
    Button& sendButton_;
    // "world" or "union".
    std::string lastChoiceTabName;
    // How many messages of its store have been dealt with.
    size_t serverChatDataCount = 0;
    int sendCD = 0;
    TimerId timer_{};
};

Ref<ChatLayer> createChatLayer();

}  // namespace tess
