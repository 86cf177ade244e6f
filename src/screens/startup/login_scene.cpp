/*
 * Runs the title screen from its first panel to the server's notice. Entering it wires the
 * buttons, starts a poll for logins finished in other apps and opens either the saved accounts or
 * the first panel. Registration, saved accounts and logins by name all come together in logIn, and
 * an accepted login leads through onLoggedIn to the notice, whose OK button hands over to
 * servers_. Requests pass through awaiting, which sets the flag that busy() reads, so a login or
 * registration begun while a reply is due is dropped.
 */
#include "screens/startup/login_scene.h"

#include "core/app_base.h"
#include "core/run_state.h"
#include "core/timers.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "net/saved_accounts.h"
#include "rules/account_bounds.h"
#include "rules/signing.h"
#include "screens/startup/login_steps.h"
#include "screens/startup/title_backdrop.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kPollSeconds = 0.5, kNoticeHold = 1.5;
// Where a phone leaves the outcome of a login through another app.
constexpr auto kQQNickName = "QQNickName", kQQOpenId = "QQOpenId", kWXOpenId = "WXOpenId";

// Runs at program start for its effect, so that the scene can be entered by name; the bool only
// gives the call a place to stand.
const bool registered = registerScene<LoginScene>("LoginScene");

void emptyStoreKeys(std::initializer_list<const char*> keys) {
    for (const char* key : keys) store().setString(key, "");
    store().flush();
}

std::string registeredUuid(const Reply& reply) {
    return reply.data()["accountDB"]["aUUID"].text();
}

}  // namespace

void LoginScene::onEnter() {
    // The poll must not mistake the outcome of an earlier QQ login for a new one, so these keys
    // are emptied before the timer starts.
    emptyStoreKeys({kQQNickName, kQQOpenId});
    stretchBackdrop(root());
    NowRunScene = this;
    createLoading();
    pollTimer_ = STARTTIMER(
        *this, [this] { pollOtherApps(); }, kPollSeconds);
    wirePanels();
    wireOtherApps();
    servers_.setUp();
    // Has to come before open, which clones the row template that setUp takes out of the list.
    savedAccounts_.setUp();
    if (UserInfo.current())
        savedAccounts_.open();
    else
        showFirstStartPanel();
}

void LoginScene::onExit() {
    STOPTIMER(pollTimer_);
    NowRunScene = nullptr;
}

void LoginScene::wirePanels() {
    // Wires a button that closes one panel before it opens the next. The inner lambda copies its
    // captures, since it runs long after this method has returned.
    const auto move = [this](const char* button, const char* from, std::function<void()> open) {
        onButton(button, [=, this] {
            show(from, false);
            open();
        });
    };
    move("Button_ShowReg", "Panel_FirstStart", [this] { show("Panel_Reg"); });
    move("Button_StartLogin", "Panel_FirstStart", [this] { showLoginPanel(); });
    move("Button_RegBack", "Panel_Reg", [this] { showFirstStartPanel(); });
    move("Button_LoginBack", "Panel_Start", [this] { showFirstStartPanel(); });

    onButton("Button_QuickReg", [this] { quickRegister(); });
    onButton("Button_regster", [this] { registerByName(); });
    onButton("Button_Login", [this] {
        const std::string name = typed("TextField_Account"), password = typed("TextField_Password");
        if (checkBounds(loginBounds(), name, password)) logInByName(name, password);
    });
    widget("Button_repair").onTap([this] {
        FixClientConfig = 1;
        getApp().enterScene("UpdateScene");
    });

    show("Node_notice", false);
    // The button is disabled as well as hidden until showServerNotice has filled the notice in.
    // Its own tap disables it again, so that servers_.begin() runs once for each notice shown.
    widget("Node_notice/Button_OK").setEnabled(false);
    onButton("Node_notice/Button_OK", [this] {
        show("Node_notice", false);
        widget("Node_notice/Button_OK").setEnabled(false);
        servers_.begin();
    });
}

void LoginScene::wireOtherApps() {
    // Only a start that returns false is reported here. The outcome of a login arrives later
    // through the store, where pollOtherApps looks for it.
    const auto wire = [this](const char* button, bool (Device::*start)(), std::string failure) {
        onButton(button, [=, this] {
            if (!(device().*start)()) showNotice(failure);
        });
    };
    wire("Button_QQLogin", &Device::onClickQQLogin, L("login failed"));
    wire("Button_WXLogin", &Device::onClickWXLogin, L("login failed"));
    wire("Button_QQShare", &Device::onClickQQShare, "qq share failed");
    wire("Button_QQZoneShare", &Device::onClickQZoneShare, "qq share failed");
    wire("Button_WXShare", &Device::onClickWXShare, "wx share failed");
    wire("Button_WXShareTimeLine", &Device::onClickWXShareTimeLine, "wx share failed");
}

Widget& LoginScene::widget(std::string_view path) const {
    return root().at<Widget>(path);
}

std::string LoginScene::typed(std::string_view field) const {
    return root().at<TextField>(field).text();
}

void LoginScene::onButton(std::string_view path, std::function<void()> action) const {
    onClick(root(), path, std::move(action));
}

void LoginScene::showNotice(std::string_view text, double below) {
    // The y axis points up, so a positive `below` moves the notice down from the centre.
    ShowNoticeTip(this, root().size().centre() - Vec2{0, below}, text, {.hold = kNoticeHold});
}

void LoginScene::showFirstStartPanel() {
    show("Panel_FirstStart");
    // quickRegister disables this button while it works, so it is enabled again here, but only if
    // showLoginPanel has not hidden it because accounts are saved.
    widget("Button_QuickReg").setEnabled(widget("Button_QuickReg").visible());
}

void LoginScene::showLoginPanel() {
    show("Panel_Start");
    // Quick registration is offered next to the login fields only while the device has no saved
    // account.
    show("Button_QuickReg", UserInfo.saveUsers.empty());
    widget("Button_QuickReg").setEnabled(UserInfo.saveUsers.empty());
}

bool LoginScene::checkBounds(const AccountBounds& bounds, const std::string& name, const std::string& password) {
    // The name is tested first, so when both are wrong the player sees just the notice about the
    // name.
    const char* wrong = !bounds.name.fits(name)           ? "Wrong User Name"
                        : !bounds.password.fits(password) ? "Wrong Password"
                                                          : nullptr;
    if (wrong) showNotice(L(wrong));
    return !wrong;
}

ReplyCallback LoginScene::awaiting(ReplyCallback callback) {
    // The flag is set when the callback is wrapped, not when the request leaves, so the result
    // must go straight into a send; otherwise the scene stays busy.
    isSendingServer = true;
    return guard([this, callback = std::move(callback)](const Reply& reply) {
        // Cleared before the callback runs, because a registration's callback goes on to logIn,
        // which returns at once while the scene is busy.
        isSendingServer = false;
        callback(reply);
    });
}

void LoginScene::pollOtherApps() {
    // quickRegister hides this panel, which pauses the poll until resetFirstStart or a way back
    // shows it again.
    if (!root().at("Panel_FirstStart").visible()) return;
    const std::string nickname = store().getString(kQQNickName), qq = store().getString(kQQOpenId);
    // Both the nickname and the id must have arrived. The flag then keeps later ticks from taking
    // up the same login every half second.
    if (!qqLoginState && !nickname.empty() && !qq.empty()) {
        showNotice(nickname + L("LoginSuccess"));
        qqLoginState = true;
        show("Button_QQLogin", false);
        quickRegister(Platform_QQ, qq);
    }
    if (const std::string weChat = store().getString(kWXOpenId); !wxLoginState && !weChat.empty()) {
        showNotice(L("WXLoginSuccess"));
        wxLoginState = true;
        show("Button_WXLogin", false);
        quickRegister(Platform_WX, weChat);
    }
}

// Serves the quick button, which passes no openId, and the logins through other apps, which pass
// their platform and id.
void LoginScene::quickRegister(int platform, std::optional<std::string> openId) {
    if (busy()) return;
    show("Panel_FirstStart", false);
    widget("Button_QuickReg").setEnabled(false);
    const auto startOver = [this] { resetFirstStart(); };
    // An account that is already current is logged in again instead of registering another one.
    if (UserInfo.current()) return logInCurrentAccount(startOver);

    const auto onReply = [=, this](const Reply& reply) {
        // Success alone is not enough: without a UUID there is nothing to log in with, so such a
        // reply counts as a failure.
        if (reply.succeeded() && !registeredUuid(reply).empty()) {
            cur_UUID = registeredUuid(reply);
            // The login is a second request. It gets startOver as well, since the first panel is
            // already hidden and a refusal must bring it back.
            return logIn({.uuid = cur_UUID}, {L("Txt_Logining_To_Server")}, startOver);
        }
        startOver();
        if (reply.code().present()) showNotice(L("Txt_player_register_failed"));
    };
    SendServerMsg({"Account", "register", {{"platform", platform}, {"openId", openId}}}, awaiting(onReply),
                  Blocking{L("Txt_Quick_Reging")});
}

void LoginScene::resetFirstStart() {
    // The keys are emptied together with the flags. With the flags reset and the old ids still in
    // the store, the next poll would take up the same login again.
    emptyStoreKeys({kQQNickName, kQQOpenId, kWXOpenId});
    qqLoginState = wxLoginState = false;
    show("Button_QQLogin");
    show("Button_WXLogin");
    showFirstStartPanel();
}

void LoginScene::registerByName() {
    const std::string name = typed("TextField_RegUserName"), password = typed("TextField_RegPassword");
    if (!checkBounds(registrationBounds(), name, password)) return;
    if (password != typed("TextField_RegRePassword")) return showNotice(L("unlikeliness twice enter password"));
    // All checks come before the panels are hidden, so a rejected entry leaves the player on the
    // form with the fields as typed.
    if (busy()) return;
    show("Panel_FirstStart", false);
    show("Panel_Reg", false);
    widget("Button_QuickReg").setEnabled(false);

    const auto onReply = [=, this](const Reply& reply) {
        if (registeredUuid(reply).empty()) return onRegistrationRefused(reply);
        cur_UUID = registeredUuid(reply);
        // Registering does not log in, so the same name and password are sent on. If that login
        // fails the account exists all the same, and the player gets the login panel with the name
        // filled in.
        logInByName(name, password, [=, this] {
            root().at<TextField>("TextField_Account").setText(name);
            showLoginPanel();
        });
    };
    SendServerMsg({"Account", "register", {{"aname", name}, {"passwd", password}}}, awaiting(onReply),
                  Blocking{L("Txt_Reging")});
}

void LoginScene::onRegistrationRefused(const Reply& reply) {
    // registerByName hid the form before sending, so it returns here whatever the reason. A reply
    // without a code brings it back with no notice.
    show("Panel_Reg");
    const Value code = reply.code();
    if (code == "player_register_name_dup") {
        showFirstStartPanel();
        showNotice(L("Txt_player_register_name_dup"));
    } else if (code == "player_register_name") {
        showNotice(L("Txt_user_name_rule"));
    } else if (code == "player_register_passwd") {
        showNotice(L("Txt_password_rule"));
    } else if (code.present()) {
        showNotice(L("Txt_player_register_failed"));
    }
}

void LoginScene::logInByName(const std::string& name, const std::string& password, std::function<void()> onFailure) {
    // The password's digest takes the token's place, so logins by name and by saved account share
    // one path.
    logIn({.name = name, .token = passwordDigest(app_key, password)}, {L("Txt_Logining_To_Server")},
          std::move(onFailure));
}

void LoginScene::logInCurrentAccount(std::function<void()> onFailure) {
    // Without a current account nothing happens, and onFailure is not called either.
    if (const SavedAccount* account = UserInfo.current()) logIn(*account, {}, std::move(onFailure));
}

void LoginScene::logIn(const SavedAccount& account, Blocking waiting, std::function<void()> onFailure) {
    // A call dropped here does not run onFailure, so callers must not count on it for every
    // outcome.
    if (busy()) return;
    const auto onReply = [this, onFailure](const Reply& reply) {
        // acceptLogin stores the account and its servers before onLoggedIn fills the server list.
        if (acceptLogin(reply)) return onLoggedIn();
        // A refusal of the server's own, such as too many wrong passwords, says why.
        showNotice(reply.code() == "common_game_token" ? L("Login Token Failed")
                                                       : reply.errorText().value_or(L("Login Failed")));
        // Callers may leave onFailure empty, and calling an empty std::function throws.
        if (onFailure) onFailure();
    };
    sendLogin(account, awaiting(onReply), std::move(waiting));
}

void LoginScene::onLoggedIn() {
    servers_.fillList();
    show("Panel_Start", false);
    show("Panel_OtherLogin", false);
    // Once logged in, no outcome from another app may start a further registration.
    STOPTIMER(pollTimer_);
    SendServerMsg({"Account", "notice"}, awaiting([this](const Reply& reply) { showServerNotice(reply); }), Blocking());
    widget("Button_EnterGame").setAvailable(false);
}

void LoginScene::showServerNotice(const Reply& reply) {
    auto& page = root().at<ScrollView>("Node_notice/ScrollView_Notice");
    auto& content = page.at<Text>("Text_Content");
    // A reply without a notice leaves the text as it is, and the panel still opens, because its OK
    // button is the way on to the servers.
    if (const auto notice = reply.data()["notice"].optionalText()) content.setText(textOrKey(*notice));
    // Measured after the text is set, so the scroll area is as tall as the new notice. The text
    // then hangs by its top left corner from the top of that area.
    page.setInnerSize({page.width(), content.height()});
    content.setAnchor({0, 1});
    content.setPosition(0, page.innerSize().height);
    page.jumpToStart();
    show("Node_notice");
    widget("Node_notice/Button_OK").setEnabled(true);
}

}  // namespace tess
