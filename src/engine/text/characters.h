#pragma once

#include <string>
#include <string_view>

namespace tess {

// UTF-8 to whole characters and back. Bytes that are no UTF-8 become U+FFFD.
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codes);

}  // namespace tess
