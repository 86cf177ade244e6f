/*
 * Takes the player from the server list into the game world through a chain of server replies.
 * Choosing a server sets the shared UserInfo.cur_serverIndex, which counts from one and is 0 while
 * nothing is chosen. A passed account check goes straight on to the role request, whose reply
 * enters the world, opens the naming panel or leads to another request. setUp must run before the
 * rest, because the other steps use the list node that it loads.
 */
#include "screens/startup/server_choice.h"

#include "core/app_base.h"
#include "core/memory.h"
#include "core/node_tree.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/user.h"
#include "net/saved_accounts.h"
#include "panels/naming_dialog.h"
#include "screens/startup/login_scene.h"
#include "screens/startup/login_steps.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kServerListZOrder = 1000, kMostPlayerChecks = 3;
constexpr double kRowsInView = 3.5, kSecondsBeforeEntering = 1, kSecondNoticeBelow = 100;

}  // namespace

void ServerChoice::setUp() {
    serverList_ = GetNodeTree("Login/ServerListLayer.csb");
    serverList_->setName("Node_ServerList");
    serverList_->setVisible(false);
    scene_.addChild(serverList_, kServerListZOrder);
    scene_.onButton("Button_ChooseServer", [this] {
        enableServerBox(false);
        serverList_->setVisible(true);
    });
    scene_.onButton("Button_EnterGame", [this] { requestPlayerInfo(); });
}

void ServerChoice::fillList() {
    auto& list = serverList_->at<ListView>("ListView_ServerList");
    list.removeAllItems();
    UserInfo.cur_serverIndex = 0;
    // Rows carry the position in gameServerList, not the position on screen. If the second of
    // three servers is not listed, the rows are Node_Server_1 and Node_Server_3, and choose still
    // gets the right entry.
    for (int index = 1; index <= std::ssize(UserInfo.gameServerList); ++index)
        if (UserInfo.gameServerList[index - 1].listed) addRow(list, index);
    if (const int remembered = UserInfo.rememberedServer()) choose(remembered);
}

void ServerChoice::addRow(ListView& list, int index) {
    const GameServer& server = UserInfo.gameServerList[index - 1];
    const Ref<Node> row = loadLayoutPart(RES.NodeServer, "Node_Server");
    row->setName(fmt::format("Node_Server_{}", index));
    row->setSize({list.width(), list.height() / kRowsInView});
    row->at<Text>("Lable_ServerName").setText(textOrKey(server.server_name));
    row->at("Image_New").setVisible(server.isNew);
    onClick(*row, "Button_Server", [this, index] {
        choose(index);
        checkAccount();
    });
    list.pushItem(row);
}

void ServerChoice::choose(int index) {
    scene_.root().at<Text>("Label_ServerName").setText(textOrKey(UserInfo.chooseServer(index).server_name));
    enableServerBox(true);
    serverList_->setVisible(false);
}

void ServerChoice::enableServerBox(bool enabled) {
    scene_.widget("Button_ChooseServer").setEnabled(enabled);
    scene_.widget("Button_EnterGame").setEnabled(enabled);
}

void ServerChoice::begin() {
    checkAccount();
    if (UserInfo.gameServerList.size() <= 1) return;
    scene_.show("Node_Server");
    enableServerBox(true);
}

void ServerChoice::checkAccount() {
    if (scene_.busy()) return;
    const int checked = UserInfo.cur_serverIndex;
    scene_.widget("Button_EnterGame").setAvailable(false);
    const auto onReply = [this, checked](const Reply& reply) {
        // The player may pick another server while the check is out. If the request was for server
        // 2 and the index is now 3, the answer says nothing about 3, so it is dropped and a new
        // check is sent.
        if (UserInfo.cur_serverIndex != checked) return checkAccount();
        scene_.widget("Button_EnterGame").setAvailable(reply.succeeded());
        if (reply.succeeded()) requestPlayerInfo();
    };
    // Index 0 has no entry at checked - 1, so an empty value is sent instead.
    const Value server_id = checked ? UserInfo.gameServerList[checked - 1].server_id : Value();
    SendServerMsg({"Account", "checkGameServerAccount", {{"server_id", server_id}}}, scene_.awaiting(onReply));
}

void ServerChoice::requestPlayerInfo() {
    if (scene_.busy()) return;
    scene_.widget("Button_EnterGame").setEnabled(false);
    scene_.show("Node_Server", false);
    serverList_->setVisible(false);
    SendServerMsg({"Account", "playerInfo"}, scene_.awaiting([this](const Reply& reply) { onPlayerInfo(reply); }),
                  Blocking{L("logining")});
}

// An hav of 1 means there is a role to enter with, and any other value present leads to naming
// one. A failed reply or one without hav is asked again. The counter starts at 1 and rises before
// the test, so three such replies in a row make it 4, which exceeds 3 and sends the player back to
// StartScene.
void ServerChoice::onPlayerInfo(const Reply& reply) {
    ++checkPlayerTimes;
    scene_.widget("Button_EnterGame").setEnabled(true);
    const Value hav = reply.succeeded() ? reply.data()["hav"] : Value();
    if (hav.integer() == 1)
        enterWith(reply);
    else if (hav.present())
        askForName();
    else if (checkPlayerTimes > kMostPlayerChecks)
        scene_.getApp().enterScene("StartScene");
    else
        requestPlayerInfo();
}

void ServerChoice::askForName(const std::string& title) {
    Node& host = scene_.root().at("Panel_ChangeNickName");
    host.setVisible(true);
    const auto create = [this, &host](const std::string& name) {
        host.setVisible(false);
        SendServerMsg({"Account", "playerCreate", {{"nickname", name}}},
                      scene_.awaiting([this](const Reply& reply) { onRoleCreated(reply); }), Blocking());
    };
    ShowChangeNameLayer(host, create, title);
}

// A role that already exists counts as success, provided the reply carries its playerDB. A taken
// nickname reopens the naming panel with the server's message as its title; other failures show a
// notice and return to the first panel.
void ServerChoice::onRoleCreated(const Reply& reply) {
    const bool exists = reply.succeeded() || reply.code() == "player_role_create_already";
    if (exists && reply.data().has("playerDB")) return enterWith(reply);
    if (reply.code() == "Err_nickname_create_already") return askForName(*reply.errorText());
    scene_.showNotice(L("Login Failed"));
    if (const auto reason = reply.errorText()) scene_.showNotice(*reason, kSecondNoticeBelow);
    scene_.showFirstStartPanel();
}

void ServerChoice::enterWith(const Reply& record) {
    User->setInfo(record.data());
    // The mask stays up during the one-second wait before the world is entered.
    scene_.show("Panel_mask");
    garbageClear();
    scene_.after(kSecondsBeforeEntering, [this] { enterWorld(scene_.getApp()); });
}

}  // namespace tess
