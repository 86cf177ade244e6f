#pragma once

// What each command of a story does, and when it is done.
namespace tess {

class StoryStageLayer;
class _storyAct;

// Starts an act of the stage's story. After false, an act that has not marked itself played is offered again.
bool PlayStoryAct(int index, StoryStageLayer& stage);
bool CheckStoryActIsFinish(const StoryStageLayer& stage, const _storyAct& act);

// Opens the task panel of NowStoryHeroNode, if there is one.
void showStoryTaskPanel();

}  // namespace tess
