#pragma once

#include <deque>

#include "base/database.h"
#include "server/hashers.h"
#include "server/newcomers.h"
#include "server/settings.h"
#include "server/wrong_logins.h"

namespace tess::server {

struct Account {
    std::string uuid;
    // A guest's name is its uuid.
    std::string name;
    bool hasPassword = false;
};

// The `token` and `tm` of a request.
struct Signature {
    std::string token;
    int64_t time = 0;
};

enum class LoginTry { Right, Wrong, TooSoon };

enum class Newcomer { Account, Role };

// Who may play, and who is logged in. The disk holds only salted slow hashes; login tokens stay in memory.
class Accounts {
public:
    Accounts(Database& database, const Settings& settings);

    // While a book is open, a hash that it lacks is not made here but wanted: HashWanted is thrown.
    void openHashBook(HashBook* book) { hashBook_ = book; }

    // Its login token is empty.
    Account createGuest();
    // For an inhabitant of the world: nobody can log in to it.
    Account createLocked();
    bool isInhabitant(const std::string& uuid) const;
    // The guest that belongs to an id of another service, made on first sight.
    Account guestOf(int platform, const std::string& openId);
    // Returns the account's login token from now on.
    std::string setNameAndPassword(const std::string& uuid, const std::string& name, const std::string& password);

    std::optional<Account> find(const std::string& uuid) const;
    // ASCII letters match in either case.
    std::optional<Account> findByName(const std::string& name) const;

    // Whether the token is the account's; if so, requests signed with it are accepted from now on. After a few
    // wrong tries for the account from the address, or from the address in all, the next from there is TooSoon
    // until a wait is over (see WrongLogins). A guest, whose token is empty, never waits.
    LoginTry tryLogIn(const std::string& uuid, const std::string& loginToken, const std::string& address);
    bool logIn(const std::string& uuid, const std::string& loginToken) {
        return tryLogIn(uuid, loginToken, "") == LoginTry::Right;
    }
    // A client goes on signing with the token that it last tried, right or wrong.
    void noteAttempt(const std::string& loginToken);

    bool isSignedWith(const Signature& signature, const std::string& loginToken) const;
    bool isSignedBy(const Signature& signature, const std::string& uuid) const;
    bool isSignedBeforeLogin(const Signature& signature) const;

    // Refuses an account or a role that the address may not make now: it has made too many of late
    // (Err_TooManyNewAccounts, Err_TooManyNewRoles), or the world's disk is nearly full (Err_WorldFull). A request
    // that is carried out again once its hashes are made is counted once.
    void admit(Newcomer newcomer, const std::string& address);

private:
    std::string newUuid();
    std::string hashOf(std::string_view credential, std::string_view salt, int cost,
                       HashUrgency urgency = HashUrgency::Other);
    std::string newSaltFor(const std::string& credential);

    Database& database_;
    const Settings& settings_;
    std::map<std::string, std::string> loginTokens_;
    std::deque<std::string> attempts_;
    WrongLogins wrongLogins_;
    Allowance newAccounts_{settings_.newcomersPerAddress}, newRoles_{settings_.newcomersPerAddress};
    HashBook* hashBook_ = nullptr;
};

}  // namespace tess::server
