#include "model/figure/skeleton_cache.h"

#include "core/run_state.h"
#include "engine/skeleton/skeleton.h"

namespace tess {
namespace {

SkeletonCache namedArmatures;

const bool resets = resetWithRunState([] {
    for (SkeletonCache* cache : {&g_Armature, &g_Heros, &g_Soldiers, &g_Animations, &g_States, &namedArmatures})
        cache->clear();
});

}  // namespace

Ref<Skeleton> SkeletonCache::create(const std::string& files) {
    if (const auto known = loaded_.find(files); known != loaded_.end()) return make<Skeleton>(known->second);
    const Ref<Skeleton> first = Skeleton::load(files + ".json", files + ".atlas");
    if (first) loaded_[files] = first->data();
    return first;
}

Ref<Skeleton> LoadArmature(const std::string& name) {
    return namedArmatures.create(name + '/' + name);
}

}  // namespace tess
