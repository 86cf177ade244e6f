#pragma once

#include "base/database.h"
#include "data/value.h"

// A client whose reply was lost sends its request again under the same id. So that nothing is bought or spent
// twice, each account's latest replies are kept for as long as the server runs, like the logins themselves.
namespace tess::server {

// What tells one request from an account's others.
struct Sending {
    std::string uuid;
    // Of its id and its parameters.
    std::string digest;
};

void keepReply(Database& database, const Sending& sending, const Value& reply);
// None when no earlier attempt has arrived.
std::optional<Value> keptReply(Database& database, const Sending& sending);

}  // namespace tess::server
