#include "core/memory.h"

#include "base/log.h"
#include "engine/draw/texture.h"
#include "engine/layout/layout.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tess {

void CleanMemery() {
    logInfo("CleanMemery start");
    clearLayoutCache();
    pictures().purgeUnused();
    logInfo("CleanMemery end");
}

// Objects go as soon as nothing refers to them, so a single pass over the allocator is all there is to do.
void garbageClear() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    logInfo("memory in use: {} KB, {} nodes", (heap.uordblks + heap.hblkhd) / 1024, Node::liveCount());
    malloc_trim(0);
#endif
}

}  // namespace tess
