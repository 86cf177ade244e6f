/*
 * Keeps accounts in one table, and in memory the login tokens by which requests are checked. A
 * right login puts the token in loginTokens_, and isSignedBy then compares signatures against it.
 * While a hash book is open, hashOf may throw HashWanted and the request is carried out again, so
 * methods that need a hash get it before they write to the database or count a wrong try.
 */
#include "server/accounts.h"

#include <utility>

#include "rules/signing.h"
#include "server/handlers.h"
#include "server/secrets.h"

namespace tess::server {
namespace {

constexpr size_t kAttemptsRemembered = 1024;

// A guest has NULL in salt, cost and hash. UNIQUE admits any number of NULLs, so accounts without
// an open id do not clash. Names do clash regardless of case: with "Ann" taken, "ann" is refused
// by the database.
const Schema kSchema(R"(
    CREATE TABLE IF NOT EXISTS accounts (
        uuid TEXT PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        salt TEXT, cost INTEGER, hash TEXT,
        open_id_hash TEXT UNIQUE))");

// Expects the columns uuid, name, hash in this order; each query passed to it has to keep to that.
std::optional<Account> accountOf(const std::optional<SqlRow>& row) {
    if (!row) return std::nullopt;
    return Account{.uuid = (*row)[0].text(), .name = (*row)[1].text(), .hasPassword = !(*row)[2].isNull()};
}

}  // namespace

Accounts::Accounts(Database& database, const Settings& settings) : database_(database), settings_(settings) {}

// With a seed, the id follows from the number of accounts: seed 7 and 3 accounts give the digest
// of "7/3". Ids stay distinct as long as no rows are deleted.
std::string Accounts::newUuid() {
    if (!settings_.seed) return randomSecret();
    const int64_t count = database_.first("SELECT count(*) FROM accounts")->front().whole();
    return md5Hex(fmt::format("{}/{}", *settings_.seed, count));
}

Account Accounts::createGuest() {
    const std::string uuid = newUuid();
    database_.run("INSERT INTO accounts (uuid, name) VALUES (?, ?)", uuid, uuid);
    return {.uuid = uuid, .name = uuid};
}

Account Accounts::createLocked() {
    const std::string uuid = createGuest().uuid;
    // A hash that is not NULL keeps tryLogIn from taking the account for a guest, who gets in with
    // an empty token. isInhabitant looks for this same word, so the two have to change together.
    database_.run("UPDATE accounts SET salt = '', cost = 1, hash = 'none' WHERE uuid = ?", uuid);
    return *find(uuid);
}

bool Accounts::isInhabitant(const std::string& uuid) const {
    return database_.first("SELECT 1 FROM accounts WHERE uuid = ? AND hash = 'none'", uuid).has_value();
}

// The platform is part of the salt, so one open id on two platforms gives two accounts. A change
// of the app key or the hashing cost changes the hash, and known guests would no longer be found.
Account Accounts::guestOf(int platform, const std::string& openId) {
    // The account is looked up by this hash, so the salt has to be the same for all.
    const std::string hash = hashOf(openId, fmt::format("{}/{}", settings_.appKey, platform), settings_.hashingCost);
    if (const auto known =
            accountOf(database_.first("SELECT uuid, name, hash FROM accounts WHERE open_id_hash = ?", hash)))
        return *known;
    const Account guest = createGuest();
    database_.run("UPDATE accounts SET open_id_hash = ? WHERE uuid = ?", hash, guest.uuid);
    return guest;
}

std::string Accounts::setNameAndPassword(const std::string& uuid, const std::string& name,
                                         const std::string& password) {
    const std::string loginToken = passwordDigest(settings_.appKey, password), salt = newSaltFor(loginToken);
    // The cost is stored with the hash, so that tryLogIn can still check it after the setting has
    // changed.
    database_.run("UPDATE accounts SET name = ?, salt = ?, cost = ?, hash = ? WHERE uuid = ?", name, salt,
                  settings_.hashingCost, hashOf(loginToken, salt, settings_.hashingCost), uuid);
    // The old token stops signing at once; the new one signs only after a login.
    loginTokens_.erase(uuid);
    return loginToken;
}

std::optional<Account> Accounts::find(const std::string& uuid) const {
    return accountOf(database_.first("SELECT uuid, name, hash FROM accounts WHERE uuid = ?", uuid));
}

std::optional<Account> Accounts::findByName(const std::string& name) const {
    return accountOf(database_.first("SELECT uuid, name, hash FROM accounts WHERE name = ?", name));
}

LoginTry Accounts::tryLogIn(const std::string& uuid, const std::string& loginToken, const std::string& address) {
    const auto row = database_.first("SELECT hash, salt, cost FROM accounts WHERE uuid = ?", uuid);
    if (!row) return LoginTry::Wrong;
    const SqlValue &hash = (*row)[0], &salt = (*row)[1], &cost = (*row)[2];
    // A guest has no secret to guess, and costs no hash to try.
    if (hash.isNull() && !loginToken.empty()) return LoginTry::Wrong;
    if (!hash.isNull()) {
        const int64_t now = settings_.clock();
        // Asked before hashing, so that a try made too soon costs no slow hash.
        if (wrongLogins_.waitFor(uuid, address, now) > 0) return LoginTry::TooSoon;
        // If the book lacks the hash, this throws before the try is counted, so a wrong try counts
        // once although the request runs twice.
        if (!sameSecret(hash.text(), hashOf(loginToken, salt.text(), cost.integer(), HashUrgency::Login))) {
            wrongLogins_.add(uuid, address, now);
            return LoginTry::Wrong;
        }
        wrongLogins_.forgive(uuid, address);
    }
    // One token for each account: a new login replaces the former.
    loginTokens_[uuid] = loginToken;
    return LoginTry::Right;
}

// Without a book the hash is made on the spot. With one, the first pass throws the order, and a
// later pass finds the result under the same credential, salt and cost; the urgency is not part of
// that key.
std::string Accounts::hashOf(std::string_view credential, std::string_view salt, int cost, HashUrgency urgency) {
    if (!hashBook_) return slowHash(credential, salt, cost);
    HashOrder order{std::string(credential), std::string(salt), cost};
    if (const auto made = hashBook_->made.find(order); made != hashBook_->made.end()) return made->second;
    throw HashWanted{std::move(order), urgency};
}

// The same for each attempt of a request, so that the hash made for the first fits the last.
std::string Accounts::newSaltFor(const std::string& credential) {
    if (!hashBook_) return randomSecret();
    auto [salt, isNew] = hashBook_->newSalts.try_emplace(credential);
    if (isNew) salt->second = randomSecret();
    return salt->second;
}

void Accounts::admit(Newcomer newcomer, const std::string& address) {
    require(!isNearlyFull(settings_.dataFolder, settings_.keptFreeOnDisk), "Err_WorldFull");
    // exchange returns the former value: false on the first pass, which goes on to count, and true
    // on a repeat, which returns here. The disk is checked on each pass.
    if (hashBook_ && std::exchange(hashBook_->counted, true)) return;
    const bool allowed = newcomer == Newcomer::Account ? newAccounts_.take(address, settings_.clock())
                                                       : newRoles_.take(address, settings_.clock());
    require(allowed, newcomer == Newcomer::Account ? "Err_TooManyNewAccounts" : "Err_TooManyNewRoles");
}

void Accounts::noteAttempt(const std::string& loginToken) {
    // A token tried again moves to the front instead of taking a second place; beyond 1024 the
    // oldest is dropped.
    std::erase(attempts_, loginToken);
    attempts_.push_front(loginToken);
    if (attempts_.size() > kAttemptsRemembered) attempts_.pop_back();
}

bool Accounts::isSignedWith(const Signature& signature, const std::string& loginToken) const {
    return sameSecret(signature.token, requestToken(settings_.appKey, loginToken, signature.time));
}

// False for an account that has not logged in since the server started.
bool Accounts::isSignedBy(const Signature& signature, const std::string& uuid) const {
    const auto login = loginTokens_.find(uuid);
    return login != loginTokens_.end() && isSignedWith(signature, login->second);
}

// With no account to look up, the empty token is tried first, then the remembered ones from the
// newest on: at most 1 + 1024 comparisons.
bool Accounts::isSignedBeforeLogin(const Signature& signature) const {
    const auto signs = [&](const std::string& loginToken) { return isSignedWith(signature, loginToken); };
    return signs("") || std::any_of(attempts_.begin(), attempts_.end(), signs);
}

}  // namespace tess::server
