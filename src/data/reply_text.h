#pragma once

#include "data/value.h"

namespace tess {

// The JSON object that a server's reply holds, or nothing. Some servers escape twice, so a short reply that does not
// read as it came is tried again without any slash or backslash.
std::optional<Value> parseReplyText(std::string_view text);

}  // namespace tess
