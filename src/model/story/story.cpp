/*
 * Runs a story as acts keyed by index, each of which can wait for an earlier one.
 * getCanPlayStoryActIndexs tells which acts may begin, playAct starts one, and finishStoryAct
 * reports whether the story is done. setStart and setEnd frame the run, but only setEnd touches
 * the stored playing id, so recording it at the start is left to the caller.
 */
#include "model/story/story.h"

#include <fmt/format.h>

#include "core/clock.h"
#include "core/events.h"
#include "core/sound.h"
#include "engine/io/platform.h"

namespace tess {
namespace {

constexpr auto kPlayingStoryKey = "PlayingStoryId";

}  // namespace

Ref<_story> createStory(int storyId, Value drop) {
    return make<_story>(storyId, std::move(drop));
}

int playingStoryId() {
    return store().getInt(kPlayingStoryKey);
}

void setPlayingStoryId(int storyId) {
    store().setInt(kPlayingStoryKey, storyId);
    store().flush();
}

_story::_story(int storyId, Value drop)
    : row(findRowOrBlank<StoryRow>(storyId)), storyId_(storyId), drop_(std::move(drop)) {
    for (const StoryActRow& act : actsOfStory(storyId)) acts_.emplace(act.storyActIndex, make<_storyAct>(act));
}

std::string _story::getNpcHeadImg() const {
    return row->npcHeadImg > 0 ? fmt::format("HeroHeadIcon/{}.png", row->npcHeadImg) : "";
}

void _story::setStart() {
    state_ = STORY_STATE_PLAYING;
    startTime_ = std::floor(GetFixedClientTime());
    playBGM();
}

void _story::setEnd() {
    state_ = STORY_STATE_END;
    for (const auto& [index, act] : acts_) act->running.end();
    setPlayingStoryId(0);
}

bool _story::isOverTime() const {
    // A story not yet started, or with no total time, never runs out. Started at 100 with a total
    // of 60, it is over from 160 on.
    return startTime_ && row->totalTime > 0 && GetFixedClientTime() >= *startTime_ + row->totalTime;
}

void _story::playBGM(const std::string& name) const {
    // An empty name falls back to the story's own music; if that is empty too, whatever is playing
    // goes on.
    if (const std::string& music = name.empty() ? row->bgm : name; !music.empty()) PlayMusic(music);
}

Ref<_storyAct> _story::getAct(int index) const {
    const auto found = acts_.find(index);
    return found == acts_.end() ? nullptr : found->second;
}

std::vector<Ref<_storyAct>> _story::getPlayingStoryActs() const {
    std::vector<Ref<_storyAct>> playing;
    for (const auto& [index, act] : acts_) {
        if (act->isPlaying()) playing.push_back(act);
    }
    return playing;
}

// An act is ready if it has not started and its predecessor is played or its preActIndex is 0.
// Several can be ready at once, such as two that both follow act 1.
std::vector<int> _story::getCanPlayStoryActIndexs() const {
    std::vector<int> ready;
    for (const auto& [index, act] : acts_) {
        if (!act->isUnStart()) continue;
        const auto before = getAct(act->row.preActIndex);
        if (act->row.preActIndex == 0 || (before && before->isPlayed())) ready.push_back(index);
    }
    return ready;
}

// Zero means that all acts are played, which finishStoryAct relies on.
int _story::getUnPlayedStoryActIndex() const {
    for (const auto& [index, act] : acts_) {
        if (!act->isPlayed()) return index;
    }
    return 0;
}

bool _story::isScreenDarkPlaying() const {
    return std::ranges::any_of(getPlayingStoryActs(), &_storyAct::isScreenDark);
}

void _story::playAct(double dt, int index) {
    const auto act = getAct(index);
    if (!act) return;
    // Started before the event goes out, so listeners find the act already started.
    act->setStart(dt);
    SendEventDispatcher(EVENT_STORY_PLAYACT, index);
}

bool _story::finishStoryAct(double dt, int index) {
    const auto act = getAct(index);
    if (!act) return false;
    // Must precede the check below, or this act would still count as unplayed. An act marked as
    // last ends the story even if others are unplayed.
    act->setPlayed(dt);
    return act->isLast() || getUnPlayedStoryActIndex() == 0;
}

}  // namespace tess
