#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"

// A monster's head in a list, and the tips that tell what it is and does.
namespace tess {

class _character;
class Widget;

// Fills the `Panel` of RES.MonsterHead and gives it back; null for a figure without a head picture.
Widget* setMonsterHeadPanel(const _character& monster, Widget& panel, std::function<void()> onTap = {});
// The same, for a head that opens the monster's tips when tapped. The panel keeps the figure alive.
Widget* setMonsterHeadPanelWithTips(const _character& monster, Widget& panel);

// Fills Node_MonsterTips of the overlay and moves it to a point of the screen, as far as it fits there.
void setMonsterTips(const _character& monster, std::optional<Vec2> position = {});

}  // namespace tess
