/*
 * Runs the chat window over two message stores kept elsewhere, one for the world and one for the
 * guild. The window itself keeps only a count of how much of the open tab's store it has dealt
 * with. Choosing a tab sets that count to zero and refreshes, and later news goes through the same
 * refresh, which appends what was gained. A message becomes a row whose content depends on its
 * type. Sending starts a countdown that holds back the next message.
 */
#include "screens/social/chat_layer.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/timers.h"
#include "data/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text_field.h"
#include "model/player/correspondence.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "panels/item_cells.h"
#include "panels/player_card.h"
#include "rules/rows/figure_rows.h"
#include "rules/world_names.h"
#include "screens/map/world_map_scene.h"
#include "screens/social/chat_text.h"
#include "screens/social/help_answers.h"
#include "screens/social/list_rows.h"
#include "screens/social/private_chat_layer.h"
#include "widgets/blink.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kSendCooldown = 10;
constexpr std::string_view kTabs[] = {"world", "union"};

void showGoods(Node& slot, int resourceId, int count) {
    Widget& cell = slot.addChild(createItemCell(slot.width()));
    setUI(createResource(resourceId, count), cell, {.count = count, .selectable = true});
}

// False when the payload is of no use.
bool showContent(Node& row, const ChatMessage& message) {
    if (message.typeStr == chat::kOrder) {
        const auto order = OrderCall::read(message.payload());
        // Everything is checked before the row is touched, so an order with an unknown resource
        // leaves the exchange panel as it was. createRow still keeps such a row, but offers no
        // help button on it.
        if (!order || !findRow<ResourceRow>(order->getId) || !findRow<ResourceRow>(order->costId)) return false;
        row.at("Panel_exchange").setVisible(true);
        showGoods(row.at("Image_1"), order->getId, order->getNum);
        showGoods(row.at("Image_2"), order->costId, order->costNum);
    } else if (message.typeStr == chat::kBossCall) {
        const auto call = BossCall::read(message.payload());
        if (!call || !findRow<SoldierRow>(call->soldierId)) return false;
        showColouredWords(row.at("Panel_content"), call->markup);
    } else {
        showTalk(row.at("Panel_content"), message, message.payload());
    }
    return true;
}

}  // namespace

ChatLayer::ChatLayer()
    : root(addChild(GetNodeTree(RES.ChatLayer))),
      list_(root.at<ListView>("ListView_1")),
      input_(root.at<TextField>("TextField_1")),
      sendButton_(root.at<Button>("Button_send")) {
    setName("ChatLayer");
    onClickClose(*this, "Button_close");
    onClick(root, "Button_private", [this] { openPrivateChat(); });
    onClick(root, "Button_reconnect", connectChat);
    onClick(sendButton_, [this] { send(); });
    // The field can submit while the button is unavailable, so the countdown is tested here too.
    input_.onSubmit([this] {
        if (sendCD == 0) send();
    });
    wireEmoticons(root, root.at<Widget>("Button_Face"), input_, true);
    for (const std::string_view tab : kTabs)
        onClick(root, fmt::format("Button_{}", tab), [this, tab] { chooseTab(std::string(tab)); });
    chooseTab("world");

    for (const Conversation& conversation : ChatMessagePrivateData)
        if (!conversation.isRead) showBlinking(privateMark());
}

void ChatLayer::chooseTab(std::string name) {
    lastChoiceTabName = std::move(name);
    for (const std::string_view tab : kTabs) {
        auto& button = root.at<Button>(fmt::format("Button_{}", tab));
        const bool chosen = tab == lastChoiceTabName;
        button.setSelected(chosen);
        // The open tab's button is disabled, so tapping it again does not rebuild the list.
        button.setEnabled(!chosen);
        button.at<Text>("Text_1").setTextColour(chosen ? kBlack : kWhite);
    }
    list_.removeAllItems();
    serverChatDataCount = 0;
    refreshChatInfo();
}

void ChatLayer::refreshChatInfo() {
    const auto& store = lastChoiceTabName == "world" ? ChatMessageData : ChatMessageGuildsData;
    if (serverChatDataCount >= store.size()) return;
    // Only the newest messages that fit are laid out. With room for 30, a store of 100 and 90
    // dealt with, messages 90 to 99 are added; from 0, after a change of tab, 70 to 99. The count
    // is a position in the store, so it holds only while messages are added at the end.
    const size_t news = std::min<size_t>(store.size() - serverChatDataCount, ChatMessageShowCount);
    for (size_t index = store.size() - news; index < store.size(); ++index) {
        if (list_.itemCount() >= ChatMessageShowCount) list_.removeItem(0);
        list_.pushItem(createRow(store[index]));
    }
    serverChatDataCount = store.size();
    list_.layOutItems();
    list_.jumpToEnd();
}

Ref<Node> ChatLayer::createRow(const ChatMessage& message) {
    const bool isOwn = message.aUUID == User->getUid();
    const auto row = createRowFor(list_, isOwn ? RES.ChatCellNodeMine : RES.ChatCellNode, "Panel_node");
    onClick(*row, [] {});
    row->at<Text>("Text_name").setText(shownName(message.username));
    showSenderHead(row->at("Panel_head"), message);
    onClick(*row, "Panel_head", [this, uuid = message.aUUID] {
        removeFromParent();
        ShowOtherPlayerInfo(uuid);
    });

    const bool understood = showContent(*row, message);
    // find may give null, so a layout without the button is left as it is. A call whose content
    // could not be read gets no button either.
    if (auto* help = row->find<Button>("Button_Help"); help && understood && message.isHelpCall()) {
        help->setVisible(true);
        row->at<Image>("Image_bg").setPicture("newRes/chat/bg_special.png");
        // The handler keeps a copy, since message is a reference to something the row does not
        // own.
        onClick(*help, [this, message] { answerCall(message, root); });
    }
    return row;
}

void ChatLayer::openPrivateChat() {
    // Stopping the blink as well as hiding the mark keeps a running action from showing it again.
    privateMark().stopAllActions();
    privateMark().setVisible(false);
    worldMap()->settingPanel().addChild(createPrivateChatLayer());
}

void ChatLayer::websocketClose() {
    root.at("Panel_input").setVisible(ChatWebSocketLogin != 0);
    root.at("Panel_reconnect").setVisible(ChatWebSocketLogin == 0);
}

void ChatLayer::send() {
    const std::string text = input_.text();
    if (text.empty()) return ShowSystemInfo(L("Txt_input_err"));
    if (ChatServerOnOff > 0) {
        // A refused text stays in the field, to be changed and sent again.
        if (!checkOutgoingText(text)) return;
        sendChat(chat::kTalk, text);
        setCooldown(kSendCooldown);
        // One timer counts from 10 down to 0 in steps of a second, and setCooldown stops it at 0.
        // send must not run before that: a second timer would replace timer_, and the first could
        // no longer be stopped through it.
        timer_ = STARTTIMER(
            *this, [this] { setCooldown(sendCD - 1); }, 1);
    }
    input_.setText("");
}

void ChatLayer::setCooldown(int seconds) {
    sendCD = seconds;
    sendButton_.setAvailable(sendCD == 0);
    sendButton_.at<Text>("Text_3").setText(sendCD == 0 ? L("Txt_send") : std::to_string(sendCD) + L("Txt_Second"));
    if (sendCD == 0) STOPTIMER(timer_);
}

Ref<ChatLayer> createChatLayer() {
    return make<ChatLayer>();
}

}  // namespace tess
