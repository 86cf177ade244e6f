#pragma once

#include <functional>
#include <string>

// What acts lay over the screen and on the ground. Each calls back when its act is done, which may be at once.
namespace tess {

class Node;
class _storyAct;

// The part of Panel_System that is a story's.
Node& storyPanel();

// The content "start" raises these, and "end" takes them away. Any other is words for the dark screen.
void showDarkLayer(const _storyAct& act, std::function<void()> onDone);
void showWhiteScreen(const _storyAct& act, std::function<void()> onDone);
void showRecallMask(const _storyAct& act);
// An item in the middle of the screen.
void showMindGain(const _storyAct& act, std::function<void()> onDone);
void showBloodLayer(const _storyAct& act, std::function<void()> onDone);
void clearStoryOverlays();

// An icon is named by its kind and its id, by which later acts find it.
constexpr std::string_view kItemIcon = "res", kEquipmentIcon = "eqp", kAnimationIcon = "ani";
std::string iconName(std::string_view kind, const _storyAct& act);
void addResInLayer(const _storyAct& act, Node& layer, std::function<void()> onDone, std::string_view kind);
void rmResInLayer(const _storyAct& act, Node& layer, std::function<void()> onDone, std::string_view kind);
void mvResInLayer(const _storyAct& act, Node& layer, std::function<void()> onDone, std::string_view kind);
void clearStoryIcons(Node& layer);

}  // namespace tess
