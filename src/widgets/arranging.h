#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/geometry.h"

// Fitting and dressing the widgets of a loaded layout.
namespace tess {

class FillSprite;
class LoadingBar;
class Node;
class Text;

// Lays a node out for a size, or else for the screen.
Node& HelpDoLayout(Node& node, std::optional<Size> size = {});
// Whether the screen is so much narrower than the design that rows should hold fewer cells.
bool NeedResolution();

// Puts each widget on the first one's line, pushing it right until it clears the one before.
void SetWidgetsOneLine(const Node& first, std::initializer_list<std::reference_wrapper<Node>> following);
// Widens a label's ground by one character for each that the label has beyond `baseCount`, unless it is wide enough.
void SetImgWidthByTxt(const Text& label, Node& image, int baseCount = 1);
// Widens "Image_Bg1", and "Image_Bg2" if there is one, by as much as "Txt_GateName" is too long for them.
void GateNameBgResolution(Node& plate);
// Makes a layout's text a label: these words and, if it is outlined, the labels' dark outline. Every Text can be
// measured and taken apart into letters, so it is changed in place.
Text& CreateLabelWithText(Text& widget, std::string_view text = {});

// Empties the bar and covers it with a child "progressTimer" that act::fillFromTo can run. It fills rightward for the
// change rate (1, 0) and upward for (0, 1).
FillSprite& CreateProgressTimerForLoadingBar(LoadingBar& bar, Vec2 changeRate = {1, 0});

// Leaves only the icons of a panel's "Node_Skill1" to "Node_Skill5".
void SetPureSkillNode(Node& panel);

// What the buttons for buying premium currency call. None is on sale, so it does nothing.
inline void CreateDiamondBuyLayer(Node* /*parent*/, const std::function<void()>& /*onBought*/ = {}) {}

}  // namespace tess
