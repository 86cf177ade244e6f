/*
 * Keeps parsed skeleton data by path, so that later skeletons of a path share it. A prefetch reads
 * both files on the calling thread and leaves the parse to a worker; create then collects that
 * result, or loads the pair itself, and stores the data in loaded_. One run reset empties the five
 * shared caches and the one behind LoadArmature.
 */
#include "model/figure/skeleton_cache.h"

#include "base/files.h"
#include "base/log.h"
#include "core/run_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace tess {
namespace {

SkeletonCache namedArmatures;

const bool resets = resetWithRunState([] {
    for (SkeletonCache* cache : {&g_Armature, &g_Heros, &g_Soldiers, &g_Animations, &g_States, &namedArmatures})
        cache->clear();
});

}  // namespace

Ref<Skeleton> SkeletonCache::create(const std::string& files) {
    // Taking the entry out of reading_ first means that its future, which can be asked only once,
    // is never asked again, even after a failure.
    if (auto read = reading_.extract(files)) {
        try {
            // Waits if the parse is still running, and rethrows here whatever it threw on the
            // worker.
            loaded_[files] = read.mapped().get();
        } catch (const std::runtime_error& error) {
            logFaultOnce("{}", error.what());
            return nullptr;
        }
    }
    if (const auto known = loaded_.find(files); known != loaded_.end()) return make<Skeleton>(known->second);
    const Ref<Skeleton> first = Skeleton::load(files + ".json", files + ".atlas");
    // A failed load is not remembered, so the next create of the path tries the files again.
    if (first) loaded_[files] = first->data();
    return first;
}

void SkeletonCache::prefetch(const std::string& files) {
    if (loaded_.contains(files) || reading_.contains(files)) return;
    auto json = tess::files().read(files + ".json"), atlas = tess::files().read(files + ".atlas");
    // What is missing is reported when it is made.
    if (!json || !atlas) return;
    reading_[files] = std::async(
        std::launch::async,
        [name = files + ".json", json = std::move(*json), atlas = std::move(*atlas)]() -> Ref<const SkeletonData> {
            return make<const SkeletonData>(parseSkeleton(name, json, atlas));
        });
}

void SkeletonCache::clear() {
    // A future from std::async waits in its destructor, so this blocks until the parses under way
    // have ended.
    reading_.clear();
    loaded_.clear();
}

Ref<Skeleton> LoadArmature(const std::string& name) {
    return namedArmatures.create(name + '/' + name);
}

}  // namespace tess
