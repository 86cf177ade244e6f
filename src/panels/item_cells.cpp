/*
 * Fills cells with an item's icon, quality, count and lock, and decides what a tap on them does.
 * The setUI family shares small helpers that each draw one part, and ends by handing the options
 * to answerTaps. A tap may first select the item in User, then either runs the caller's own action
 * or asks for tips by sending an event. The cells are passed in and returned by reference, so the
 * caller keeps ownership.
 */
#include "panels/item_cells.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "widgets/layout_widget.h"

namespace tess {

namespace {

constexpr Colour kNoQualityColour{255, 248, 229};
constexpr double kBadgePadding = 16;

// Decides how a tap without a custom action behaves: a full cell plays a sound and notes itself on
// a piece of equipment, a small one goes straight to the tips.
enum class CellKind { Full, Small };

Ref<Widget> loadCell(std::string_view layout, std::optional<double> side) {
    const auto cell = loadLayoutWidget(layout);
    if (side) cell->fixSize({*side, *side});
    return cell;
}

void showIcon(const Item& item, Node& cell) {
    Image& icon = cell.at<Image>("Image_Icon");
    icon.setVisible(true);
    icon.setPicture(item.getIcon());
}

void showQuality(const Item& item, Node& cell) {
    // Quality is told by the ground and the frame instead: quality 3 uses image_bg_3.png and
    // image_frame_3.png.
    cell.at("Image_Quality").setVisible(false);
    cell.at<Image>("bg").setPicture(fmt::format("res/newRes/heroBag/image_bg_{}.png", item.getQuality()));
    cell.at<Image>("frame").setPicture(fmt::format("res/newRes/heroBag/image_frame_{}.png", item.getQuality()));
}

// No count hides the badge, whereas a count of 0 is shown as "0". Whether small numbers are worth
// showing is up to the caller.
void showCount(Node& cell, std::optional<int> count) {
    if (count) return showCellBadge(cell, std::to_string(*count));
    cell.at("Image_Bg_Num").setVisible(false);
    cell.at("Text_Num").setVisible(false);
}

void askForTips(const Item& item, bool tipsFlag) {
    SendEventDispatcher(item.getIsEquip() ? EVENT_SHOW_EQUIP_TIPS : EVENT_SHOW_ITEM_TIPS, item.getId(), tipsFlag);
}

void answerTaps(const Ref<Item>& item, Widget& cell, CellKind kind, CellOptions options) {
    // The handler shares ownership of the item but refers to the cell, on which it is itself
    // installed.
    cell.onTap([item, &cell, kind, options = std::move(options)] {
        if (options.selectable && User) User->setSelectItem(item, &cell);
        // A custom action ends the tap here, without sound or tips; the selection above has
        // happened already.
        if (options.onTap) return options.onTap();
        if (kind == CellKind::Full) {
            PlayEffect("button");
            // Set before the tips are asked for, so whoever handles that event can already find
            // the cell.
            if (auto* piece = dynamic_cast<_equipment*>(item.get())) piece->setOperatingNode(cell);
        }
        askForTips(*item, options.tipsFlag);
    });
}

}  // namespace

Ref<Widget> createItemCell(std::optional<double> side) {
    return loadCell(RES.Node_Item, side);
}

Ref<Widget> createPropCell(std::optional<double> side) {
    return loadCell(RES.Node_Prop, side);
}

Ref<Widget> createResourceById(int resourceId, int count) {
    const auto cell = createItemCell();
    setUI(createResource(resourceId, count), *cell);
    return cell;
}

Ref<Widget> createEquipById(const EquipmentRecord& record) {
    const auto cell = createItemCell();
    // Replaces the tag that setUI has just written, the item's id, with the equipmentId of the
    // record; the order is therefore essential.
    setUI(createEquipment(record), *cell).setTag(record.equipmentId);
    return cell;
}

Widget& setUI(const Ref<Item>& item, Widget& cell, CellOptions options) {
    cell.setTag(item->getId());
    if (item->getIsEquip()) cell.setVisible(true);
    showQuality(*item, cell);
    showIcon(*item, cell);
    // Equipment counts as 1 whatever the options say, so it gets no badge. A stack of 5 shows "5",
    // or "2" if the options give 2, and a count of 1 stays hidden.
    const int count = item->getIsEquip() ? 1 : options.count.value_or(item->getNum());
    showCount(cell, count > 1 ? std::optional(count) : std::nullopt);
    cell.at("Image_Lock").setVisible(item->getLock());
    answerTaps(item, cell, CellKind::Full, std::move(options));
    return cell;
}

Widget& setPureUI(const Ref<Item>& item, Widget& cell, CellOptions options) {
    // setUI changes the pictures of ground and frame but does not make them visible, so hiding
    // them beforehand holds.
    for (const char* dressing : {"bg", "frame", "Image_Select"}) cell.at(dressing).setVisible(false);
    return setUI(item, cell, std::move(options));
}

Widget& setUIForProp(const Ref<Item>& item, Widget& cell, CellOptions options) {
    const auto* stack = dynamic_cast<const _resource*>(item.get());
    cell.setTag(item->getId());
    showIcon(*item, cell);
    // The cap needs a given count, capToBattle and a real stack; if one is lacking, the count is
    // taken as given. Unlike setUI, this shows 0 and 1 as well.
    showCount(cell, options.count && options.capToBattle && stack ? stack->getCanUseNum(options.count) : options.count);
    answerTaps(item, cell, CellKind::Small, std::move(options));
    return cell;
}

void setProductNodeUI(const Item& item, Node& node) {
    // Equipment whose icon has no frame among the loaded pictures keeps the picture that the node
    // already has.
    if (item.getIsEquip() && !pictures().hasFrame(item.getIcon())) return node.at("Image_Icon").setVisible(true);
    showIcon(item, node);
}

void setShopItemUI(const Ref<Item>& item, Node& node) {
    Widget& cell = node.at<Widget>("Panel");
    showQuality(*item, cell);
    showIcon(*item, cell);
    showCount(cell, {});
    cell.at("Image_Lock").setVisible(false);
    // Default options: a tap asks for the tips, and does not change the player's selection.
    answerTaps(item, cell, CellKind::Small, {});
}

void showCellBadge(Node& cell, std::string_view text) {
    Text& label = cell.at<Text>("Text_Num");
    label.setVisible(true);
    // Leaves 16 free on either side, so a cell 100 wide limits the text to 68.
    label.setMaxWidth(cell.width() - 2 * kBadgePadding);
    label.setText(text);
    Node& badge = cell.at("Image_Bg_Num");
    badge.setVisible(true);
    // Measured after the text is set. The badge is never narrower than it is high: at height 30, a
    // label 10 wide gives 30 and one 40 wide gives 56.
    badge.setSize({std::max(badge.height(), label.width() + kBadgePadding), badge.height()});
}

Colour qualityColour(int quality) {
    // Quality 1 is the first entry of COLORS, and anything past the end takes the last. Values
    // below 1 are sorted out first, as a negative one would become huge when converted to size_t.
    return quality < 1 ? kNoQualityColour : COLORS[std::min<size_t>(quality, COLORS.size()) - 1];
}

}  // namespace tess
