#pragma once

#include "base/geometry.h"
#include "base/owner.h"
#include "data/constants/minds.h"

namespace tess {

class _character;

// One thing that a figure is doing.
struct Act {
    Weak<_character> target;
    std::optional<Vec2> toPoint;
    std::optional<RunType> actType;

    bool isNormalRunAct() const { return actType != ACT_RUNTYPE_CROSS; }
};

// What a figure means to do and is doing.
class Brain {
public:
    explicit Brain(_character&) {}

    Ref<Act> cur_act;
};

}  // namespace tess
