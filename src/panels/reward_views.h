#pragma once

#include <functional>

namespace tess {

class Node;
class _reward;

// Fills the popup of a reward on the map: `Image_Icon`, `Text_Name` and `Text_Num`.
void setUI(const _reward& reward, Node& node);
// Fills its marker, whose `Panel_Choose` takes the tap.
void setResourceNodeUI(const _reward& reward, Node& node, std::function<void()> onTap);

}  // namespace tess
