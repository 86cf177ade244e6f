#pragma once

#include "base/database.h"
#include "data/value.h"

// A client whose reply was lost sends its request again under the same id, a second after the attempt failed. So
// that nothing is bought or spent twice, each account's latest replies are kept for as long as such a resend can
// come, like the logins in memory only.
namespace tess::server {

// What tells one request from an account's others.
struct Sending {
    std::string uuid;
    // Of its id and its parameters.
    std::string digest;
};

// Times in Unix seconds.
void keepReply(Database& database, const Sending& sending, const Value& reply, int64_t now);
// None when no earlier attempt has arrived, or when it came too long ago to be resent.
std::optional<Value> keptReply(Database& database, const Sending& sending, int64_t now);

}  // namespace tess::server
