#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace tess {

// What each fuzzer does with one input.
void fuzz(std::string_view bytes);

inline void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace tess

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tess::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
