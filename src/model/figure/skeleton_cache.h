#pragma once

#include <future>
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
    // Starts reading the pair on another thread, so that the first create of it waits little or not at all.
    void prefetch(const std::string& files);
    void clear();

private:
    std::map<std::string, Ref<const SkeletonData>> loaded_;
    std::map<std::string, std::future<Ref<const SkeletonData>>> reading_;
};

// The shared avatar, heroes, soldiers, effects and the marks of buffs. They last for the run.
inline SkeletonCache g_Armature, g_Heros, g_Soldiers, g_Animations, g_States;

// A rig of the engine's kind, which goes by a bare name: "<name>/<name>.json" and its atlas, which lists its sheets.
Ref<Skeleton> LoadArmature(const std::string& name);

}  // namespace tess
