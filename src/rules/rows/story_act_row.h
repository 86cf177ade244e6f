#pragma once

#include "data/constants/figures.h"
#include "data/constants/minds.h"
#include "data/fields.h"

namespace tess {

// One act of a story.
struct StoryActRow {
    int storyId = 0, storyActIndex = 0;
    // The act that must have been played first; 0 for none.
    int preActIndex = 0;
    MindType act{};
    // Its parameters, joined by "|", or its words.
    std::string content;

    // Who acts, and on whom. An index of 0 is nobody.
    TeamType teamId{}, targetTeamId{};
    int teamIndex = 0, targetTeamIndex = 0;
    std::string cname;
    int heroId = 0, soldierId = 0;
    Facing faceTo = _FACETO_RIGHT;
    std::optional<double> fromx, fromy, tox, toy;

    // Seconds.
    std::optional<double> duration;
    bool isMain = false, needConfirm = false;
    int isPop = 0, openTaskPanel = 0;

    TESS_FIELDS(storyId, storyActIndex, preActIndex, act, content, teamId, targetTeamId, teamIndex, targetTeamIndex,
                cname, heroId, soldierId, faceTo, fromx, fromy, tox, toy, duration, isMain, needConfirm, isPop,
                openTaskPanel)
};

// In file order.
std::vector<StoryActRow> actsOfStory(int storyId);

// One answer of a choice, and the affection that it wins.
struct StoryAnswer {
    std::string label;
    double value = 0;
};
std::vector<StoryAnswer> answersOf(const StoryActRow& choice);

}  // namespace tess
