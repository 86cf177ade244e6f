#pragma once

#include <string>
#include <string_view>

namespace tess {

// The MD5 digest of some bytes as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace tess
