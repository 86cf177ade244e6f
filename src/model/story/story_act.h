#pragma once

#include "base/geometry.h"
#include "base/owner.h"
#include "data/constants/stories.h"
#include "rules/rows/story_act_row.h"

namespace tess {

// An act of a story as it is played. Times are seconds on the clock of its stage. One that was marked played and then
// started is both playing and played, until the stage's next pass finishes it.
class _storyAct : public Owner {
public:
    explicit _storyAct(StoryActRow columns) : row(std::move(columns)) {}

    const StoryActRow row;

    int getStoryActIndex() const { return row.storyActIndex; }
    MindType getAct() const { return row.act; }
    const std::string& getContent() const { return row.content; }
    // A part of the content, counted from 1; "" when there is none.
    std::string part(size_t number) const;
    Vec2 getFromPoint(double otherwise = 0) const;
    Vec2 getToPoint(double otherwise = 0) const;
    double getDuration() const { return row.duration.value_or(0); }
    bool facesRight() const { return row.faceTo == _FACETO_RIGHT; }
    // Its words go into a bubble or the narrator's box, not into the chat panel.
    bool pop() const { return row.isPop == 1; }
    bool isLast() const { return row.act == _MIND_ACT && row.content == "end"; }
    bool isScreenDark() const { return row.act == _MIND_SCREEN_DARK; }
    bool isChooseAct() const { return row.act == _MIND_STORY_CHOOSE; }

    bool isUnStart() const { return state_ == _STORYACT_STATE_UNSTART; }
    bool isPlaying() const { return state_ == _STORYACT_STATE_PLAYING; }
    bool isPlayed() const { return playedTime_.has_value(); }
    bool isEnoughTime(double dt) const { return startPlayTime_ && dt - *startPlayTime_ >= getDuration(); }
    void setStart(double dt);
    void setPlayed(double dt);

    // What is to complete the act is tied to this, which ends when the act is played or its story is over.
    Span running;

private:
    StoryActState state_ = _STORYACT_STATE_UNSTART;
    std::optional<double> startPlayTime_, playedTime_;
};

}  // namespace tess
