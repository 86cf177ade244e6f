#pragma once

#include "base/owner.h"

// The pictures of a painted scene, which battles and the story stage lay out as strips.
namespace tess {

class Node;
class _object;

void loadSceneSheets(int sceneId);
void unloadSceneSheets(int sceneId);
// One tile of a strip; null when the scene has no such frame.
Ref<Node> createSceneTile(int sceneId, const _object& strip);

}  // namespace tess
