#pragma once

#include "screens/story/story_stage.h"

namespace tess {

class StoryLayer;
class TownLayer;

// The town as a stage: its heroes step out of sight, and a story's own figures stand in the street. A story with
// scenery is handed on to the story stage.
class TownStories : public StoryStageLayer {
public:
    explicit TownStories(TownLayer& town);

    const Ref<StoryLayer> storyLayer;

    // Call it in story mode. A hero's story needs the Heros id of its hero.
    void showStory(int storyId, Value drop = {}, int heroId = 0);
    // Clears the story away and credits its drop. Gives its id, or 0 when none was playing.
    int unshowStory();
    // Plays the story that the game was closed on, if that is still to be seen. False when there is none.
    bool resume();
    // Every frame.
    void tick();

    CharacterHostLayer& host() override;
    double dt() const override;
    Node& root() override;
    Ref<_character> getNpc(TeamType teamType, int teamIndex) const override;
    void initNpc(const Ref<_character>& figure, const Entrance& entrance) override;
    bool removeNpc(TeamType teamType, int teamIndex) override;
    void unShowOthersSay() override;

private:
    bool isInArea(const _character& figure) const override;
    void clearStreet();
    void stepAside(const Ref<_character>& npc);
    void followActor();

    TownLayer& town_;
    // The story's own figures.
    Figures cast_;
    // Townsfolk who are out of sight meanwhile: those who pass by or stroll, and those whom one of the cast plays.
    Figures absent_;
};

}  // namespace tess
