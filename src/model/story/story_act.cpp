/*
 * Serves an act's columns to the stage in usable form and stamps its start and its end with the
 * stage's clock.
 */
#include "model/story/story_act.h"

#include "data/strings.h"

namespace tess {

// Of "a|b", part(2) is "b" and part(3) is "". Number must be at least 1.
std::string _storyAct::part(size_t number) const {
    const auto parts = Split(row.content, "|");
    return number <= parts.size() ? parts[number - 1] : "";
}

Vec2 _storyAct::getFromPoint(double otherwise) const {
    return {row.fromx.value_or(otherwise), row.fromy.value_or(otherwise)};
}

Vec2 _storyAct::getToPoint(double otherwise) const {
    return {row.tox.value_or(otherwise), row.toy.value_or(otherwise)};
}

void _storyAct::setStart(double dt) {
    startPlayTime_ = dt;
    state_ = _STORYACT_STATE_PLAYING;
}

void _storyAct::setPlayed(double dt) {
    playedTime_ = dt;
    state_ = _STORYACT_STATE_PLAYED;
    running.end();
}

}  // namespace tess
