#pragma once

#include "base/owner.h"

namespace tess {

// A buff or debuff on a figure.
class State : public Owner {
public:
    bool stateCanMove() const;
    // One tick of 0.02 s.
    void goNextRound();
    void pause();
    void resume();
};

}  // namespace tess
