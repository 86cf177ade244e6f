/*
 * Drives account requests through a test server as a client would and checks reply codes, HTTP
 * statuses, database rows and files on disk. The account tests mostly register a name, take the
 * uuid from the reply and pair it with a locally computed digest to form a Login for later
 * requests. Results depend on the order of steps, because tests move the clock with pass(), switch
 * the sender through `from` and set limits in `settings`. The last two tests leave accounts aside:
 * one adds its own table and handler to see what failed requests leave behind, the other asks for
 * files in and around the update folder.
 */
#include <fstream>

#include "base/files.h"
#include "server/handlers.h"
#include "tests/support/faults.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

namespace fs = std::filesystem;

class AccountTest : public ServerTest {
protected:
    // Registration sends the password itself, under an empty Login, while logIn sends only the
    // token derived from it.
    Value registerAs(const std::string& name, const std::string& password) {
        return send({}, "Account", "register", {{"aname", name}, {"passwd", password}});
    }
    // Computes the login token from the server's app key and the password, so a test can log in
    // without taking a token from a reply.
    std::string digest(const std::string& password) { return passwordDigest(server().appKey(), password); }
    // The token is passed twice: in the Login given to send() and as the loginToken parameter.
    // Without a name, the uuid in the Login has to identify the account.
    Value logIn(const Login& login, const std::string& name = "") {
        return send(login, "Account", "login", {{"aname", name}, {"loginToken", login.token}});
    }
    // Serves as the probe for being logged in: the tests expect 200 with a live login and 401
    // otherwise.
    int noticeStatus(const Login& login) { return post(login, "Account", "notice").status; }
    static std::string uuidIn(const Value& reply) { return reply["data"]["accountDB"]["aUUID"].text(); }
};

TEST_F(AccountTest, RegistrationChecksNameAndPassword) {
    const struct {
        std::string name, password, code;
    } cases[] = {{"Rowan", "secret1", "success"},
                 {"rOWAN", "secret1", "player_register_name_dup"},
                 {"R", "secret1", "player_register_name"},
                 {"thirteenchars", "secret1", "player_register_name"},
                 {"two\nlines", "secret1", "player_register_name"},
                 {"Row\u200Ban", "secret1", "player_register_name"},
                 {"十二个字的名字十二个字的", "secret1", "success"},
                 {"');DROP--", "secret1", "success"},
                 {"Ash", "short", "player_register_passwd"}};
    for (const auto& [name, password, code] : cases) EXPECT_EQ(registerAs(name, password)["code"], code) << name;
    // Three cases succeed, so three rows: no refused registration left one, and the name with the
    // SQL in it was stored as plain text.
    edit({}, [](Call& call) { EXPECT_EQ(call.db().rows("SELECT uuid FROM accounts").size(), 3u); });
}

TEST_F(AccountTest, OnlyTheLoggedInAccountsTokenSignsForIt) {
    const Login rowan{uuidIn(registerAs("Rowan", "secret1")), digest("secret1")};
    // Registering does not log in; the same Login gets 200 only after the login by name below.
    EXPECT_EQ(noticeStatus(rowan), 401);
    EXPECT_EQ(logIn({"", rowan.token}, "Nobody")["code"], "player_login_unknown");
    EXPECT_EQ(uuidIn(logIn({"", rowan.token}, "Rowan")), rowan.uuid);

    // Both thieves know the right uuid but lack the right token. Their failed logins must not end
    // Rowan's, which is why his status is checked again after the loop.
    for (const Login& thief : {Login{rowan.uuid, ""}, Login{rowan.uuid, digest("guess12")}}) {
        EXPECT_EQ(logIn(thief)["code"], "common_game_token");
        EXPECT_EQ(noticeStatus(thief), 401);
        EXPECT_EQ(send(thief, "Account", "init")["code"], "success");
    }
    EXPECT_EQ(noticeStatus(rowan), 200);
    EXPECT_EQ(post({"", "never tried"}, "Account", "init").status, 401);
    EXPECT_EQ(logIn({server().accounts().createLocked().uuid})["code"], "common_game_token");
}

// Once the free tries are used up, even the right password has to wait. The first wait is over
// after one second; the wrong try made then starts a longer one, so another second is not enough.
TEST_F(AccountTest, WrongPasswordsInARowMakeTheNextLoginWaitAtMostHalfAMinute) {
    const Login rowan{uuidIn(registerAs("Rowan", "secret1")), digest("secret1")}, thief{rowan.uuid, digest("guess12")};
    const auto codeOf = [&](const Login& login) { return logIn(login)["code"].text(); };
    for (int n = 0; n < WrongLogins::kFreeForAccount; ++n) EXPECT_EQ(codeOf(thief), "common_game_token");
    EXPECT_EQ(codeOf(rowan), "Err_LoginTooSoon");
    pass(1);
    EXPECT_EQ(codeOf(thief), "common_game_token");
    pass(1);
    EXPECT_EQ(codeOf(rowan), "Err_LoginTooSoon");
    // A wait that kept growing would outlast this pause in some round and give Err_LoginTooSoon.
    // pass() takes seconds and the constant is in milliseconds, hence the division.
    for (int n = 0; n < 12; ++n) {
        pass(WrongLogins::kLongestWait / 1000);
        EXPECT_EQ(codeOf(thief), "common_game_token") << n;
    }
    pass(WrongLogins::kLongestWait / 1000);
    EXPECT_EQ(codeOf(rowan), "success");
    // The success just above must have cleared the run: one try fewer than the free number leaves
    // no wait, which would fail if the earlier wrong tries still counted.
    for (int n = 0; n < WrongLogins::kFreeForAccount - 1; ++n) EXPECT_EQ(codeOf(thief), "common_game_token");
    EXPECT_EQ(codeOf(rowan), "success");
}

TEST_F(AccountTest, WrongPasswordsFromOneAddressMakeItWaitForEveryAccount) {
    // Keeps the limit on new accounts out of the way: the loop registers kFreeFromAddress accounts
    // from this address and Rowan is one more.
    settings.newcomersPerAddress = 2 * WrongLogins::kFreeFromAddress;
    from = "192.0.2.7";
    // Each wrong password goes to a different account, so no account has a run of its own and only
    // the address can cause the wait.
    for (int n = 0; n < WrongLogins::kFreeFromAddress; ++n)
        EXPECT_EQ(logIn({uuidIn(registerAs(fmt::format("Guess{}", n), "secret1")), digest("guess12")})["code"],
                  "common_game_token");
    const Login rowan{uuidIn(registerAs("Rowan", "secret1")), digest("secret1")};
    EXPECT_EQ(logIn(rowan)["code"], "Err_LoginTooSoon");
    from = "192.0.2.8";
    EXPECT_EQ(logIn(rowan)["code"], "success");
    from = "192.0.2.7";
    // After this pause the address starts afresh: a wrong try is answered at once and the right
    // password right after it works.
    pass(WrongLogins::kForgetAfter / 1000);
    EXPECT_EQ(logIn({rowan.uuid, digest("guess12")})["code"], "common_game_token");
    EXPECT_EQ(logIn(rowan)["code"], "success");
}

TEST_F(AccountTest, AnIPv6HostIsCountedByItsSlash64) {
    // Exactly used up by the end: the guesses take kFreeFromAddress places and Ash and Birch the
    // other two, so Cedar is one too many. Rowan registers from another /64 and takes none.
    settings.newcomersPerAddress = WrongLogins::kFreeFromAddress + 2;
    // Each time from another address of the same /64.
    int host = 0;
    const auto fromTheNetwork = [&] { from = fmt::format("2001:db8:1:2::{:x}", ++host); };
    for (int n = 0; n < WrongLogins::kFreeFromAddress; ++n) {
        fromTheNetwork();
        EXPECT_EQ(logIn({uuidIn(registerAs(fmt::format("Guess{}", n), "secret1")), digest("guess12")})["code"],
                  "common_game_token");
    }
    from = "2001:db8:1:3::1";
    const Login rowan{uuidIn(registerAs("Rowan", "secret1")), digest("secret1")};
    fromTheNetwork();
    EXPECT_EQ(logIn(rowan)["code"], "Err_LoginTooSoon");
    from = "2001:db8:1:3::2";
    EXPECT_EQ(logIn(rowan)["code"], "success");
    // One account's run, too.
    for (int n = 1; n <= WrongLogins::kFreeForAccount; ++n) {
        from = fmt::format("2001:db8:1:4::{}", n);
        EXPECT_EQ(logIn({rowan.uuid, digest("guess12")})["code"], "common_game_token");
    }
    // This address has sent nothing yet, but its /64 sent the wrong tries, each from a different
    // host.
    from = "2001:db8:1:4::99";
    EXPECT_EQ(logIn(rowan)["code"], "Err_LoginTooSoon");

    for (const char* name : {"Ash", "Birch"}) {
        fromTheNetwork();
        EXPECT_EQ(registerAs(name, "secret1")["code"], "success");
    }
    fromTheNetwork();
    EXPECT_EQ(registerAs("Cedar", "secret1")["code"], "Err_TooManyNewAccounts");
}

TEST_F(AccountTest, AGuestIsBoundOnce) {
    const Login guest = newGuest();
    const auto bind = [&](const char* name) {
        return send(guest, "Account", "bangding", {{"aname", name}, {"passwd", "secret1"}});
    };
    // Binding replaces the guest's token, and the reply carries the new one. The old token then
    // neither signs nor logs in, and the name read at the end shows that the refused second bind
    // changed nothing.
    const std::string token = bind("Rowan")["data"]["accountDB"]["token"].text();
    EXPECT_EQ(bind("Thief")["code"], "player_bind_refused");
    EXPECT_EQ(noticeStatus(guest), 401);
    EXPECT_EQ(logIn(guest)["code"], "common_game_token");
    EXPECT_EQ(logIn({guest.uuid, token})["data"]["accountDB"]["name"], "Rowan");
}

TEST_F(AccountTest, AnOpenIdLeadsToOneAccountOnEachPlatform) {
    const auto uuidOn = [&](int platform) {
        return uuidIn(send({}, "Account", "register", {{"platform", platform}, {"openId", "abc"}}));
    };
    // On platforms 1 and 2 registering again leads back to the existing account, and the same
    // openId on another platform is another account. On platform 0 each call makes a new one.
    EXPECT_EQ(uuidOn(1), uuidOn(1));
    EXPECT_NE(uuidOn(1), uuidOn(2));
    EXPECT_NE(uuidOn(0), uuidOn(0));
}

TEST_F(AccountTest, ARestartKeepsAccountsAndTheKeyButNoLoginAndNoSecret) {
    const TemporaryFolder folder;
    settings.dataFolder = folder.path();
    const Login rowan{uuidIn(registerAs("Rowan", "secret1")), digest("secret1")};
    logIn(rowan);
    send({}, "Account", "register", {{"platform", 1}, {"openId", "open-sesame"}});
    for (const auto& file : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        // The token counts as a secret too, since whoever has it can log in without the password.
        for (const std::string& secret : std::vector<std::string>{"secret1", rowan.token, "open-sesame"})
            EXPECT_EQ(readFile(file)->find(secret), std::string::npos) << file;
    }
    restart();
    EXPECT_EQ(noticeStatus(rowan), 401);
    // The token was computed before the restart, so it matches only if the account was kept with
    // what the token is checked against.
    EXPECT_EQ(logIn(rowan)["code"], "success");
    restart();
}

const Schema kSchema("CREATE TABLE IF NOT EXISTS tallies (n INTEGER)");

// The insert comes before any check, so each failure below has a change to undo. With the insert
// last, the test would pass even if nothing were rolled back.
void tally(Call& call) {
    call.db().run("INSERT INTO tallies VALUES (?)", 1);
    const int n = call.integer("n", 0, 9);
    if (n == 1) refuse(5, Value::record({{"left", 2}}));
    if (n == 2) throw std::runtime_error("a slip");
}

const Handlers kHandlers("Test", {{"tally", tally}});

TEST_F(ServerTest, OnlyARequestThatSucceedsChangesAnything) {
    const Login guest = newGuest();
    for (const Value& n : {Value(), Value(10), Value(0.5), Value("x"), Value::list({1})})
        EXPECT_EQ(send(guest, "Test", "tally", {{"n", n}})["code"], kBadRequest) << n;
    // Compares the whole reply: the record given to refuse() is joined by the code and the server
    // time.
    EXPECT_EQ(send(guest, "Test", "tally", {{"n", 1}}), Value::record({{"code", 5}, {"left", 2}, {"serverTime", now}}));
    EXPECT_EQ(send(guest, "Test", "tally", {{"n", 2}})["code"], "Err_Sys");
    expectFault("a slip");
    EXPECT_EQ(send(guest, "Test", "tally", {{"n", "3"}})["code"], "success");
    // Eight requests ran the insert: five with a bad n, one refused, one that threw and one that
    // succeeded. Only the last may leave its row.
    edit(guest, [](Call& call) { EXPECT_EQ(call.db().rows("SELECT n FROM tallies").size(), 1u); });
}

TEST_F(ServerTest, ServesNoFileOutsideTheUpdateFolder) {
    const TemporaryFolder folder;
    settings.updateFolder = folder.path() / "published";
    fs::create_directories(settings.updateFolder / "res");
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // request asks for it.
    std::ofstream(folder.path() / "secret") << "secret";
    std::ofstream(settings.updateFolder / "res/a b.txt") << "hello";
    fs::create_symlink(folder.path() / "secret", settings.updateFolder / "link");

    EXPECT_EQ(readFile(server().answer({.target = "/update/res/a%20b.txt"}).file), "hello");
    // Besides climbing out with dots, plain or encoded, the list has a link leading outside, a
    // folder, an encoded NUL after a valid name, and an absolute path, which would replace the
    // update folder if joined to it with the path operator /.
    for (const std::string& path : std::vector<std::string>{"../secret", "%2e%2e/secret", "res/../../secret", "link",
                                                            "res", "", "res/a%20b.txt%00", folder.path() / "secret"})
        EXPECT_EQ(server().answer({.target = "/update/" + path}).status, 404) << path;
}

}  // namespace
}  // namespace tess::server
