/*
 * Fills the crucible's slots with the player's goods, has the server melt them, and shows what
 * came out. Goods enter through setNowChociceItemList, which refuses more of a thing than the
 * player has. melt needs all slots full; it then speeds up the decorations, waits, and sends a
 * copy of the goods. The reply changes the user's stock first, and after that the panel, which
 * lets go of the house's sending flag, shows the yield and empties the slots that the stock no
 * longer covers.
 */
#include "screens/buildings/melting_panel.h"

#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_choosers.h"
#include "screens/buildings/alchimie_layer.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The decorations turn 100 times as fast from the tap until the reply, and the request leaves one
// second after the tap.
constexpr double kMeltingSpeed = 100, kMeltingSeconds = 1;
// From the start of one yield's showing to that of the next.
constexpr double kYieldSeconds = 2.5;
// The smelter's scale is this over the visible width.
constexpr double kMeltingPortrait = 1450;

// Slots count from 0 but the widgets' names from 1: slot 0 of "Button_add" is "Button_add1".
std::string numbered(const char* name, int slot) {
    return name + std::to_string(slot + 1);
}

// Exactly one of the two ids is filled in, and heldOf depends on that to tell items from
// equipment.
MeltGoods goodsOf(const Item& item) {
    if (item.getIsEquip()) return {.type = _RDATA_TYPE_EQUIP, .playerEquipmentId = item.getId()};
    return {.type = _RDATA_TYPE_ITEM, .resourceId = item.getId()};
}

// Units of an item, or whether the piece is still there.
int heldOf(const MeltGoods& goods) {
    // A piece of equipment counts as 1 or 0, so it can lie in one slot at most.
    return goods.resourceId ? User->getResourceNum(*goods.resourceId)
                            : User->getEquipmentById(*goods.playerEquipmentId) != nullptr;
}

// One unit goes for each slot, so an item that lay in three slots is decreased three times.
void applyMelting(_user& user, const std::vector<MeltGoods>& melted, const ItemCounts& yield) {
    user.addResource(yield);
    for (const MeltGoods& goods : melted)
        goods.resourceId ? user.decreaseResource(*goods.resourceId, 1) : user.deleteEquipment(*goods.playerEquipmentId);
}

}  // namespace

MeltingPanel::MeltingPanel(AlchimieLayer& house, Node& panel) : root(panel), house_(house) {
    showMeltingView();
}

void MeltingPanel::showMeltingView() {
    // A visible width of 1450 gives a scale of 1, and 725 gives 2.
    root.at("Panel_character/Image_Portrait").setScale(kMeltingPortrait / VisibleSize.width);
    root.at<Image>("Panel_fix/icon1").setPicture(createResource(kSmithTokenId)->getIcon());
    root.at<Image>("Panel_fix/icon2").setPicture(createResource(kAlchemistTokenId)->getIcon());
    for (int slot = 0; slot < kMeltingSlots; ++slot) {
        onClick(root, numbered("Button_add", slot), [this, slot] { chooseFor(slot); });
        showMeltingIcon(slot, nullptr);
    }
    onClick(root, "Button_melting", [this] { melt(); });
    // speed_ is handed over as a shared reference, so that setSpeed can change the pace later by
    // writing through it.
    AlchimieLayer::turnDecorations(root, "", speed_);
}

// --- The slots ---

void MeltingPanel::chooseFor(int slot) {
    house_.addChild(
        createChoiceGoods(User, [this, slot](const Ref<Item>& item) { setNowChociceItemList(*item, slot); }));
}

void MeltingPanel::setNowChociceItemList(const Item& item, std::optional<int> slot) {
    // The count takes in all the slots: with 2 of an item held and 2 in the slots, a third is
    // refused.
    if (!canAddMeltItem(goodsOf(item))) return ShowSystemInfo(L("Txt_all_have"));
    // Skipped when the caller names a slot, whose present goods are then replaced. Otherwise it
    // stops at the first empty one.
    for (int each = 0; each < kMeltingSlots && !slot; ++each) {
        if (!nowChociceItemList_[each]) slot = each;
    }
    // No slot was named and none is empty, so the goods are ignored without a notice.
    if (!slot) return;
    nowChociceItemList_[*slot] = goodsOf(item);
    showMeltingIcon(*slot, &item);
}

void MeltingPanel::showMeltingIcon(int slot, const Item* item) {
    auto& icon = root.at<Image>(numbered("Node_icon", slot));
    icon.setVisible(item != nullptr);
    if (item) icon.setPicture(item->getIcon());
    root.at(numbered("Image_Add", slot)).setVisible(!item);
}

bool MeltingPanel::canAddMeltItem(const MeltGoods& goods) const {
    return heldOf(goods) > getNowResNum(goods);
}

int MeltingPanel::getNowResNum(const MeltGoods& goods) const {
    // Empty slots don't count, because an empty optional never equals a filled one.
    return static_cast<int>(std::ranges::count(nowChociceItemList_, std::optional(goods)));
}

void MeltingPanel::setSpeed(double speed) {
    *speed_ = speed;
}

// From the left, so that the slots of an item stay filled as far as the player has more of it.
void MeltingPanel::dropMissingGoods() {
    for (int slot = 0; slot < kMeltingSlots; ++slot) {
        std::optional<MeltGoods>& goods = nowChociceItemList_[slot];
        // The count is taken anew for each slot. With 1 unit left and slots 0 to 2 holding it,
        // slot 0 is emptied at 3, slot 1 at 2, and slot 2 stays.
        if (!goods || heldOf(*goods) >= getNowResNum(*goods)) continue;
        goods.reset();
        showMeltingIcon(slot, nullptr);
    }
}

// --- Melting ---

void MeltingPanel::melt() {
    std::vector<MeltGoods> goods;
    for (const auto& slot : nowChociceItemList_) {
        // A single empty slot stops the melting before the flag is set, so nothing has to be
        // undone.
        if (!slot) return ShowSystemInfo(L("Txt_into_goods"));
        goods.push_back(*slot);
    }
    // Raised before the wait, so that a second tap during that second does not send again.
    if (std::exchange(house_.isSendingServer, true)) return;
    setSpeed(kMeltingSpeed);
    // The goods are captured by value, so a change to the slots during the wait does not alter
    // what is sent.
    house_.after(kMeltingSeconds, [this, goods] { sendServerMelting(goods); });
}

void MeltingPanel::sendServerMelting(const std::vector<MeltGoods>& goods) {
    // The handler keeps the user and holds the panel weakly: the goods are settled even if the
    // panel has gone, and the panel is touched only if it still exists and the user is still the
    // current one.
    SendServerMsg({"Resources", "meltingResource", {{"resData", toValue(goods)}}},
                  [goods, user = User, panel = weak(this)](const Reply& reply) {
                      const bool melted = reply.succeeded() && reply["serverTime"].present();
                      auto yield = fromValue<ItemCounts>(reply.data());
                      std::erase_if(yield, [](ItemCount items) { return !items.valid(); });
                      if (melted) {
                          applyMelting(*user, goods, yield);
                          ShowSystemInfo(L("Txt_ronglian_success"));
                      }
                      if (panel && user == User) panel->serverRecieveMelting(melted, yield);
                  });
}

void MeltingPanel::serverRecieveMelting(bool melted, const ItemCounts& yield) {
    // The flag and the pace are reset before the result is looked at, so a failed melting also
    // leaves the panel ready for another try.
    house_.isSendingServer = false;
    setSpeed(1);
    if (!melted) return;
    present(yield);
    // Works because the handler has already taken the melted goods out of the stock.
    dropMissingGoods();
}

void MeltingPanel::present(const ItemCounts& yield) {
    const auto& pattern = root.at<Image>("Image_outputIcon");
    double start = 0;
    for (const auto [resourceId, num] : yield) {
        const auto item = createResource(resourceId);
        Image& icon = pattern.parent()->addChild(pattern.cloneAs<Image>());
        icon.setName("Image_Yield");
        icon.setPicture(item->getIcon());
        icon.setOpacity(0);
        const std::string news = L("Text_get", " " + item->getName()) + " * " + std::to_string(num);
        // The steps after the first delay last 0.5 + 0.5 + 1 + 0.5 = 2.5 seconds, which is
        // kYieldSeconds, so one icon has faded as the next begins.
        icon.run({act::delay(start), act::show(), act::fadeIn(0.5), act::delay(0.5),
                  act::call([news] { ShowSystemInfo(news); }), act::delay(1), act::fadeOut(0.5), act::removeSelf()});
        start += kYieldSeconds;
    }
}

}  // namespace tess
