/*
 * Runs the bag: four tabs of items, a detail part for the chosen one, and buttons to use, smelt or
 * lock it. Showing the bag rebuilds the lists, which record the first item of each tab, and then
 * opens the last used tab with that item chosen. The selection lives in the player's data, shared
 * by the cells and the buttons. Using an item either raises an event or closes the bag and opens
 * the screen that takes it; a lock changes after the server agrees.
 */
#include "screens/buildings/user_bag_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events.h"
#include "core/node_tree.h"
#include "core/sound.h"
#include "data/constants/layouts.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "screens/buildings/hero_house_layer.h"
#include "screens/buildings/shop_layer.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// Tabs count from 1, so tab 2 is "Props". The names are parts of node names in the layout and must
// match it.
constexpr const char* kTabNames[] = {"Equip", "Props", "Material", "Story"};
// Only slots: a label's name says nothing of the attribute that it gets.
constexpr const char* kAttributeLabels[] = {"Text_Attack", "Text_Def",      "Text_Str",
                                            "Text_Agile",  "Text_AtkSpeed", "Text_Armor"};
constexpr Colour kPlainName{255, 248, 229};
// How far the selection mark reaches beyond a cell, which a row leaves room for.
constexpr double kMarkReach = 12;

// Builds a node name for a tab: tab 2 with "Image_{}_Normal" gives "Image_Props_Normal". The
// pattern is known just at run time, hence fmt::runtime.
std::string partOf(int tab, std::string_view pattern) {
    return fmt::format(fmt::runtime(pattern), kTabNames[tab - 1]);
}

bool isShopToken(int id) {
    return id == 711 || id == 712;
}

bool isFood(int id) {
    return 721 <= id && id <= 723;
}

// The hero house's tab that takes the item.
std::optional<int> heroHouseTabFor(int id) {
    constexpr int kOverview = 1, kLevelUp = 2, kStarUp = 3;
    if (isFood(id)) return kOverview;
    if (id == 1002 || id == 1003) return kStarUp;
    if ((1004 <= id && id <= 1006) || id == 5002) return kLevelUp;
    return std::nullopt;
}

// The shop opens at the required level itself: with 5 required, level 4 finds it closed and level
// 5 open.
bool isShopClosed() {
    constexpr int kShopkeeper = 39;
    return GetDB("TownNpcs", "teamIndex", kShopkeeper)["requireLevel"].integer() > User->getMetallurgyLevel();
}

template <class Things>
std::vector<Ref<Item>> asItems(const Things& things) {
    return {things.begin(), things.end()};
}

}  // namespace

Ref<UserBagLayer> createUserBagLayer(Node& parent) {
    return make<UserBagLayer>(parent);
}

// Builds the bag hidden under the parent and wires its buttons. The lists stay empty until show
// fills them.
UserBagLayer::UserBagLayer(Node& parent) : root_(parent.addChild(GetNodeTree(RES.UserBagLayer))) {
    root_.setName("UserBagLayer");
    root_.setVisible(false);
    onClick(root_, "Button_Close", guard([this] { unShow(); }));
    hideAllTable();
    // The assignment inside the call remembers the tab, so the bag reopens on it.
    for (int tab = 1; tab <= kTabs; ++tab)
        onClick(root_, partOf(tab, "Image_{}_Normal"), guard([this, tab] { showTableOf(selected_ = tab); }));
    onClick(root_, "Button_Use", guard([this] {
                if (const auto stack = std::dynamic_pointer_cast<_resource>(User->getSelectItem())) use(*stack);
            }));
    onClick(root_, "Node_Actions/Image_Lock", guard([this] {
                if (const auto item = User->getSelectItem()) toggleLock(item);
            }));
}

// What smelting does is left to the caller. The item is looked up at the press, not when the
// action is set; one without smelting value is ignored, and a locked one brings a notice instead.
void UserBagLayer::addClickToSmeltingBtn(std::function<void(const Ref<Item>&)> action) {
    onClick(root_, "Button_Distroy", [action = std::move(action)] {
        const auto item = User->getSelectItem();
        if (!item || item->getSmeltingValue() <= 0) return;
        item->getLock() ? ShowSystemInfo(L("Txt_NeedUnlock")) : action(item);
    });
}

void UserBagLayer::show() {
    SendEventDispatcher(EVENT_UNSHOW_WORLD_UI);
    root_.setVisible(true);
    // Has to come before showTableOf, which picks its first item from the lists built here.
    resetResourceData();
    showTableOf(selected_);
}

void UserBagLayer::unShow() {
    SendEventDispatcher(EVENT_SHOW_WORLD_UI);
    root_.setVisible(false);
}

// --- Lists ---

void UserBagLayer::resetResourceData() {
    // The selection refers to a cell, and the cells are about to be replaced.
    User->clearSelectItem();
    refreshEquip();
    refreshResouces();
}

void UserBagLayer::refreshEquip() {
    createTableViewWith(kEquipmentTab, asItems(User->getEquipments()));
}

void UserBagLayer::refreshResouces() {
    for (int tab = kEquipmentTab + 1; tab <= kTabs; ++tab) {
        // A stack belongs to the tab whose number equals its resource type. Ids up to the coin's
        // are left out of the bag.
        const auto belongs = [tab](const _resource& stack) {
            return stack.getId() > kCoinId && stack.getResourceType() == tab;
        };
        createTableViewWith(tab, asItems(User->getResources(belongs)));
    }
}

// Lays the items out in rows copied from a pattern, and notes the first item with its cell for
// showTableOf.
void UserBagLayer::createTableViewWith(int tab, const std::vector<Ref<Item>>& items) {
    const double side = UI.BagItemBgRect, space = UI.BagItemBgSpace;
    const auto& pattern = root_.at<ListView>("ListView_Item");
    // Counts the cells that fit with gaps between them. For a width of 700, a side of 100 and a
    // space of 20, it is 720 / 120 = 6. At least one column is kept, however narrow the list.
    const int columns = std::max(1, toInt((pattern.width() + space) / (side + space)));
    auto& list = root_.at<ListView>(partOf(tab, "ListView_{}"));
    list.removeAllItems();
    list.setItemMargin(0.3 * space);
    // The old cell has just been removed, and an empty list must leave no first item behind.
    firstOfTab_[tab - 1] = {};

    ListView* row = nullptr;
    for (const auto& item : items) {
        if (!row || row->itemCount() == columns) {
            row = &list.pushCopy(pattern);
            row->setItemMargin(space);
            row->setPadding({.left = kMarkReach, .right = kMarkReach});
            // Cells and gaps plus the mark's reach on both sides: in the same example 6 * 120 - 20
            // + 24 = 724 wide and 130 high.
            row->setSize({columns * (side + space) - space + 2 * kMarkReach, side + 1.5 * space});
        }
        const auto showDetail = [this, item] {
            PlayEffect("button");
            checkDetailOf(item);
        };
        Widget& cell = row->pushItem(createItemCell(side));
        setUI(item, cell, {.onTap = guard(showDetail), .selectable = true});
        if (item == items.front()) firstOfTab_[tab - 1] = {item, &cell};
    }
}

void UserBagLayer::hideAllTable() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        root_.at(partOf(tab, "ListView_{}")).setVisible(false);
        root_.at(partOf(tab, "Image_{}")).setVisible(false);
        root_.at(partOf(tab, "Image_{}_Normal")).setVisible(true);
    }
}

// Opens one tab and closes the others. The details are hidden first and return with the tab's
// first item, so an empty tab shows none.
void UserBagLayer::showTableOf(int tab) {
    hideAllTable();
    root_.at(partOf(tab, "ListView_{}")).setVisible(true);
    root_.at(partOf(tab, "Image_{}")).setVisible(true);
    root_.at(partOf(tab, "Image_{}_Normal")).setVisible(false);
    setDetailVisible(false);

    const auto& [item, cell] = firstOfTab_[tab - 1];
    if (!item) return;
    // Selects in code what a tap would select, so the buttons work on the item described.
    User->setSelectItem(item, cell.get());
    checkDetailOf(item);
}

// --- The chosen item ---

void UserBagLayer::setDetailVisible(bool visible) {
    for (const auto name : {"Image_Bg_Detail", "Node_Actions"}) root_.at(name).setVisible(visible);
}

// Fills the details for any item and sets which buttons are available. It is called again after a
// lock changes, because smelting depends on the lock.
void UserBagLayer::checkDetailOf(const Ref<Item>& item) {
    setDetailVisible(true);
    Node& detail = root_.at("Image_Bg_Detail");
    auto& name = detail.at<Text>("Text_Name");
    name.setText(item->getName());
    name.setTextColour(item->getQuality() > 0 ? qualityColour(item->getQuality()) : kPlainName);
    setUI(item, detail.at<Widget>("Panel_Item/Panel"), {.count = 0}).setTouchEnabled(false);

    // The cast tells equipment, which gets its attributes listed, from other items, which get just
    // their description.
    const auto* piece = dynamic_cast<const _equipment*>(item.get());
    detail.at("Node_Equipment").setVisible(piece != nullptr);
    detail.at("Image_Bg_Detail_Big").setVisible(!piece);
    if (piece) {
        showPropertiesOfEquip(*piece);
    } else {
        detail.at<Text>("Text_Detail").setText(item->getDes());
    }

    // A shop token stays unavailable while the shop is closed, even though the item itself can be
    // used.
    root_.at<Widget>("Button_Use").setAvailable(item->getCanUse() && !(isShopToken(item->getId()) && isShopClosed()));
    root_.at<Widget>("Button_Distroy")
        .setAvailable(item->getSmeltingValue() > 0 && !item->getLock() && !item->hasEquiped());
}

void UserBagLayer::showPropertiesOfEquip(const _equipment& piece) {
    Node& detail = root_.at("Node_Equipment");
    detail.at<Text>("Text_Job").setText(piece.getJobsName());
    detail.at<Text>("Text_Level_Num").setText(std::to_string(piece.getUseLv()));

    auto& description = detail.at<ListView>("ListView_Detail");
    description.removeAllItems();
    const auto words = make<Text>(piece.getDes(), TextStyle{.size = 26, .colour = LabelDefaultColor, .outline = 2});
    words->setAlign(HAlign::Left);
    words->setWrapWidth(description.width());
    description.pushItem(words);

    std::vector<std::string> lines;
    const auto attributes = piece.getAttr();
    // The three kinds of attributes run on in one list, base first. Each line carries its sign, so
    // 12 ends in "+12" and -3 in "-3".
    for (const AttributeList* kind : {&attributes.base, &attributes.extraAttr, &attributes.specialAttr}) {
        for (const auto& [attribute, value] : *kind)
            lines.push_back(fmt::format("{} {:+}", L("Text_Attr_" + attribute), toInt(value)));
    }
    // Makes the lines match the six labels: missing ones become empty text, which wipes what the
    // last piece left there, and lines past the sixth are dropped.
    lines.resize(std::size(kAttributeLabels));
    for (size_t i = 0; i < lines.size(); ++i) detail.at<Text>(kAttributeLabels[i]).setText(lines[i]);
}

// The order of the tests matters: a boss item is refused while a boss gate is open, and otherwise
// raises the same event as the gate items. Tokens and hero items follow.
void UserBagLayer::use(const _resource& stack) {
    const int id = stack.getId();
    if (stack.isOpenWorldBossItem() && User->hasWorldBossGate()) return ShowSystemInfo(L("Txt_OnlyOneBoss"));
    if (stack.getOpenGateId() > 0 || stack.isOpenWorldBossItem()) return SendEventDispatcher(EVENT_USE, id);
    if (isShopToken(id)) {
        if (isShopClosed()) return ShowSystemInfo(L("Txt_ShopLevelNotArrive"));
        // The bag goes first, since closing it brings the world UI back, and the shop hides that
        // again when it shows itself.
        unShow();
        worldMap()->settingPanel().addChild(createShopLayer());
    } else if (const auto tab = heroHouseTabFor(id)) {
        unShow();
        HeroHouseLayer& house = *worldMap()->town->heroHouseLayer;
        house.show();
        house.showTab(*tab);
        // Food needs one step more, as the overview tab alone does not open the feeding popup.
        if (isFood(id)) house.showAddEnergy();
    }
}

// Asks the server for the opposite of the present lock; equipment and resources have separate
// calls. Nothing changes here unless the reply succeeds and carries data.
void UserBagLayer::toggleLock(const Ref<Item>& item) {
    const bool locked = !item->getLock();
    Request request = item->getIsEquip()
                          ? Request("Equipments", "playerEquipLock", {{"playerEquipmentId", item->getId()}})
                          : Request("Resources", "playerResourcesLock", {{"resourceId", item->getId()}});
    request.set("isLock", locked ? 1 : 0);
    // The cell is taken at the press, as another item may be selected before the reply. It is held
    // weakly, because the list may be rebuilt meanwhile.
    const auto onReply = [this, item, locked, cell = weak(User->getSelectItemNode())](const Reply& reply) {
        if (reply.succeeded() && reply.data().present()) lockHandler(item, locked, cell.get());
    };
    SendServerMsg(std::move(request), guard(onReply), Blocking());
}

void UserBagLayer::lockHandler(const Ref<Item>& item, bool locked, Node* cell) {
    if (item->getIsEquip()) {
        User->updateEquipIsLock(item->getId(), locked);
    } else {
        User->updateResourceIsLock(item->getId(), locked);
    }
    ShowSystemInfo(L(locked ? "Txt_Lock" : "Txt_lock_success"));
    // Null when the cell is gone; the lock itself is already recorded above.
    if (cell) cell->at("Image_Lock").setVisible(locked);
    // The details may by now describe another item, which must not be replaced by this one.
    if (item == User->getSelectItem()) checkDetailOf(item);
}

}  // namespace tess
