/*
 * Limits how much each address may make, and checks disk space. An allowance is refilled only by
 * arithmetic when it is looked at, so no timer is needed.
 */
#include "server/newcomers.h"

#include <sys/statvfs.h>

#include <algorithm>

#include "server/addresses.h"

namespace tess::server {
namespace {

// Past this many addresses, those whose allowance is whole again are let go.
constexpr size_t kAddressesKept = 4096;

}  // namespace

// With 4 per address, 15 minutes give back 1. A clock that steps back gives nothing and takes
// nothing.
double Allowance::leftOf(const Left& left, int64_t now) const {
    const double regained = perAddress_ * static_cast<double>(std::max<int64_t>(now - left.at, 0)) / kRefillTime;
    return std::min(perAddress_, left.count + regained);
}

bool Allowance::take(const std::string& address, int64_t now) {
    if (address.empty()) return true;
    // Dropping a full entry loses nothing, as a new one starts full.
    if (left_.size() >= kAddressesKept)
        std::erase_if(left_, [&](const auto& entry) { return leftOf(entry.second, now) >= perAddress_; });
    const auto [entry, isNew] = left_.try_emplace(countedAs(address), Left{perAddress_, now});
    Left& left = entry->second;
    left.count = leftOf(left, now);
    left.at = now;
    // Fractions are kept, so refused tries don't delay the refill.
    if (left.count < 1) return false;
    left.count -= 1;
    return true;
}

bool isNearlyFull(const std::filesystem::path& folder, uint64_t keptFree) {
    struct statvfs disk {};
    if (folder.empty() || statvfs(folder.c_str(), &disk) != 0) return false;
    return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize < keptFree;
}

}  // namespace tess::server
