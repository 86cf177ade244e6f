/*
 * Polls the network before the flush, which thus saves what callbacks stored.
 */
#include "engine/io/platform.h"

namespace tess {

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
