/*
 * Builds the popup for a ring of the map in two forms that share one layout. The forecast lists
 * one of each resource that the ring's row names for display, and the record tells what a hero
 * really met there. The common figures are written first, and a fight then relabels and overwrites
 * some of them, so that order matters. Below them come cells for what was won or, without a
 * reward, the ring's first victorious monster.
 */
#include "screens/map/point_info.h"

#include "core/node_tree.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "panels/item_cells.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

Node& openPopup(const ExploreRow& ring) {
    Node& popup = worldMap()->settingPanel().addChild(GetNodeTree(RES.LayerLoadInfo));
    onClickClose(popup, "Panel_node");
    Node& help = popup.at("Image_help");
    onClick(popup, "Button_help", [&help] { help.setVisible(!help.visible()); });
    // The number shown is one less than the row's id: the row with id 4 reads "3".
    popup.at<Text>("Text_ju_v").setText(std::to_string(ring.id - 1));
    popup.at<Text>("Text_licheng_v").setText(numberText(ring.end_distance));
    popup.at<Text>("Text_herolv_v").setText(std::to_string(ring.adviceHeroLv));
    return popup;
}

void addCell(Node& popup, ItemCount items) {
    auto& list = popup.at<ListView>("ListView_reward");
    // The empty cell enters the list before setUI fills it, because pushItem runs as an argument
    // of the call.
    setUI(createResource(items.resourceId, items.num), list.pushItem(createItemCell(list.height())));
}

void showFight(Node& popup, const PointRecord& record) {
    popup.at<Text>("Text_title").setText(L("exploring") + ":" + L(record.dropReward ? "battle win" : "battle lose"));
    popup.at<Text>("Text_licheng").setText(L("Txt_win_rate") + ":");
    popup.at("Text_info").setVisible(false);
    popup.at("Text_info_2").setVisible(true);
    const auto hero = User->getHeroById(record.playerHeroId);
    // Replaces the distance that openPopup wrote on this line. A hero whom User no longer has
    // gives a rate of 0.
    const double rate =
        hero ? exploreWinRate(record.exploreConfig->id, User->getLevel(), hero->getLevel(), hero->getExploreAbility())
             : 0;
    popup.at<Text>("Text_licheng_v").setText(numberText(rate) + "%");
}

void showVictor(Node& popup, int soldierId) {
    const auto monster = createCharacter({.soldierId = soldierId});
    popup.at("Panel_victor").setVisible(true);
    getHeadImg(*monster, popup.at("Panel_head"));
    popup.at<Text>("Text_monster").setText(L("Txt_explore_battle_lose", monster->getName()));
}

}  // namespace

void showPointInfoView(const ExploreRow& ring) {
    Node& popup = openPopup(ring);
    popup.at<Text>("Text_title").setText(L("Txt_explore_dis_info"));
    for (const int resourceId : ring.helpDisplay) addCell(popup, {resourceId, 1});
}

void showPointInfoView(const PointRecord& record) {
    const ExploreRow& ring = *record.exploreConfig;
    Node& popup = openPopup(ring);
    if (record.eventId == _EVENT_ID_EXPLORE_BATTLE) showFight(popup, record);
    // A reward that holds no resources still counts as one: the list stays empty and no victor is
    // shown.
    if (record.dropReward) {
        for (const ItemCount items : record.dropReward->dropResources) addCell(popup, items);
    } else if (!ring.loseMonsters.empty()) {
        showVictor(popup, ring.loseMonsters.front());
    }
}

}  // namespace tess
