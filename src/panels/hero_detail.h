#pragma once

#include <functional>
#include <string>

// The parts of the hero house that are drawn from the hero alone.
namespace tess {

class _character;
class Node;

// Fills `Panel_data`, `Panel_skill` and `Image_Etype`. The skill in `selectedSlot`, counted from 1, is described, and
// `Button_Upgrade` posts EVENT_UP_SKILL for it. `onSelect` hears of each slot that the player then chooses.
void setHeroHouseDetailInfoNew(const _character& hero, Node& content, int selectedSlot,
                               std::function<void(int slot)> onSelect);

// Shows the three primaries in the panel's `Panel_up_attribute`, as yet without their increases.
void setHeroHouseLevelUpDetail(const _character& hero, Node& panel);
// Writes the increase of "str", "agi" or "int" there, and lets it pulse.
void showIncrease(Node& panel, const char* attribute, const std::string& amount);

}  // namespace tess
