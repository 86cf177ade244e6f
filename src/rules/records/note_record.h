#pragma once

#include "data/fields.h"

namespace tess {

// How things stand with a note of a hero's notebook that begins closed.
struct NoteRecord {
    int heroId = 0, heroNoteAttr = 0;
    // 1 once its condition is met.
    int isLock = 0;
    // When the player opened it.
    double lockTime = 0;
    double progress = 0;
    TESS_FIELDS(heroId, heroNoteAttr, isLock, lockTime, progress)

    bool isOpen() const { return isLock == 1 && lockTime > 0; }
    bool isReady() const { return isLock == 1 && lockTime <= 0; }
};

}  // namespace tess
