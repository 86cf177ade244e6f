// How a hero's task state is shown to the player.
#include "core/clock.h"
#include "data/texts.h"
#include "model/figure/character.h"

namespace tess {
namespace {

constexpr Colour kPlain{255, 0, 0}, kPastime{255, 140, 0}, kOnItsWay{50, 205, 50};

// Gives the key of a text, not the text. States that look alike to the player share a label, and
// one without a case, such as waiting to be hired, reads as no task; a new state needs its own
// case to show anything else.
std::pair<const char*, Colour> labelOf(HeroTaskState state) {
    switch (state) {
        case _HERO_TASK_RESTING: return {"Txt_Resting", kPastime};
        case _HERO_TASK_TRAINING: return {"Txt_Training", kPastime};
        case _HERO_TASK_PLAYING: return {"Txt_TaskPlaying", kPastime};
        case _HERO_TASK_GOTO_WATCH_TASK:
        case _HERO_TASK_WATCHING_TASK: return {"Txt_Watching", kOnItsWay};
        case _HERO_TASK_PREPARE: return {"Txt_TaskPrepare", kOnItsWay};
        // A hero walking to training reads as moving, although isTraining already counts it as
        // training.
        case _HERO_TASK_GOTO_TRAIN:
        case _HERO_TASK_GOTO_PLAY:
        case _HERO_TASK_GOTO_EAT:
        case _HERO_TASK_GOTO_REST: return {"Txt_Moving", kOnItsWay};
        case _HERO_TASK_EXPLORING: return {"exploring", kPlain};
        case _HERO_TASK_BACKING_HOME:
        case _HERO_TASK_ENTERING_TOWN: return {"backtown", kPlain};
        case _HERO_TASK_EATING: return {"Txt_TaskEating", kPlain};
        case _HERO_TASK_BATTLE: return {"Txt_TaskAttacking", kPlain};
        case _HERO_TASK_SUPPORTING: return {"Txt_TaskSupporting", kPlain};
        case _HERO_TASK_GOING_BATTLE:
        case _HERO_TASK_WAITING_BATTLE:
        case _HERO_TASK_ENTERING_BATTLE: return {"Txt_GoToBattling", kPlain};
        case _HERO_TASK_SEARCHING: return {"Txt_TaskSearching", kPlain};
        case _HERO_TASK_FINDING: return {"Txt_TaskFinding", kPlain};
        default: return {"Txt_TaskNone", kPlain};
    }
}

}  // namespace

std::pair<std::string, Colour> _character::getTaskStateStr() const {
    const auto [key, colour] = labelOf(duty.taskState);
    // The text is looked up on each call, whereas the colour is fixed by the state.
    return {L(key), colour};
}

std::string _character::getTaskStateTimeStr() const {
    // Only for these does the finish time mean something to the player; the rest show an empty
    // string.
    const bool isTimed = isInTask(_HERO_TASK_EXPLORING, _HERO_TASK_BACKING_HOME, _HERO_TASK_RESTING,
                                  _HERO_TASK_TRAINING, _HERO_TASK_PLAYING);
    // Cuts to whole seconds toward zero: 90.7 left shows as 90, and a time 0.4 past its end counts
    // as 0.
    return isTimed ? GetLeftTimeStr(std::trunc(duty.taskFinishTime - GetFixedClientTime())) : "";
}

// Only playing and training keep a total; resting and everything else give 0.
double _character::getTaskTotalTime(HeroTaskState state) const {
    if (state == _HERO_TASK_PLAYING) return progress.totalPlayTime;
    return state == _HERO_TASK_TRAINING ? progress.totalTrainTime : 0;
}

// An idle hero counts as well as one on an expedition's road.
bool _character::canRunPath() const {
    return isInTask(_HERO_TASK_EXPLORING, _HERO_TASK_BACKING_HOME, _HERO_TASK_NONE, _HERO_TASK_GOING_BATTLE);
}

}  // namespace tess
