#pragma once

#include <functional>

#include "base/owner.h"

// The words of a story: the chat panel with its portraits, the narrator's box, and choices.
namespace tess {

class StoryStageLayer;
class _character;
class _storyAct;

// Shows a say act in the chat panel, and finishes it when it has been read. Without a speaker it is the narrator's.
void speakInChat(StoryStageLayer& stage, _storyAct& act, const Ref<_character>& speaker);
// Hides the panel and forgets its portraits.
void UnShowCharSayLayer();

// The same in the narrator's box.
void ShowAside(StoryStageLayer& stage, _storyAct& act);
void UnShowAside();
// How long a bubble or the narrator's box stays.
double holdTimeOf(const _storyAct& act);

// Offers the answers, and tells what the chosen one has won. They do nothing if the player lacks the act's hero.
void showChooseLayer(_storyAct& act, std::function<void()> onDone);

}  // namespace tess
