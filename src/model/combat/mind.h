#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/owner.h"
#include "data/constants/minds.h"

namespace tess {

class _character;

// What minds and acts have in common: whom and where they aim at, and how much they matter.
struct Aim {
    Weak<_character> target;
    std::optional<Vec2> fromPoint, toPoint;
    double priority = PRIORITY_LITTLE;  // the higher wins
    std::optional<RunType> actType;     // none walks like ACT_RUNTYPE_NORMAL
};

// The arithmetic of that priority.
struct Urge : Aim {
    // The result lies within MIN_MIND_PRIORITY and MAX_MIND_PRIORITY, even if the old value did not.
    void increasePriority(double amount) { priority = std::min<double>(priority + amount, MAX_MIND_PRIORITY); }
    void decreasePriority(double amount) { priority = std::max<double>(priority - amount, MIN_MIND_PRIORITY); }
    double getPriority() const { return priority; }
    bool isMinPriority() const { return priority <= MIN_MIND_PRIORITY; }
    bool isLitePriority() const { return priority <= PRIORITY_NORMAL; }
    // Such a one is never given up, and heals even the unhurt.
    bool isMaxPriority() const { return priority >= PRIORITY_GREET; }
};

// An intention. It outlives the acts made of it, so one attack mind strikes again and again.
struct Mind : Urge {
    MindType mindType = _MIND_RUN;
    int tryDoTimeNumber = 0;

    bool isRunMind() const { return mindType == _MIND_RUN; }
    bool isAttackMind() const { return mindType == _MIND_ATTACK; }
    bool isOn(MindType kind, const _character* figure) const { return mindType == kind && figure && target == figure; }
    // False while the figure to attack cannot be attacked.
    bool canDo() const;
    void tryToDoOnce() { ++tryDoTimeNumber; }
    bool canTryMind() const { return tryDoTimeNumber < MIND_TRY_MAX_TIME_NUMBER; }
    bool canRemove() const { return !isMaxPriority(); }
};

// One thing that a figure is doing or has queued.
struct Act : Urge {
    ActKind id = ACT_WAIT;
    double startTime = 0, costTime = 0;  // seconds, on the server's clock

    bool isRunAct() const { return id == ACT_RUN; }
    bool isNormalRunAct() const { return actType != ACT_RUNTYPE_CROSS; }
    bool isOverTime() const;
    // Becomes that other act, unless it matters more. It keeps its target.
    void Cover(ActKind kind, const Aim& aim);
};

inline Mind createMind(MindType kind, const Aim& aim) {
    return {{aim}, kind};
}
Ref<Act> createAct(ActKind kind, const Aim& aim, double costTime);

}  // namespace tess
