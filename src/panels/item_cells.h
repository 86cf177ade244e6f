#pragma once

#include <functional>
#include <optional>

#include "base/colour.h"
#include "engine/ui/widget.h"

// How a stack or a piece of equipment shows in bags, shops, choosers and rewards.
namespace tess {

class Item;
struct EquipmentRecord;

struct CellOptions {
    // Shown in place of the stack's own. A piece in an item cell shows none.
    std::optional<int> count = {};
    // Replaces the usual answer to a tap, which is to show the item's tips.
    std::function<void()> onTap = {};
    // A tap first makes it the player's selected item.
    bool selectable = false;
    // Travels with the tips event.
    bool tipsFlag = false;
    // For a prop cell: shows no more than may go into one battle.
    bool capToBattle = false;
};

// Empty square cells, anchored at their bottom left, whose parts follow their size. A prop cell is the plainer one.
Ref<Widget> createItemCell(std::optional<double> side = {});
Ref<Widget> createPropCell(std::optional<double> side = {});
// Item cells that are already filled.
Ref<Widget> createResourceById(int resourceId, int count = 0);
Ref<Widget> createEquipById(const EquipmentRecord& record);

// Fills an item cell and tags it with the item's id: setUI(stack, *cell, {.selectable = true}). A count shows from 2
// up.
Widget& setUI(const Ref<Item>& item, Widget& cell, CellOptions options = {});
// The same without ground and frame.
Widget& setPureUI(const Ref<Item>& item, Widget& cell, CellOptions options = {});
// Fills a prop cell. A count shows whenever one is given.
Widget& setUIForProp(const Ref<Item>& item, Widget& cell, CellOptions options = {});
// Shows the icon in the node's `Image_Icon`.
void setProductNodeUI(const Item& item, Node& node);
// Fills the item cell "Panel" of one side of a black-market offer, which shows the count itself.
void setShopItemUI(const Ref<Item>& item, Node& node);

// Writes on the badge of either kind of cell, such as "3/5", and widens it to fit.
void showCellBadge(Node& cell, std::string_view text);
// The colour of an item's name.
Colour qualityColour(int quality);

}  // namespace tess
