/*
 * Builds the two popups around an exploration: the offer before it and the report after it. The
 * offer takes its price and its preview of finds from the distance between town and target, and
 * posts an event when it is closed or accepted, leaving the rest to the listeners. The report
 * fills itself from one result and passes the whole list on when it is closed, so the results show
 * one after another.
 */
#include "screens/map/explore_popups.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "data/time_text.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "panels/item_cells.h"
#include "rules/distances.h"
#include "rules/rows/event_row.h"
#include "rules/travel.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kPreviewCellScale = 0.8, kPortraitScale = 0.8;
// Shown as the total time when a result carries none.
constexpr double kUnknownJourneySeconds = 100;

// A refusal leaves the popup open. The popup goes before the event is sent, so listeners find the
// offer already closed, and nothing here touches it after the removal, which may destroy it.
void acceptOffer(Node& popup, int price) {
    if (!User->isEnoughGold(price)) return;
    if (!User->canExplore()) return ShowSystemInfo(L("Text_Info_Explore_Limit", User->getMaxExploreTaskNumber()));
    popup.removeFromParent();
    SendEventDispatcher(EVENT_EXPLORE_READY);
}

void showExplorer(Node& popup, int playerHeroId) {
    const auto hero = User->getHeroById(playerHeroId);
    popup.at<Text>("Text_name").setText(hero ? hero->getName() : "");
    if (!hero) return;
    Node& portrait = popup.at("Node_Hero");
    portrait.setScale(kPortraitScale);
    portrait.setPosition(0, 0.05 * VisibleSize.height);
    loadimg(*hero, portrait);
}

// "2/3" for a journey that was cut short.
std::string partOf(std::optional<double> part, double whole) {
    return (part ? numberText(*part) + "/" : "") + numberText(whole);
}

void showJourney(Node& popup, const ExploreResult& result) {
    // nowDis holds the seconds travelled, then x and y of the place reached. With fewer than three
    // numbers, place and time are shown as for a full journey.
    const bool cutShort = result.nowDisLv && result.nowDis.size() >= 3;
    const Vec2 reached = cutShort ? Vec2{result.nowDis[1], result.nowDis[2]} : Vec2{result.tx, result.ty};
    const int miles = GetDistanceMile(std::ceil(getMapDistance(reached, User->townPoint())));
    std::optional<double> seconds;
    if (cutShort) seconds = std::ceil(result.nowDis[0]);
    popup.at<Text>("Text_max_dislv_v").setText(partOf(result.nowDisLv, result.maxDisLv));
    popup.at<Text>("Text_dis_v").setText(milesText(miles));
    popup.at<Text>("Text_cost_time_v")
        .setText(partOf(seconds, result.totoalTime.value_or(kUnknownJourneySeconds)) + L("Txt_Second"));
}

void showDrops(ScrollView& view, const ItemCounts& drops) {
    const double cell = UI.BagItemBgRect + UI.BagItemBgSpace;
    // A view narrower than one cell still shows its drops, one under another.
    const int columns = std::max(1, floorToInt(view.width() / cell));
    const int count = static_cast<int>(drops.size());
    // The rows are rounded up: 7 drops in 3 columns need (7 + 2) / 3 = 3. The inner height is at
    // least the view's, so a few drops still start at its top.
    const double height = std::max(view.height(), cell * ((count + columns - 1) / columns));
    view.setInnerSize({view.width(), height});
    for (int i = 0; i < count; ++i) {
        Widget& item = view.addChild(createResourceById(drops[i].resourceId, drops[i].num));
        item.setAnchor({0.5, 0.5});
        // Heights count from the bottom, so row 0 sits half a cell below the top edge. With 3
        // columns, i = 4 is centred 1.5 cells across and 1.5 cells down.
        item.setPosition(cell * (i % columns + 0.5), height - cell * (i / columns + 0.5));
    }
}

}  // namespace

std::string minutesAndSeconds(double seconds) {
    const TimeParts time = ToTimeStr(seconds);
    return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
}

Ref<Node> createExploreLayer(const _reward& infoReward, double totalTime) {
    const auto ring = GetMapDistanceConfig(getMapDistance(infoReward.position(), User->townPoint()));
    if (!ring) return nullptr;
    const int price = GetCostGold(infoReward.position(), User->townPoint());
    const auto kind = findRowOrBlank<EventRow>(infoReward.getEventId());

    const Ref<Node> root = GetNodeTree(RES.ExploreLayerRes);
    Node& popup = *root;
    popup.at<Text>("Text_title").setText(kind->eventContent.value_or(""));
    popup.at<Text>("Text_content").setText(kind->remark);
    popup.at<Text>("Text_costtime_v").setText(minutesAndSeconds(totalTime));
    popup.at<Text>("Text_costgold_v").setText(std::to_string(price));
    for (const int resourceId : ring->infoRewardShow) {
        Widget& cell = popup.at<ListView>("ListView_Reward").pushItem(createItemCell());
        cell.setSize(cell.size() * kPreviewCellScale);
        setUI(createResource(resourceId), cell);
    }
    onClickClose(popup, "Panel_node", [] { SendEventDispatcher(EVENT_EXPLORE_ClOSE); });
    onClick(popup, "Button_explore", [&popup, price] { acceptOffer(popup, price); });
    return root;
}

Ref<Node> createLayerExploreReward(std::vector<ExploreResult> list, int index) {
    const Ref<Node> popup = GetNodeTree(RES.LayerExploreReward);
    // at() throws for an index outside 1 to the list's size, so the list must not be empty.
    const ExploreResult& result = list.at(index - 1);
    showExplorer(*popup, result.pheroId);
    showJourney(*popup, result);
    showDrops(popup->at<ScrollView>("ScrollView_1"), result.drops.dropResources);
    // With three results, closing the second opens the third, and closing that ends the chain,
    // since 3 < 3 fails.
    onClickClose(*popup, "Button_close", [list = std::move(list), index] {
        if (index < std::ssize(list)) worldMap()->settingPanel().addChild(createLayerExploreReward(list, index + 1));
    });
    return popup;
}

}  // namespace tess
