#pragma once

#include <deque>
#include <vector>

#include "data/constants/figures.h"
#include "model/combat/mind.h"

namespace tess {

class Node;

// What a figure means to do and is doing. The most important mind becomes an act, and the figure carries that out.
// The everyday orders are operations of `_character`.
class Brain {
public:
    explicit Brain(_character& figure) : figure_(figure) {}

    std::vector<Mind> minds;    // oldest first, which decides ties
    std::deque<Ref<Act>> acts;  // waiting for their turn
    Ref<Act> cur_act;
    Weak<Node> teleportEffect;  // the flash that plays while the figure is between two places

    // --- Minds ---

    // False when it has that mind already, has too many, or is leaving for good.
    bool addMindIfNeed(MindType kind, const Aim& aim);
    // These are null when there is none, and last until the list changes.
    Mind* findMind(MindType kind, const _character& target);
    Mind* getMostImportantMind();
    // Makes an act of the most important mind and starts it, if the figure is free.
    bool addFirstMindToActs();
    // Drops the minds that are spent, and the first that is fulfilled or hopeless.
    void tidy();

    void clearMind(MindType kind, const _character* target);
    void clearWinMind();
    void clearFaceToMind(Vec2 point);
    void clearRunMindByPriority(double upTo);

    // --- Acts ---

    // Starts it within this call if nothing comes before it.
    void addAct(ActKind kind, const Aim& aim, double costTime);
    double getCurrentActPriority() const { return cur_act ? cur_act->getPriority() : PRIORITY_MIN; }
    // Whom the current act is about, whatever its kind; null for nobody.
    Ref<_character> currentTarget() const;
    // Empties the mind list and the queue; the current act goes on.
    void forget();

    // --- The figure's state ---

    // Sets it, unless the figure is dead or out: only a revival or a new place ends those.
    void setState(FigureState state);

private:
    void clearAllUselessMind();
    bool isFinished(const Mind& mind) const;
    bool leavesArea(Vec2 point) const;
    bool actOn(Mind& mind, ActKind kind, double costTime);

    _character& figure_;
};

}  // namespace tess
