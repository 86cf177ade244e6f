/*
 * Keeps runs of wrong logins in two maps, one by account with address and one by address alone. No
 * wait is stored: waitFor() works it out from a run's count and last time and changes nothing, so
 * only add() lengthens a run.
 */
#include "server/wrong_logins.h"

#include <algorithm>

#include "server/addresses.h"

namespace tess::server {
namespace {

// Past this many runs, those that are over are let go.
constexpr size_t kRunsKept = 4096;

}  // namespace

int64_t WrongLogins::waitFor(const std::string& uuid, const std::string& address, int64_t now) const {
    const std::string from = countedAs(address);
    const int64_t forAccount = waitIn(accounts_, keyOf(uuid, from), kFreeForAccount, now);
    return from.empty() ? forAccount : std::max(forAccount, waitIn(addresses_, from, kFreeFromAddress, now));
}

void WrongLogins::add(const std::string& uuid, const std::string& address, int64_t now) {
    const std::string from = countedAs(address);
    addTo(accounts_, keyOf(uuid, from), now);
    if (!from.empty()) addTo(addresses_, from, now);
}

void WrongLogins::forgive(const std::string& uuid, const std::string& address) {
    accounts_.erase(keyOf(uuid, countedAs(address)));
}

int64_t WrongLogins::waitIn(const Runs& runs, const std::string& key, int free, int64_t now) {
    const auto run = runs.find(key);
    if (run == runs.end() || run->second.count < free || now - run->second.last >= kForgetAfter) return 0;
    // The first wait comes when the count reaches `free`. For an account, 5 wrong logins give 1000
    // << 0 = 1 s, 8 give 8 s, and 10 give 32 s, cut to 30 s. The limit of 16 keeps the shift in
    // range however long the run.
    const int doublings = std::min(run->second.count - free, 16);
    const int64_t wait = std::min(kFirstWait << doublings, kLongestWait);
    return std::max<int64_t>(run->second.last + wait - now, 0);
}

void WrongLogins::addTo(Runs& runs, const std::string& key, int64_t now) {
    if (runs.size() >= kRunsKept)
        std::erase_if(runs, [&](const auto& run) { return now - run.second.last >= kForgetAfter; });
    Run& run = runs[key];
    // An expired run may still be in the map, so its count starts again here.
    if (now - run.last >= kForgetAfter) run.count = 0;
    ++run.count;
    run.last = now;
}

}  // namespace tess::server
