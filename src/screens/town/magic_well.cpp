/*
 * Shows waiting gifts on the town's fountain, collects them, and opens the well's popup when there
 * are none. setFreeReward stores the gifts and makes an icon for each; a tap leads to
 * takeFreeReward, which either sends the collection or asks for the well's state. After a
 * successful collection the icons float off and the rewards are listed. Both layers are built on
 * first use, held weakly and reused.
 */
#include "screens/town/magic_well.h"

#include "base/random.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"
#include "screens/town/well_popup.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr auto kGiftName = "WellGift";
constexpr int kGiftZ = 200, kPopupZ = 1000;
constexpr size_t kCellsInFirstRow = 5;

}  // namespace

// Null if the road has no fountain.
Node* MagicWell::fountain() const {
    return town_.scenery->road().child("fountain");
}

// --- Gifts ---

void MagicWell::setFreeReward(ItemCounts rewards) {
    freeReward_ = std::move(rewards);
    int index = 0;
    // The index counts from 1 and becomes the icon's tag, so it must follow the gift's position in
    // the list.
    for (const ItemCount reward : freeReward_) showGetFreeReward(++index, reward);
}

void MagicWell::showGetFreeReward(int index, ItemCount reward) {
    Node* well = fountain();
    // A gift with resource id 0 gets no icon but still takes up an index and stays in the list.
    if (!well || reward.resourceId == 0) return;
    if (town_.isVisible() && GameState == GAME_STATE_MAIN) PlayEffect("get_box");
    // This index already has an icon, so with three shown and five waiting only 4 and 5 are added.
    if (well->childByTag(index)) return;

    Node& gift = well->addChild(GetNodeTree("WorldMap/MapResourceNode.csb"), kGiftZ, index);
    gift.setName(kGiftName);
    gift.setCascadeOpacity(true);
    gift.at<Text>("Text_ResourceNum").setText(std::to_string(reward.num));
    // An unknown resource keeps the picture of the layout.
    if (findRow<ResourceRow>(reward.resourceId))
        gift.at<Image>("Image_Icon").setPicture(createResource(reward.resourceId)->getIcon());
    gift.setPosition(well->width() / 2, 0);
    // Scattered so that icons don't pile up: on a well 400 wide, a roll of 5 lands at x = 200.
    const Vec2 landing{well->width() * dice().between(3, 8) / 10, 50.0 + dice().between(1, 200)};
    // The delay makes the gifts leap one after another, the third after 0.6 seconds.
    gift.run({act::delay(index / 5.0), act::jumpTo(2, landing, 150, 1)});
}

void MagicWell::takeFreeReward() {
    // While a collection is under way further taps do nothing, so the same gifts aren't requested
    // twice.
    if (!fountain() || collecting_) return;
    if (!freeReward_.empty()) return collect();
    const auto onReply = [this](const Reply& reply) {
        // Not if the player has gone out to the map meanwhile.
        if (reply.succeeded() && town_.isVisible()) showOrCreateFountainInfo(reply.data());
    };
    SendServerMsg({"MagicWater", "getMagicWaterInfo"}, guard(onReply), Blocking());
}

void MagicWell::collect() {
    collecting_ = true;
    PlayEffect("SE_GET_RUNE");
    SendServerMsg({"MagicWater", "takeMagicWaterReward", {{"count", static_cast<int>(freeReward_.size())}}},
                  [rewards = freeReward_, user = User, well = weak(this)](const Reply& reply) {
                      if (reply.succeeded()) user->addResource(rewards);
                      if (well && user == User) well->serverRecieveGetRewards(reply, rewards);
                  });
}

void MagicWell::serverRecieveGetRewards(const Reply& reply, const ItemCounts& rewards) {
    // The flag and the list are reset before success is checked, so a failed request doesn't block
    // later taps.
    collecting_ = false;
    freeReward_.clear();
    if (!reply.succeeded()) return;
    PlayEffect("get_box");
    liftIconsOff();
    const int wait = reply.data()["rewardTime"].integer();
    // Passed on only if the popup has been built and there is time left to wait.
    if (fountainInfoLayer_ && wait > 0) fountainInfoLayer_->setRewardTime(wait);
    showCollected(rewards);
}

void MagicWell::liftIconsOff() {
    Node& overlay = Panel_System->at("Panel_Pop");
    // The pin holds the gift while it changes parents. Each pass takes one gift out of the
    // fountain, so the search ends when none are left.
    while (const auto gift = pin(fountain()->child(kGiftName))) {
        // An unfinished jump would otherwise go on moving the icon, in the fountain's coordinates.
        gift->stopAllActions();
        gift->setPosition(overlay.toLocal(fountain()->toWorld(gift->position())));
        overlay.addChild(gift, kPopupZ);
        gift->run({act::moveBy(0.8, {0, 80}), act::parallel({act::moveBy(0.2, {0, 20}), act::fadeOut(0.2)}),
                   act::removeSelf()});
    }
}

void MagicWell::showCollected(const ItemCounts& rewards) {
    if (!fountainRewardLayer_) {
        Node& layer = town_.root.addChild(GetNodeTree(RES.FountainRewardLayer), kPopupZ);
        onClick(layer, "Panel_Mask", [&layer] { layer.setVisible(false); });
        fountainRewardLayer_ = &layer;
    }
    auto &first = fountainRewardLayer_->at<ListView>("ListView_Rewards1"),
         &second = fountainRewardLayer_->at<ListView>("ListView_Rewards2");
    first.removeAllItems();
    second.removeAllItems();
    // Seven rewards fill the first row with five and the second with two.
    for (size_t i = 0; i < rewards.size(); ++i)
        (i < kCellsInFirstRow ? first : second).pushItem(createResourceById(rewards[i].resourceId, rewards[i].num));
    fountainRewardLayer_->setVisible(true);
}

// --- The popup ---

void MagicWell::showOrCreateFountainInfo(const Value& data) {
    if (!fountainInfoLayer_) fountainInfoLayer_ = &town_.root.addChild(make<WellPopup>(), kPopupZ);
    fountainInfoLayer_->show(fromValue<WellState>(data), data["delTime"].integer());
}

void MagicWell::exit() {
    // The popup itself is neither hidden nor removed.
    if (fountainInfoLayer_) fountainInfoLayer_->stopCountdown();
}

}  // namespace tess
