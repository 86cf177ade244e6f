/*
 * Fills two views of a user's equipment: the pieces that one hero carries, by location, and the
 * spare ones in a scrolling grid. Each call empties the slots and the grid and makes new cells, so
 * nothing put there earlier survives it. The spare pieces are filtered, then sorted, then laid out
 * row by row from the top left.
 */
#include "panels/equipment_grid.h"

#include "core/events.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/ui/scroll_view.h"
#include "model/player/equipment.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "panels/item_cells.h"

namespace tess {
namespace {

constexpr int kLocations = 6;
constexpr double kSelectionMarkScale = 1.2;

void showSlots(const _user::Pieces& carried, Node& slotHolder) {
    for (int location = 0; location < kLocations; ++location) {
        Node* slot = slotHolder.find(fmt::format("Image_Location_{}", location));
        // A layout may lack some of the locations.
        if (!slot) continue;
        slot->removeAllChildren();
        Widget& cell = slot->addChild(createItemCell());
        cell.fixSize(slot->size());
        cell.setAnchor({0.5, 0.5});
        cell.setPosition(slot->size().centre());
        // A location without a piece keeps its cell, but hidden.
        cell.setVisible(false);
        if (const auto piece = firstThat(carried, has(&_equipment::getLocation, location))) setUI(piece, cell);
    }
}

// Puts the highest first. Equal pieces keep the order they came in, and any other key, such as the
// empty default, leaves the list unsorted.
void sortBy(std::string_view key, _user::Pieces& pieces) {
    if (key == "lv") std::ranges::stable_sort(pieces, std::greater{}, &_equipment::getUseLv);
    if (key == "quality") std::ranges::stable_sort(pieces, std::greater{}, &_equipment::getQuality);
}

Ref<Widget> createGridCell(const Ref<_equipment>& piece) {
    const auto cell = createItemCell(UI.HeroHouseItemBgRect);
    cell->setAnchor({0, 1});
    // The mark is drawn so much smaller than its scale widens it that it lies on the cell's own edge, where the grid
    // cuts nothing off, even in its first row and column.
    Node& mark = cell->at("Image_Select");
    mark.setSize(cell->size() * (1 / kSelectionMarkScale));
    mark.setScale(kSelectionMarkScale);
    // The piece is held by Ref but the cell by plain reference, because the cell owns this handler
    // and a Ref to itself would keep it alive.
    const auto select = [piece, &cell = *cell] {
        PlayEffect("button");
        // Set before the event goes out, so that whoever handles it finds the tapped cell on the
        // piece.
        piece->setOperatingNode(cell);
        SendEventDispatcher(EVENT_HEROHOUSE_SELECT_EQUIPMENT, piece->getId());
    };
    setUI(piece, *cell, {.onTap = select});
    return cell;
}

void showGrid(const _user::Pieces& pieces, ScrollView& grid) {
    const double space = UI.HeroHouseItemBgSpace, step = UI.HeroHouseItemBgRect + space;
    const int count = static_cast<int>(pieces.size());
    // The last column needs no space after it, hence the one added to the width: cells of 100 with
    // a space of 10 fit four times into 430, as 440 / 110. At least one column is kept, as the
    // count is divided by it below.
    const int columns = std::max(1, floorToInt((grid.width() + space) / step));
    // The whole-number division rounds the rows up: 9 pieces in 4 columns give 12 / 4 = 3.
    const double contentHeight = space + (count + columns - 1) / columns * step;

    grid.removeAllChildren();
    grid.setScrollBar(false);
    grid.setTouchEnabled(contentHeight > grid.height());
    grid.setInnerSize({grid.width(), contentHeight});
    const double top = grid.innerSize().height;
    // Heights count upwards, so rows go down from the top: in 4 columns, index 5 lands in column 1
    // of row 1, one step below the top.
    for (int i = 0; i < count; ++i)
        grid.addChild(createGridCell(pieces[i])).setPosition(i % columns * step, top - i / columns * step);
}

}  // namespace

void showUserEquipments(const _user& user, Node& listHolder, Node& slotHolder, int playerHeroId,
                        std::string_view sortKey, std::optional<int> jobType) {
    showSlots(user.getHeroEquipments(playerHeroId), slotHolder);
    _user::Pieces spare = allThat(user.getEquipments(), [&](const _equipment& piece) {
        return !piece.hasEquiped() && (!jobType || piece.isMatchJob(*jobType));
    });
    sortBy(sortKey, spare);
    showGrid(spare, listHolder.at<ScrollView>("ScrollView_Equipments"));
}

}  // namespace tess
