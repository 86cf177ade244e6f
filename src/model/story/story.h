#pragma once

#include "model/story/story_act.h"
#include "rules/rows/story_row.h"

namespace tess {

// One playback of a story: which of its acts have been played, and which may start.
class _story : public Owner {
public:
    _story(int storyId, Value drop);

    // Blank for a story that has only acts.
    const Ref<const StoryRow> row;

    int getStoryId() const { return storyId_; }
    // What the confirmation of its event promised; absent for most.
    const Value& getDrop() const { return drop_; }
    bool isHeroStory() const { return row->storyType == _STORY_TYPE_HERO; }
    bool hasScene() const { return !row->bgImgs.empty(); }
    bool canBeJumped() const { return row->canJump; }
    bool isNeedReShow() const { return row->willClientRepeat; }

    // --- Its event on the map ---

    // "HeroHeadIcon/7.png", or "" when it names no head.
    std::string getNpcHeadImg() const;
    const std::string& getNpcName() const { return row->npcName; }
    const std::string& getDescription() const { return row->storyDescription; }
    bool needShowDialog() const { return row->needDialog; }

    // --- Its course ---

    bool isNotStart() const { return state_ == STORY_STATE_NOT_START; }
    bool isPlaying() const { return state_ == STORY_STATE_PLAYING; }
    void setStart();
    // Nothing that its acts still waited for happens after this, and it is not resumed.
    void setEnd();
    bool isOverTime() const;
    // That music, or else its own, if it has any.
    void playBGM(const std::string& name = "") const;

    // --- Its acts, always by ascending index ---

    // Null when there is none.
    Ref<_storyAct> getAct(int index) const;
    std::vector<Ref<_storyAct>> getPlayingStoryActs() const;
    std::vector<int> getCanPlayStoryActIndexs() const;
    // 0 when all are played.
    int getUnPlayedStoryActIndex() const;
    bool isScreenDarkPlaying() const;
    void playAct(double dt, int index);
    // True when that finishes the story.
    bool finishStoryAct(double dt, int index);

private:
    int storyId_;
    Value drop_;
    StoryState state_ = STORY_STATE_NOT_START;
    std::optional<double> startTime_;
    std::map<int, Ref<_storyAct>> acts_;
};

Ref<_story> createStory(int storyId, Value drop = {});

// The story that the town resumes after the game was closed on it; 0 for none.
int playingStoryId();
void setPlayingStoryId(int storyId);

}  // namespace tess
