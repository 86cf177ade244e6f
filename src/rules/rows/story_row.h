#pragma once

#include "data/constants/stories.h"
#include "data/fields.h"
#include "data/tables.h"

namespace tess {

// A story, without its acts.
struct StoryRow {
    int storyId = 0;
    StoryType storyType = _STORY_TYPE_NORMAL;
    // Part of the main line.
    bool isImportant = false;
    int chapterId = 0;
    std::optional<std::string> title;

    // Its event on the map.
    std::string storyDescription, npcName;
    int npcHeadImg = 0;
    bool autoPlay = false, needDialog = false;

    // Records for createObject; a story that has some plays on the story stage.
    std::vector<Value> bgImgs;
    std::string bgm;
    // Seconds after which it ends, come what may.
    double totalTime = 0;
    bool canJump = false, willClientRepeat = false;
    int openGateId = 0;
    // "teamType*teamIndex", joined by "|".
    std::string finishUnShowNpcs;

    TESS_ROW(StoryRow, "Storys", storyId, storyType, isImportant, chapterId, title, storyDescription, npcName,
             npcHeadImg, autoPlay, needDialog, bgImgs, bgm, totalTime, canJump, willClientRepeat, openGateId,
             finishUnShowNpcs)
};

}  // namespace tess
