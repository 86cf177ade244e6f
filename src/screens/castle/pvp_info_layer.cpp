/*
 * Fills the castle's information panel from its record and shows what a win may drop. Closing it
 * by the mask runs `onClose`, while the start button hands the same callback on to the match
 * screen. `showContender` is shared with that screen, which uses it for both sides.
 */
#include "screens/castle/pvp_info_layer.h"

#include "core/node_tree.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "panels/figure_heads.h"
#include "panels/item_cells.h"
#include "rules/levels.h"
#include "rules/records/stage_content.h"
#include "rules/world_names.h"
#include "screens/castle/match_layer.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr double kCellSide = 109;

void showWinDrop(ListView& list, const RewardPreview& winDrop) {
    for (const auto [kind, id] : winDrop) {
        // Heroes among the rewards get no cell. The other kinds are built from their id just to be
        // shown, a resource with a count of 1.
        if (kind == RewardPreview::Kind::Hero) continue;
        Widget& cell = list.pushItem(createItemCell(kCellSide));
        if (kind == RewardPreview::Kind::Equipment) {
            setUI(createEquipment(id), cell);
        } else {
            setUI(createResource(id), cell, {.count = 1});
        }
    }
}

}  // namespace

void showContender(Node& panel, const RivalRecord::Owner& player, int heroCount) {
    // The owner's head image is the id of a hero, so a bare character is made for its portrait.
    setHeroHeadNode(*createCharacter({.heroId = player.headImg}), panel.at("Node_Head"));
    panel.at<Text>("Text_Name").setText(shownName(player.nickName));
    panel.at<Text>("Text_Level").setText(std::to_string(GetExpLevel(LEVELTYPE_TEAM, player.exp)));
    panel.at<Text>("Text_HeroNum").setText(std::to_string(heroCount));
}

Ref<Node> createPvpInfoLayerLayer(const RivalRecord& data, const RewardPreview& winDrop, std::function<void()> onClose,
                                  int playerGateId) {
    const Ref<Node> root = GetNodeTree(RES.LayerPvpInfo);
    root->setName("PvpInfoLayer");
    showContender(*root, data.piDB, static_cast<int>(data.allPcDB.size()));
    root->at<Text>("Text_BattleNum").setText(std::to_string(data.decBattleNum));
    showWinDrop(root->at<ListView>("ListView_Drops"), winDrop);
    onClickClose(*root, "Panel_Mask", onClose);
    // Captures copies, because the arguments are gone by the time of the tap.
    onClickClose(*root, "Button_start", [=] { createMatchLayerLayer(data, onClose, playerGateId); });
    return root;
}

}  // namespace tess
