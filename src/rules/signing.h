#pragma once

#include <cstdint>

#include "base/md5.h"

namespace tess {

// What a request is signed with. The time is in whole seconds.
inline std::string requestToken(const std::string& appKey, const std::string& loginToken, int64_t time) {
    return md5Hex(appKey + "-" + loginToken + "-" + std::to_string(time));
}

// The login token of an account that has a password.
inline std::string passwordDigest(const std::string& appKey, const std::string& password) {
    return md5Hex(appKey + "-" + password);
}

}  // namespace tess
