#pragma once

#include "base/geometry.h"
#include "base/owner.h"

namespace tess {

class BattleLayer;
class Node;
class _character;

// The talk with a neutral figure, which holds the battle until the player's answer decides what it does.
class StrangerTalk : public Owner {
public:
    explicit StrangerTalk(BattleLayer& battle);

    // The neutral figure at a point of the field that has not been sent away, or null.
    Ref<_character> strangerAt(Vec2 point) const;
    void showNeutralNpc(const _character& stranger);
    // `mid` is the stranger's team index, and `result` an _Answer_*.
    void answer(int mid, int result);

private:
    void offerAnswers(const _character& stranger);
    void react(const Ref<_character>& stranger, int result);

    BattleLayer& battle_;
    Node& panel_;
    Ref<Node> hole_;
};

}  // namespace tess
