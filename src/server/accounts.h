#pragma once

#include <deque>

#include "base/database.h"
#include "server/settings.h"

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

// Who may play, and who is logged in. The disk holds only salted slow hashes; login tokens stay in memory.
class Accounts {
public:
    Accounts(Database& database, const Settings& settings);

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

    // Whether the token is the account's; if so, requests signed with it are accepted from now on.
    bool logIn(const std::string& uuid, const std::string& loginToken);
    // A client goes on signing with the token that it last tried, right or wrong.
    void noteAttempt(const std::string& loginToken);

    bool isSignedWith(const Signature& signature, const std::string& loginToken) const;
    bool isSignedBy(const Signature& signature, const std::string& uuid) const;
    bool isSignedBeforeLogin(const Signature& signature) const;

private:
    std::string newUuid();

    Database& database_;
    const Settings& settings_;
    std::map<std::string, std::string> loginTokens_;
    std::deque<std::string> attempts_;
};

}  // namespace tess::server
