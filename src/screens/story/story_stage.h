#pragma once

#include "model/figure/host_layer.h"
#include "model/story/story.h"

namespace tess {

// How a figure that a story has made joins its stage.
struct Entrance {
    int star = 1, level = 1;
    // Its death loses a battle.
    bool dieFailed = false;
    Vec2 point;
    TeamType teamType = _TEAM_LEFT;
};

// A place where stories play, act by act: the town, a battle or the story stage. It runs the story and answers taps;
// each kind says how it keeps its figures, and an operation that it lacks does nothing.
//
// EVENT_STORY_END is heard at once, and ends the story from inside step() or gotoNextStoryAct().
class StoryStageLayer : public Owner {
public:
    // Null between stories.
    Ref<_story> story;
    // The figure of the latest main act.
    Weak<_character> storyActer;
    // The narrator's last words that were shown to their end.
    std::optional<std::string> lastDailogWord;

    // Finishes the acts that are done, and starts those whose turn has come.
    void step();
    // What a tap does: shows a line whole or ends it, hurries a run, cuts a pose short.
    void gotoNextStoryAct();

    // --- The place ---

    virtual CharacterHostLayer& host() = 0;
    // Its clock, in seconds.
    virtual double dt() const = 0;
    // What an earthquake shakes.
    virtual Node& root() = 0;
    // Where icons and animations lie.
    virtual Node* getEffectLayer() { return host().getCharacterLayer(); }
    virtual void setSceneMoveFlag(bool /*scrolls*/) {}
    virtual void moveBgImgs(double /*x*/, std::optional<double> /*speed*/) {}

    // --- Its figures ---

    virtual Ref<_character> getNpc(TeamType teamType, int teamIndex) const = 0;
    // The player's own hero, where that is to play the part.
    virtual Ref<_character> findOwnHero(int /*heroId*/) const { return nullptr; }
    // Registers a figure, which is put on the stage afterwards.
    virtual void initNpc(const Ref<_character>& figure, const Entrance& entrance) = 0;
    virtual bool removeNpc(TeamType, int /*teamIndex*/) { return false; }
    // Takes down every speech bubble.
    virtual void unShowOthersSay() {}

protected:
    // Ends the story with all that it waited for or laid over the screen, and gives it back; null when there is none.
    Ref<_story> closeStory();
    virtual bool isInArea(const _character& figure) const = 0;
    // Whether a tap ends a line whose speaker has no bubble ready with its words.
    virtual bool skipsUnreadyLines() const { return false; }

    // Shows the letterbox's Skip button if the story may be skipped, and hides it if not.
    static void offerSkip(const _story& starting);
    static Ref<_character> findAmong(const Figures& figures, TeamType teamType, int teamIndex);
    // As if it had stood idle for long.
    static void makeReady(_character& figure);
    // Takes a figure of the story's own out of play for good.
    static void dismiss(_character& figure);

private:
    bool finishDoneActs(_story& playing);
    void advance(_storyAct& act);
    void advanceLine(_storyAct& act, _character* speaker);
};

}  // namespace tess
