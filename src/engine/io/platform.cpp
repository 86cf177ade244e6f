#include "engine/io/platform.h"

namespace tess {

int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Platform::poll() {
    http->poll();
    sockets->poll();
    store->flush();
}

Platform& platform() {
    static Platform current;
    return current;
}

}  // namespace tess
