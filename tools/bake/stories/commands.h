#pragma once

#include <string_view>

#include "data/constants/minds.h"

namespace tess::bake {

// One way of writing an act. In a pattern, capitals stand for something to fill in, and ":" for the words that follow.
struct Command {
    std::string_view pattern;
    MindType act;
    // "$" stands for what was filled in, joined by "|"; figures and points have columns of their own.
    std::string_view content = "$";
    // Unless the line says otherwise.
    double seconds = 0;
    // Speech that goes into a bubble or the narrator's box, not into the panel.
    bool pops = false;
};

inline constexpr Command kCommands[] = {
    {"narrator :", _MIND_SAY},
    {"aside :", _MIND_SAY, "$", 0, true},
    {"WHO :", _MIND_SAY},
    {"WHO says :", _MIND_SAY, "$", 0, true},
    {"WHO thinks :", _MIND_THINK},
    {"choose WHO :", _MIND_STORY_CHOOSE},

    {"WHO enters FROM", _MIND_CREATE_CHARACTER},
    {"WHO runs TO", _MIND_RUN},
    {"WHO stops", _MIND_STOP},
    {"WHO turns", _MIND_FACETO},
    {"WHO faces TARGET", _MIND_FACETO},
    {"WHO poses NAME", _MIND_ACT},
    {"WHO keeps NAME", _MIND_ACT_REPEAT},
    {"WHO keeps NAME TO", _MIND_ACT_REPEAT},
    {"WHO attacks TARGET", _MIND_ATTACK, "", 1},
    {"WHO heals TARGET", _MIND_HEAL, "", 1},
    {"WHO has PERCENT", _MIND_SETHP},
    {"WHO gets STATE", _MIND_ADD_STATE},
    {"WHO sparkles EFFECT", _MIND_CREATE_ANIMATION, "$", 1},
    {"WHO hides", _MIND_HIDE, "", 0.5},
    {"WHO shows", _MIND_SHOW},
    {"WHO leaves", _MIND_DEAD},

    {"pause SECONDS", _MIND_STOP, ""},
    {"clear", _MIND_FALLBACK},
    {"task", _MIND_FALLBACK},
    {"shake", _MIND_ACT, "shake"},
    {"blood", _MIND_SCREEN_HIT, "", 0.6},
    {"dark SWITCH", _MIND_SCREEN_DARK},
    {"dark :", _MIND_SCREEN_DARK, "$", 5},
    {"card :", _MIND_SCREEN_DARK, "title|$", 4},
    {"white SWITCH", _MIND_SCREEN_WHITE},
    {"recall SWITCH", _MIND_SCREEN_RECALL},
    {"music MUSIC", _MIND_BGM_START},
    {"music", _MIND_BGM_END},
    {"gain SWITCH ITEM", _MIND_GAIN},

    {"item ITEM at FROM", _MIND_ADD_RESOURCES},
    {"item ITEM to TO", _MIND_MOVE_RESOURCES, "$", 1},
    {"item ITEM goes", _MIND_DELETE_RESOURCES},
    {"equipment PIECE at FROM", _MIND_ADD_EQUIPMENT},
    {"equipment PIECE to TO", _MIND_MOVE_EQUIPMENT, "$", 1},
    {"equipment PIECE goes", _MIND_DELETE_EQUIPMENT},
    {"effect EFFECT at FROM", _MIND_ANIMATION},
    {"effect EFFECT once FROM", _MIND_CREATE_ANIMATION, "$", 1},
    {"effect EFFECT to TO", _MIND_MOVE_ANIMATION, "$", 1},
    {"effect EFFECT goes", _MIND_DELETE_ANIMATION},

    {"scroll start", _MIND_START_SCENE_MOVE},
    {"scroll end", _MIND_STOP_SCENE_MOVE},
    {"camera X", _MIND_BATTLE_SCENE_MOVE},
    {"pan X SPEED", _MIND_STORY_SCENE_MOVE},
};

}  // namespace tess::bake
