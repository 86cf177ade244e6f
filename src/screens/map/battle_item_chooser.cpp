/*
 * Shows the items that can go into battle in rows of four, with the selected one in detail.
 * `select` keeps the highlight, the detail and `newItem_` in step, whether it's called while the
 * list is built or by a tap. Nothing reaches the user's data until the change button is pressed.
 */
#include "screens/map/battle_item_chooser.h"

#include "core/node_tree.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "panels/item_cells.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kCellsInRow = 4;

class BattleItemChooser : public Node {
public:
    BattleItemChooser(const _user::Stacks& candidates, const Ref<_resource>& oldItem, std::function<void()> onChanged,
                      bool suggests) {
        setName("BattleItemChooser");
        fillScreen();
        addChild(GetNodeTree(RES.ChooseItemLayer));
        onClickClose(*this, "Panel_Mask");
        onClickClose(*this, "Panel_Second_Item");
        onClick(*this, "Button_Change", [this, oldItem, onChanged = std::move(onChanged)] {
            // With nothing selected the button does nothing and the chooser stays open. Otherwise
            // the swap is stored before `onChanged` runs, so the callback finds the new items.
            if (!newItem_) return;
            User->setBattleItems(oldItem, newItem_);
            onChanged();
            removeFromParent();
        });

        ListView& list = at<ListView>("ListView_Main");
        const double side = list.width() / kCellsInRow;
        Node* row = nullptr;
        int column = 0;
        for (const auto& item : candidates) {
            if (column == 0) {
                row = &list.pushItem(make<Node>());
                row->setSize({list.width(), side});
            }
            Widget& cell = addCell(*row, item, {column * side, 0, side, side});
            // A suggestion takes the first item, since `newItem_` is then still null. If the old
            // item comes later in the list, it's selected in turn and replaces the suggestion.
            if ((suggests && !newItem_) || (oldItem && item->getId() == oldItem->getId())) select(item, cell);
            column = (column + 1) % kCellsInRow;
        }
    }

private:
    Widget& addCell(Node& row, const Ref<_resource>& item, Rect room) {
        // The margin is taken from both sides: room of 120 gives a cell of 96.
        constexpr double kMargin = 12;
        Widget& cell = row.addChild(createItemCell(room.width - 2 * kMargin));
        cell.setPosition(room.x + kMargin, kMargin);
        return setUI(item, cell, {.onTap = [this, item, &cell] { select(item, cell); }});
    }

    void select(const Ref<_resource>& item, Node& cell) {
        // Unmarked before the new one is marked, so tapping the selected cell again leaves it
        // marked.
        if (selectedCell_) selectedCell_->at("Image_Select").setVisible(false);
        cell.at("Image_Select").setVisible(true);
        selectedCell_ = &cell;
        newItem_ = item;

        Node& frame = at("Panel_Item");
        frame.removeAllChildren();
        // A picture only, so it takes no touches.
        setUI(item, frame.addChild(createItemCell(frame.width())), {.count = 1}).setTouchEnabled(false);
        at<Text>("Image_Detail/Text_Name").setText(item->getName());
        at<Text>("Image_Detail/Text_Name").setTextColour(qualityColour(item->getQuality()));
        at<Text>("Image_Uses/Text_Num").setText(std::to_string(item->getCanUseNum()));
        at<Text>("ListView_Detail/Text_Des").setText(item->getDes());
    }

    Ref<_resource> newItem_;
    Node* selectedCell_ = nullptr;
};

}  // namespace

Ref<Node> createBattleItemChooser(const Ref<_resource>& oldItem, std::function<void()> onChanged, bool suggests) {
    const auto candidates = User->getResources(
        [&](const _resource& item) {
            // The old item is admitted without the other checks, so that it can be listed and
            // preselected.
            return (oldItem && item.getId() == oldItem->getId()) || (!InSelectItem(item) && item.canUseForSkill());
        },
        true);
    return candidates.empty() ? nullptr : make<BattleItemChooser>(candidates, oldItem, std::move(onChanged), suggests);
}

}  // namespace tess
