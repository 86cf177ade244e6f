#pragma once

#include "base/owner.h"
#include "data/value.h"

namespace tess {

class BattleLayer;
class WorldMapScene;

// The world map scene while a story plays: the letterbox is closed, the world's buttons are gone and its loop rests.
class StoryMode : public Owner {
public:
    // Wires the Skip button, and the test panel's button that reads the story lists again.
    explicit StoryMode(WorldMapScene& scene);

    void goToStoryMode();
    // The same, and then a story in town. A hero's story needs the Heros id of its hero.
    void playInTown(int storyId, Value drop = {}, int heroId = 0);
    // Ends the story, wherever it plays, and reports it to the server.
    void goOutStoryMode();

private:
    // Null unless a battle is at its fight or at a story.
    Ref<BattleLayer> runningBattle() const;

    WorldMapScene& scene_;
};

}  // namespace tess
