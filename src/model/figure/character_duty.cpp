// A hero's task state, and what it allows.
#include "base/random.h"
#include "core/clock.h"
#include "data/constants/town.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "rules/lookups/figures.h"
#include "rules/records/hero_record.h"
#include "rules/rows/figure_rows.h"
#include "rules/walking_areas.h"

namespace tess {
namespace {

// For the states that have neither a HeroActs row nor a time-out.
constexpr int kLongTask = 600;

// A template so that one function serves both the const inHeroActCD, which reads the time, and the
// callers that change it through the reference. Any activity other than training or playing gets
// the sleep time.
template <class Duty>
auto& lastTimeOf(Duty& duty, HeroTaskState activity) {
    if (activity == _HERO_TASK_TRAINING) return duty.lastTrainTime;
    return activity == _HERO_TASK_PLAYING ? duty.lastPlayTime : duty.lastSleepTime;
}

// Heroes who were all long idle would otherwise set off for the same activity at once.
void staggerCoolDowns(HeroDuty& duty) {
    const double now = GetFixedClientTime();
    for (const HeroTaskState activity : {_HERO_TASK_RESTING, _HERO_TASK_PLAYING, _HERO_TASK_TRAINING}) {
        const auto row = GetHeroAct(activity);
        if (!row) continue;
        const int cycle = row->duration + row->cdTime;
        double& last = lastTimeOf(duty, activity);
        // With a duration of 60 and a cdTime of 240 the cycle is 300: an activity last done 1000
        // seconds ago is moved to a random moment within the last 300, while one done 200 seconds
        // ago keeps its time.
        if (last < now - cycle) last = now - dice().between(1, cycle);
    }
}

void hideIndoors(_character& hero, Vec2 door) {
    hero.showWait();
    hero.showHide(true);
    hero.setPosition(fixTargetPositionTown(door));
}

}  // namespace

// The finish time counts from now and takes the first length found: the activity's row, then the
// state's time-out, then kLongTask. A state with neither row nor time-out ends 600 seconds from
// now.
void _character::setTaskState(HeroTaskState state) {
    const auto activity = GetHeroAct(state);
    duty.taskState = state;
    duty.taskFinishTime = GetFixedClientTime() + (activity ? activity->duration : TimeOut(state).value_or(kLongTask));
}

// Finishes at once, where setTaskState would add a length to the present time.
void _character::setNoneTask() {
    duty.taskState = _HERO_TASK_NONE;
    duty.taskFinishTime = GetFixedClientTime();
}

void _character::setInBattleTask() {
    // setInBattle enters the same task state without this reset.
    for (const auto& known : arts.skills) known->resetCD();
    setTaskState(_HERO_TASK_BATTLE);
    action.battle_mode = BATTLE_MODE_FREE;
}

void _character::setTaskStateCDs(const HeroRecord& record) {
    duty.taskStartTime = record.taskStartTime.value_or(0);
    duty.lastSleepTime = record.lastSleepTime;
    duty.lastPlayTime = record.lastPlayTime;
    duty.lastTrainTime = record.lastTrainTime;
    duty.lastTaskUseTime = record.lastTaskUseTime;
    duty.lastTaskState = record.lastTaskState;
    if (duty.lastTaskState == _HERO_TASK_TRAINING || duty.lastTaskState == _HERO_TASK_PLAYING) {
        // Moves the last time back by the time used: 5000 with 120 used becomes 4880, so the
        // cooldown ends 120 seconds sooner. The times are copied afresh from the record above, so
        // a second call does not subtract twice.
        lastTimeOf(duty, duty.lastTaskState) -= duty.lastTaskUseTime;
    }

    // The state is not taken from the record, so it must be set before this call, which renews its
    // finish time.
    setTaskState(duty.taskState);
    switch (duty.taskState) {
        // Counted from a clock at 0, a full WAIT_CD has then already passed.
        case _HERO_TASK_TRAINING: action.lastActTime = -WAIT_CD; break;
        case _HERO_TASK_PLAYING: hideIndoors(*this, TownLayer_PlayPoint); break;
        case _HERO_TASK_RESTING: hideIndoors(*this, TownLayer_RestPoint); break;
        default: staggerCoolDowns(duty);
    }
}

bool _character::isUnHired() const {
    return isInTask(_HERO_TASK_GOTO_OUT, _HERO_TASK_OUT, _HERO_TASK_WAITING_TO_HIRE, _HERO_TASK_FIRST_ENTER_TOWN,
                    _HERO_TASK_GOING_TO_POTHOUSE, _HERO_TASK_GOING_OUT_FROM_POTHOUSE);
}

bool _character::isInTownTask() const {
    return isInTask(_HERO_TASK_NONE, _HERO_TASK_GOTO_REST, _HERO_TASK_RESTING, _HERO_TASK_GOTO_PLAY,
                    _HERO_TASK_GOTO_EAT, _HERO_TASK_EATING, _HERO_TASK_GOTO_TRAIN, _HERO_TASK_GOTO_WATCH_TASK,
                    _HERO_TASK_WATCHING_TASK, _HERO_TASK_PREPARE, _HERO_TASK_GOTO_OUT, _HERO_TASK_WAITING_TO_HIRE,
                    _HERO_TASK_FIRST_ENTER_TOWN, _HERO_TASK_GOING_TO_POTHOUSE, _HERO_TASK_GOING_OUT_POTHOUSE,
                    _HERO_TASK_GOING_OUT_FROM_POTHOUSE);
}

bool _character::canBeSeen() const {
    // A list of exceptions: a state added later can be seen unless it is named here. isInTownTask
    // works the other way round.
    return !isInTask(_HERO_TASK_EATING, _HERO_TASK_PLAYING, _HERO_TASK_TRAINING, _HERO_TASK_RESTING,
                     _HERO_TASK_EXPLORING, _HERO_TASK_GOING_BATTLE, _HERO_TASK_WAITING_BATTLE,
                     _HERO_TASK_ENTERING_BATTLE, _HERO_TASK_BACKING_HOME);
}

bool _character::canTalk() const {
    return !isInTask(_HERO_TASK_PLAYING, _HERO_TASK_RESTING, _HERO_TASK_EATING);
}

bool _character::mustSleep() const {
    // Without a row for resting, inHeroActCD is true, and so a hero with no energy is not sent to
    // sleep.
    return getEnergy() <= 0 && !inHeroActCD(_HERO_TASK_RESTING);
}

bool _character::inHeroActCD(HeroTaskState activity) const {
    const auto row = GetHeroAct(activity);
    // A missing row counts as cooling down, so the activity cannot start. With a cdTime of 240, a
    // duration of 60 and a last time of 5000, the cooldown holds through 5300 plus BUFF_TIME.
    return !row || lastTimeOf(duty, activity) >= GetFixedClientTime() - (row->cdTime + row->duration + BUFF_TIME);
}

void _character::goToHeroCharge(_task* task) {
    if (!task || !canChooseForExplore() || isSleeping()) return;
    // Energy is checked before the pauses below, so a tired hero goes on playing or training.
    if (!hasEnergyToDoThisTask(task)) {
        showSay("notEnoughEnergy");
    } else if (isPlaying()) {
        // Asks the server for the pause and stops there; the hero does not set out in this call.
        sendServerHeroPauseTask(_HERO_TASK_PLAYING);
    } else if (isTraining()) {
        sendServerHeroPauseTask(_HERO_TASK_TRAINING);
    } else {
        clearActAndMind();
        setNoneTask();
        goToWatchTask();
    }
}

}  // namespace tess
