/*
 * Taps through the login scene and checks which account requests go out and what the screen then
 * shows. The fixture's constructor enters LoginScene, so a test begins with the scene already
 * running. Refusals and altered replies are queued on http before the tap that sends the request,
 * because they apply to the next request on that route. Results are read from the request log, the
 * global UserInfo and GameServerUrl, the store and the visible nodes.
 */
#include "data/json.h"
#include "engine/ui/list_view.h"
#include "net/saved_accounts.h"
#include "tests/support/online_game_test.h"

namespace tess {
namespace {

using namespace testing;

class LoginTest : public OnlineGameTest {
protected:
    LoginTest() {
        store().setInt("initFlag", 1);
        App->enterScene("LoginScene");
        run(0.1);
    }

    static void press(std::string_view path) {
        tap(path);
        run(0.3);
    }
    // The next login lists these servers, by their `state`.
    void listServers(std::vector<int> states) {
        // The states are captured by value because the reply is altered only when the login
        // arrives, after listServers has returned. Ids follow the list's size: {0, 1, 1} gives
        // Realm 1 with state 0, then Realms 2 and 3 with state 1, and their "new" values are -1, 0
        // and 1.
        http->alterNext("Account/login", [states](HttpResponse& response) {
            Value reply = *parseJson(response.body), list = Value::list();
            for (const int state : states) {
                const int id = list.size() + 1;
                list.push(Value::record({{"server_id", id},
                                         {"server_name", fmt::format("Realm {}", id)},
                                         {"state", state},
                                         {"host", fmt::format("realm{}", id)},
                                         {"port", 80},
                                         {"dir", "ga me "},
                                         {"new", id - 2}}));
            }
            reply.at("data").set("gameServerList", list);
            response.body = toJson(reply);
        });
    }
};

TEST_F(LoginTest, AnOpenIdLeftByThePhoneRegistersOnce) {
    store().setString("QQNickName", "Pip");
    run(1);
    EXPECT_EQ(http->timesSent("Account/register"), 0);
    http->refuseNext("Account/register", "closed");
    store().setString("WXOpenId", "wx-1");
    run(2);
    EXPECT_EQ(lastSent("Account/register")["platform"], Platform_WX);
    // The refused request counts as sent too, so 1 means that the same open id was not tried again
    // during run(2).
    EXPECT_EQ(http->timesSent("Account/register"), 1);
    EXPECT_TRUE(showing("Button_WXLogin"));

    store().setString("QQNickName", "Pip");
    store().setString("QQOpenId", "qq-1");
    run(1);
    EXPECT_EQ(lastSent("Account/register")["openId"], "qq-1");
    EXPECT_TRUE(showing("Node_notice"));
}

TEST_F(LoginTest, AServerChosenDuringAnothersCheckIsCheckedItself) {
    // Index 9 matches none of the ids 1 to 3. The URL expected below is that of Realm 2, the first
    // with state 1, and its dir "ga me " appears there without the spaces.
    store().setInt("cur_serverIndex", 9);
    listServers({0, 1, 1});
    press("Button_QuickReg");
    EXPECT_EQ(GameServerUrl, "http://realm2:80/game");

    http->refuseNext("Account/checkGameServerAccount", "success");
    // The delay keeps the check begun by Button_OK unanswered while server 3 is picked; run(4)
    // then leaves time for the replies.
    http->setDelay(90);
    press("Button_OK");
    shot("server_box");
    press("Button_ChooseServer");
    shot("server_list");
    press("Node_Server_3/Button_Server");
    run(4);
    EXPECT_EQ(lastSent("Account/checkGameServerAccount")["server_id"], 3);
    EXPECT_EQ(store().getInt("cur_serverIndex"), 3);
    press("Button_EnterGame");
    EXPECT_EQ(http->timesSent("Account/playerInfo"), 0);
}

TEST_F(LoginTest, AFailedRoleCreationLeadsBackToALoginThatListsTheServersAnew) {
    listServers({1});
    http->refuseNext("Account/playerCreate", "closed");
    for (const char* button : {"Button_QuickReg", "Button_OK", "Button_Sure"}) press(button);
    EXPECT_THAT(shownTexts(), Contains(L("Login Failed")));
    press("Button_QuickReg");
    // One registration against two logins: the second press reuses the account that the first one
    // made.
    EXPECT_EQ(http->timesSent("Account/register"), 1);
    EXPECT_EQ(http->timesSent("Account/login"), 2);
    EXPECT_EQ(node<ListView>("ListView_ServerList").itemCount(), 1);
}

TEST_F(LoginTest, TheThirdFailedPlayerInfoReturnsToTheStartScene) {
    // One refusal more than the three requests expected, so that a fourth try would fail as well
    // and show up in the count.
    for (int count = 0; count < 4; ++count) http->refuseNext("Account/playerInfo", "closed");
    for (const char* button : {"Button_QuickReg", "Button_OK"}) press(button);
    EXPECT_EQ(http->timesSent("Account/playerInfo"), 3);
    EXPECT_EQ(sceneName(), "StartScene");
}

TEST_F(LoginTest, EveryRowOffersDeletionButOnlyAnAccountNamedByItsIdIsDeleted) {
    // The first account's name differs from its uuid, the second's equals it. The scene is entered
    // again because the constructor entered it before these accounts were set.
    UserInfo = {.saveUsers = {{"u-1", "finch", "token"}, {"u-2", "u-2", ""}}, .cur_userIndex = 1};
    App->enterScene("LoginScene");
    run(0.1);
    press("Button_ChangeAccount");
    EXPECT_TRUE(showing("Panel_AccountItem_1/Text_DeleteAccount") && showing("Panel_AccountItem_2/Text_DeleteAccount"));
    press("Panel_AccountItem_1/Text_DeleteAccount");
    EXPECT_EQ(UserInfo.saveUsers.size(), 2u);
    EXPECT_EQ(UserInfo.cur_userIndex, 1);
    EXPECT_TRUE(showing("Panel_Accounts"));
    press("Panel_AccountItem_2/Text_DeleteAccount");
    // Stops the test before the index below could reach into an empty list.
    ASSERT_EQ(UserInfo.saveUsers.size(), 1u);
    EXPECT_EQ(UserInfo.saveUsers[0].uuid, "u-1");
}

}  // namespace
}  // namespace tess
