#pragma once

#include <chrono>
#include <cstdint>

namespace tess {

// The real time of day, in milliseconds since 1970.
inline int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace tess
