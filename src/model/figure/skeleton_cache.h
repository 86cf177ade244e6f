#pragma once

#include <map>
#include <string>

#include "base/owner.h"

namespace tess {

class Skeleton;
struct SkeletonData;

// Skeleton files that have been read, so that each further skeleton of one costs only a node.
class SkeletonCache {
public:
    // `files` is the path of the pair without ".json" and ".atlas". Null, and a fault, when they do not load.
    Ref<Skeleton> create(const std::string& files);
    void clear() { loaded_.clear(); }

private:
    std::map<std::string, Ref<const SkeletonData>> loaded_;
};

// The shared avatar, heroes, soldiers, effects and the marks of buffs. They last for the run.
inline SkeletonCache g_Armature, g_Heros, g_Soldiers, g_Animations, g_States;

// A rig of the engine's kind, which goes by a bare name: "<name>/<name>.json" and its atlas, which lists its sheets.
Ref<Skeleton> LoadArmature(const std::string& name);

}  // namespace tess
