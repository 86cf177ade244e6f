/*
 * Sends a login and turns the reply into the current account, for the title screen and for play
 * without it. acceptLogin has to take the reply before anything uses `User`. logInDirectly runs
 * the whole chain itself, asking for the player's data between the login and enterWorld.
 */
#include "screens/startup/login_steps.h"

#include "base/log.h"
#include "core/app_base.h"
#include "core/run_state.h"
#include "model/player/correspondence.h"
#include "model/player/user.h"
#include "net/installed_content.h"
#include "net/saved_accounts.h"
#include "screens/startup/story_lists.h"

namespace tess {

void sendLogin(const SavedAccount& account, ReplyCallback callback, Blocking waiting) {
    LoginToken = account.token;
    SendServerMsg(
        {"Account", "login", {{"uuid", account.uuid}, {"aname", account.name}, {"loginToken", account.token}}},
        std::move(callback), std::move(waiting));
}

bool acceptLogin(const Reply& reply) {
    const SavedAccount account = SavedAccount::ofReply(reply.data()["accountDB"]);
    // Tested before anything is stored, so a refused login leaves the current account and `User`
    // as they were.
    if (!reply.succeeded() || account.uuid.empty()) return false;
    UserInfo.gameServerList = reply.data()["gameServerList"].map(GameServer::from);
    UserInfo.makeCurrent(account);
    cur_UUID = account.uuid;
    User = createUser(account.uuid);
    return true;
}

void enterWorld(AppBase& app) {
    openCorrespondence();
    app.enterScene("WorldMapScene");
}

void logInDirectly(AppBase& app, const std::string& uuid, const std::string& loginToken) {
    loadRuntimeSettings();
    ClientVer = installedVersion();
    UserInfo.loadAccounts();
    loadStory();
    const auto onPlayerInfo = app.guard([&app](const Reply& reply) {
        if (reply.data()["hav"].integer() != 1) return logFault("No role to enter the world with: {}", reply.code());
        // `User` exists by now, since acceptLogin created it before this request was sent.
        User->setInfo(reply.data());
        enterWorld(app);
    });
    std::string token = loginToken;
    for (const SavedAccount& saved : UserInfo.saveUsers) {
        // A token passed in wins; otherwise the first saved account with this uuid and a token of
        // its own supplies it.
        if (token.empty() && saved.uuid == uuid) token = saved.token;
    }
    sendLogin({.uuid = uuid, .token = token}, [onPlayerInfo](const Reply& reply) {
        if (!acceptLogin(reply)) return logFault("The login was refused: {}", reply.code());
        SendServerMsg({"Account", "playerInfo"}, onPlayerInfo);
    });
}

}  // namespace tess
