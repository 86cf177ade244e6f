#pragma once

#include "data/constants/family.h"

namespace tess {

TESS_FAMILY(StoryType, _STORY_TYPE_NORMAL = 1, _STORY_TYPE_HERO, _STORY_TYPE_AREA);
TESS_FAMILY(StoryState, STORY_STATE_NOT_START = 1, STORY_STATE_PLAYING, STORY_STATE_END);
TESS_FAMILY(StoryActState, _STORYACT_STATE_UNSTART = 1, _STORYACT_STATE_PLAYING, _STORYACT_STATE_PLAYED);

// What a figure met in battle does after the player's choice.
TESS_FAMILY(MeetingAnswer,
    _Answer_Help = 1,  // joins the player's team
    _Answer_Leave,     // walks away as a passer-by
    _Answer_Attack);  // turns hostile

TESS_CONSTANTS(FixedText, CAPTURESCREENNAME = "story_capture.png");

}  // namespace tess
