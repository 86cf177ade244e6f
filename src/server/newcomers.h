#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace tess::server {

// How many of something each address may still make: so many at once, and one more each time that a share of an
// hour passes, up to that many again. An address is counted as countedAs() has it; an empty one is nobody's, and is
// never held back.
class Allowance {
public:
    static constexpr int64_t kRefillTime = 60 * 60'000;

    explicit Allowance(int perAddress) : perAddress_(perAddress) {}

    // Whether the address may make one more now; if so, it is counted.
    bool take(const std::string& address, int64_t now);

private:
    struct Left {
        double count = 0;
        int64_t at = 0;
    };
    double leftOf(const Left& left, int64_t now) const;

    double perAddress_;
    std::map<std::string, Left> left_;
};

// Whether the disk that holds the folder has less free room than so many bytes. A folder that cannot be asked has
// room.
bool isNearlyFull(const std::filesystem::path& folder, uint64_t keptFree);

}  // namespace tess::server
