#pragma once

#include "core/view_base.h"
#include "engine/scene/scheduler.h"
#include "net/request.h"
#include "screens/startup/saved_account_panel.h"
#include "screens/startup/server_choice.h"

namespace tess {

class Widget;
struct AccountBounds;
struct SavedAccount;

// The title screen: registering and logging in, up to the server's notice. Its two members take care of the
// device's saved accounts and of the way from there into the world.
class LoginScene : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "LoginScene.csb";
    using ViewBase::ViewBase;

    Node& getCharacterLayer() const { return root().at("LoginLayer"); }

    // --- For its members ---

    Widget& widget(std::string_view path) const;
    void show(std::string_view path, bool visible = true) const { root().at(path).setVisible(visible); }
    // The action runs after the button's sound.
    void onButton(std::string_view path, std::function<void()> action) const;
    void showNotice(std::string_view text, double below = 0);
    void showFirstStartPanel();
    void showLoginPanel();
    // Says what is wrong with them, if anything.
    bool checkBounds(const AccountBounds& bounds, const std::string& name, const std::string& password);

    // The scene has one request in flight at a time: this marks one as sent and wraps its callback.
    ReplyCallback awaiting(ReplyCallback callback);
    bool busy() const { return isSendingServer; }
    void logInCurrentAccount(std::function<void()> onFailure = {});

protected:
    void onEnter() override;
    void onExit() override;

private:
    void wirePanels();
    void wireOtherApps();
    std::string typed(std::string_view field) const;

    void pollOtherApps();
    void quickRegister(int platform = 0, std::optional<std::string> openId = {});
    void resetFirstStart();
    void registerByName();
    void onRegistrationRefused(const Reply& reply);
    void logInByName(const std::string& name, const std::string& password, std::function<void()> onFailure = {});
    void logIn(const SavedAccount& account, Blocking waiting, std::function<void()> onFailure);
    void onLoggedIn();
    void showServerNotice(const Reply& reply);

    SavedAccountPanel savedAccounts_{*this};
    ServerChoice servers_{*this};
    TimerId pollTimer_{};
    bool isSendingServer = false;
    // Whether that app's login has been taken up.
    bool qqLoginState = false, wxLoginState = false;
};

}  // namespace tess
