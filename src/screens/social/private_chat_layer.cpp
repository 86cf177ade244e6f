/*
 * Shows the private conversations held in ChatMessagePrivateData, with a row for each on one side
 * and the messages of the chosen one on the other. Rows are named by uuid, and that name leads
 * back to the conversation whenever it is needed. Incoming news, a choice and the player's own
 * message all end in refreshChatInfo, which appends what serverChatDataCount says is not yet
 * drawn.
 */
#include "screens/social/private_chat_layer.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/texts.h"
#include "engine/ui/text_field.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "rules/world_names.h"
#include "screens/social/chat_text.h"
#include "screens/social/list_rows.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"
#include "widgets/shaders.h"

namespace tess {

PrivateChatLayer::PrivateChatLayer()
    : root(addChild(GetNodeTree(RES.LayerPrivateChat))),
      ListViewLeft(root.at<ListView>("ListView_2")),
      ListViewRight(root.at<ListView>("ListView_1")),
      input_(root.at<TextField>("TextField_1")) {
    setName("PrivateChatLayer");
    root.at<Widget>("Button_close").onTap([this] { removeFromParent(); });
    root.at<Widget>("Button_send").onTap([this] { send(); });
    input_.onSubmit([this] { send(); });
    wireEmoticons(root, root.at<Widget>("Button_eps"), input_, false);
    // Each row is inserted at the top, so the last conversation in the data ends up first in the
    // list.
    for (const Conversation& conversation : ChatMessagePrivateData) addLeftPlayerView(conversation);
}

void PrivateChatLayer::onEnter() {
    ChatPrivateInstance = this;
}

void PrivateChatLayer::onExit() {
    ChatPrivateInstance = nullptr;
}

void PrivateChatLayer::takeNews(const std::string& uuid, bool isNewConversation) {
    Conversation* conversation = conversationWith(uuid);
    if (!conversation) return;
    // A new conversation has no row yet, so this case comes before those that look for one. The
    // message must already be filed, or the lookup above finds nothing.
    if (isNewConversation)
        addLeftPlayerView(*conversation);
    else if (nowChoicePlayerCell && nowChoicePlayerCell->name() == uuid)
        refreshChatInfo(*conversation);
    else
        showFromNewMess(uuid);
}

void PrivateChatLayer::addLeftPlayerView(const Conversation& conversation) {
    // Only the other player can have begun it.
    const ChatMessage& first = conversation.datas.front();
    Widget& row = ListViewLeft.insertItem(0, createRowFor(ListViewLeft, RES.NodeChatPlayerCell, "Panel_node"));
    row.setName(conversation.uuid);
    row.at<Text>("Text_name").setText(shownName(first.username));
    row.at<Text>("Text_lv").setText(L("Txt_Chat_Level", first.lv));
    showSenderHead(row.at("Panel_head"), first);
    // The row keeps the uuid rather than a reference to the conversation, which is looked up again
    // at each press.
    onClick(row, [this, uuid = conversation.uuid] { choose(uuid); });
    if (!conversation.isRead) showFromNewMess(conversation.uuid);
}

void PrivateChatLayer::lightRow(const std::string& uuid, std::string_view shader) {
    if (const Node* row = ListViewLeft.content().child(uuid)) SetShader(row->at("Image_bg"), shader);
}

void PrivateChatLayer::choose(const std::string& uuid) {
    Conversation* conversation = conversationWith(uuid);
    Node* row = ListViewLeft.content().child(uuid);
    // Pressing the chosen row again returns before its messages are cleared.
    if (!conversation || nowChoicePlayerCell == row) return;
    if (nowChoicePlayerCell) lightRow(nowChoicePlayerCell->name(), "Normal");
    nowChoicePlayerCell = row;
    lightRow(uuid, "white");
    ListViewRight.removeAllItems();
    // The count belongs to the emptied list and must go back with it. Left at 7 from the former
    // conversation, it would hide all the messages of one that has 5.
    serverChatDataCount = 0;
    refreshChatInfo(*conversation);
}

void PrivateChatLayer::refreshChatInfo(Conversation& conversation) {
    conversation.isRead = true;
    // Messages are drawn once each: with 5 drawn and 7 stored, those at indices 5 and 6 are added.
    // An unreadable one still gets a row and is counted, so the numbers stay in step.
    for (; serverChatDataCount < conversation.datas.size(); ++serverChatDataCount) {
        const ChatMessage& message = conversation.datas[serverChatDataCount];
        const auto layout = message.aUUID == User->getUid() ? RES.NodePrivateChatCell2 : RES.NodePrivateChatCell;
        Widget& row = ListViewRight.pushItem(createRowFor(ListViewRight, layout, "Panel_node"));
        if (const auto talk = PrivateTalk::read(message.payload()))
            row.setSize({row.width(), row.height() + showTalk(row.at("Panel_content"), message, talk->text)});
    }
    // Rows grow after they were pushed, so the list must be laid out again before its end is where
    // the jump expects it.
    ListViewRight.layOutItems();
    ListViewRight.jumpToEnd();
}

void PrivateChatLayer::send() {
    const std::string text = input_.text();
    if (text.empty()) return ShowSystemInfo(L("Txt_input_err"));
    if (ChatServerOnOff > 0) {
        Conversation* conversation = nowChoicePlayerCell ? conversationWith(nowChoicePlayerCell->name()) : nullptr;
        if (!conversation) return ShowSystemInfo(L("Txt_choice_player"));
        // A refused text returns before the field is cleared, so the player can shorten or change
        // it.
        if (!checkOutgoingText(text)) return;
        if (const auto sent =
                sendChat(chat::kTalk, PrivateTalk{conversation->uuid, text}.write(), ChatChannel::Private)) {
            // The player's own message is filed here and then drawn in the same way as one that
            // came in.
            conversation->datas.push_back(*sent);
            refreshChatInfo(*conversation);
        }
    }
    input_.setText("");
}

Ref<PrivateChatLayer> createPrivateChatLayer() {
    return make<PrivateChatLayer>();
}

}  // namespace tess
