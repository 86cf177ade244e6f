#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tess::server {

// Slows down the guessing of passwords, and not the players whose passwords are guessed. Wrong logins are counted for
// an account from one address, and from one address for all accounts. After a few in a row for the one, or more for
// the other, the next login from that address is heard only after a wait, which starts at a second and doubles with
// each further wrong one up to half a minute. An address that has not failed never waits, whatever others try
// against the account. A right login ends its account's run from its address, not that address's run; a quarter of
// an hour without a wrong one ends any. An address is counted as countedAs() has it. Times are in milliseconds.
class WrongLogins {
public:
    static constexpr int kFreeForAccount = 5, kFreeFromAddress = 20;
    static constexpr int64_t kFirstWait = 1000, kLongestWait = 30'000, kForgetAfter = 15 * 60'000;

    // How long a login to the account from the address must still wait; 0 when it is heard now. An empty address
    // is nobody's: its logins are counted by account alone.
    int64_t waitFor(const std::string& uuid, const std::string& address, int64_t now) const;
    void add(const std::string& uuid, const std::string& address, int64_t now);
    void forgive(const std::string& uuid, const std::string& address);

private:
    struct Run {
        int count = 0;
        int64_t last = 0;
    };
    using Runs = std::map<std::string, Run>;

    // Of the account and the address together; of the address, countedAs() it.
    static std::string keyOf(const std::string& uuid, const std::string& from) { return uuid + " " + from; }
    static int64_t waitIn(const Runs& runs, const std::string& key, int free, int64_t now);
    static void addTo(Runs& runs, const std::string& key, int64_t now);

    // By account and address together, and by address.
    Runs accounts_, addresses_;
};

}  // namespace tess::server
