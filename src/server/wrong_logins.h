#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tess::server {

// Slows down the guessing of passwords. After a few wrong logins in a row for one account, or more from one address,
// the next is heard only after a wait, which starts at a second and doubles with each further wrong one up to
// half a minute. A right login ends its account's run, not its address's; a quarter of an hour without a wrong one
// ends any. Times are in milliseconds.
class WrongLogins {
public:
    static constexpr int kFreeForAccount = 5, kFreeFromAddress = 20;
    static constexpr int64_t kFirstWait = 1000, kLongestWait = 30'000, kForgetAfter = 15 * 60'000;

    // How long a login to the account from the address must still wait; 0 when it is heard now. An empty address
    // is nobody's.
    int64_t waitFor(const std::string& uuid, const std::string& address, int64_t now) const;
    void add(const std::string& uuid, const std::string& address, int64_t now);
    void forgive(const std::string& uuid) { accounts_.erase(uuid); }

private:
    struct Run {
        int count = 0;
        int64_t last = 0;
    };
    using Runs = std::map<std::string, Run>;

    static int64_t waitIn(const Runs& runs, const std::string& key, int free, int64_t now);
    static void addTo(Runs& runs, const std::string& key, int64_t now);

    Runs accounts_, addresses_;
};

}  // namespace tess::server
