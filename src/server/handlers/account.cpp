/*
 * Answers the `mod` Account: it makes guests, gives an account its name and password, logs it in
 * and tells the client which game server to go on to. Registering with a name and binding a guest
 * later share giveNameAndPassword and differ in the bounds they pass. A login's reply adds the
 * server list to the account, and checkGameServerAccount accepts the id given there.
 */
#include "base/url.h"
#include "data/constants/game.h"
#include "data/strings.h"
#include "rules/account_bounds.h"
#include "server/handlers.h"
#include "server/server.h"

namespace tess::server {
namespace {

constexpr int kServerId = 1;

Value accountReply(const Account& account, const std::string& loginToken) {
    return Value::record(
        {{"accountDB", Value::record({{"aUUID", account.uuid}, {"name", account.name}, {"token", loginToken}})}});
}

// The server does not know its players' language, so its own words travel as keys of the Text table.
Value gameServerList(const Call& call) {
    // The client is sent back to the host by which it reached this server, so no address has to be
    // configured.
    const Url reached = Url::split(call.host());
    // With the port split off, a colon is left only in a numeric IPv6 host, which needs brackets
    // before a port can follow: ::1 becomes [::1].
    const bool numericV6 = reached.host.find(':') != std::string::npos;
    return Value::list({Value::record({{"server_id", kServerId},
                                       {"server_name", "Txt_LocalServerName"},
                                       {"host", numericV6 ? "[" + reached.host + "]" : reached.host},
                                       {"port", Value(reached.port).integer(80)},
                                       {"dir", kGamePath.substr(1)},
                                       {"state", 1},
                                       {"new", 0}})});
}

bool isPrintable(const std::string& name) {
    return isShowableText(name) && name.find_first_not_of(' ') != name.npos;
}

Value giveNameAndPassword(Call& call, const std::string& uuid, const AccountBounds& bounds) {
    const std::string name = call.text("aname"), password = call.text("passwd");
    // All checks come before setNameAndPassword, so a refused name or password is never written.
    require(bounds.name.fits(name) && isPrintable(name), "player_register_name");
    require(bounds.password.fits(password), "player_register_passwd");
    require(!call.accounts().findByName(name), "player_register_name_dup");
    return accountReply({.uuid = uuid, .name = name}, call.accounts().setNameAndPassword(uuid, name, password));
}

Value registerAccount(Call& call) {
    Accounts& accounts = call.accounts();
    accounts.admit(Newcomer::Account, call.sender());
    // A named account starts as a guest too, so that the function that serves bind can name it.
    if (call["aname"].present()) return giveNameAndPassword(call, accounts.createGuest().uuid, registrationBounds());
    const int platform = call.integer("platform", 0, Platform_WX);
    if (platform == 0) return accountReply(accounts.createGuest(), "");
    const std::string openId = call.text("openId");
    require(!openId.empty(), kBadRequest);
    return accountReply(accounts.guestOf(platform, openId), "");
}

Value login(Call& call) {
    constexpr size_t kLongestToken = 64;
    Accounts& accounts = call.accounts();
    const std::string uuid = call["uuid"].text(), loginToken = call["loginToken"].text();
    require(loginToken.size() <= kLongestToken, kBadRequest);
    // Noted before the lookup can refuse, because requests signed BeforeLogin, such as register,
    // may use the token of a recent attempt, even a failed one. The length check stands first to
    // keep longer tokens out.
    accounts.noteAttempt(loginToken);
    // A uuid takes precedence; the name is read only without one.
    const auto account = uuid.empty() ? accounts.findByName(call.text("aname")) : accounts.find(uuid);
    require(account.has_value(), "player_login_unknown");
    const LoginTry tried = accounts.tryLogIn(account->uuid, loginToken, call.sender());
    require(tried != LoginTry::TooSoon, "Err_LoginTooSoon");
    require(tried == LoginTry::Right, "common_game_token");
    return accountReply(*account, loginToken).set("gameServerList", gameServerList(call));
}

Value bind(Call& call) {
    const auto account = call.accounts().find(call.text("uuid"));
    // An unknown uuid gets the same refusal as an account that already has a password.
    require(account && !account->hasPassword, "player_bind_refused");
    return giveNameAndPassword(call, account->uuid, loginBounds());
}

void init(Call&) {}

Value notice(Call&) {
    return Value::record({{"notice", "Txt_LocalServerNotice"}});
}

void checkGameServerAccount(Call& call) {
    require(call.integer("server_id") == kServerId, "player_server_unknown");
}

// notice and checkGameServerAccount take the default, ByAccount, and so need a login first.
const Handlers kHandlers("Account", {{"init", init, Signed::BeforeLogin},
                                     {"register", registerAccount, Signed::BeforeLogin},
                                     {"bangding", bind, Signed::BeforeLogin},
                                     {"login", login, Signed::ByItself},
                                     {"notice", notice},
                                     {"checkGameServerAccount", checkGameServerAccount}});

}  // namespace
}  // namespace tess::server
