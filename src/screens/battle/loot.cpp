/*
 * Lays out what can be picked up from the start of a battle: the mineral deposit and the stage's
 * ground items. Each is recorded in Loot and, if shown, gets an icon node on the character map,
 * which the later picking up relies on.
 */
#include "screens/battle/loot.h"

#include "base/random.h"
#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "rules/lookups/items.h"
#include "screens/battle/battle_field.h"

namespace tess {
namespace {

void layDown(BattleField& field, const Ref<Node>& node, Vec2 point) {
    // The lower a point lies, the higher its order, so nearer things cover those behind.
    field.Map_Characters.addChild(node, toInt(DesignHeight - point.y)).setPosition(point);
}

}  // namespace

Ref<Node> createItemNode(int resourceId, std::optional<int> count) {
    const Ref<Node> node = GetNodeTree(RES.ItemNode);
    node->at<Image>("Image_Icon").setPicture(fmt::format("itemicon/{}.png", GetResourceIcon(resourceId)));
    node->at("Image_Bg").setVisible(count.has_value());
    if (count) node->at<Text>("Text_Number").setText(std::to_string(*count));
    return node;
}

void Loot::placeMineral(const _gate& gate) {
    mineDropPicked = gate.getMineDropPicked();
    if (mineDropPicked) return;
    // With far at 2000 this is 1000 + 300 + 1 to 600, so between 1301 and 1900.
    mineDropX = 0.5 * field_.far + 300 + dice().between(1, toInt(0.3 * field_.far));
    mineDropY = BATTLE_PICK_MINY + dice().between(1, toInt((BATTLE_MOVE_MAXY - BATTLE_PICK_MINY) / 2));
    for (const auto& lump : gate.getMineDrop()) {
        const Ref<Node> node = createItemNode(lump.resourceId, lump.num);
        layDown(field_, node, {mineDropX + dice().between(-49, 50), mineDropY + dice().between(-49, 50)});
        mineDrop.push_back({.resourceId = lump.resourceId, .num = lump.num, .mineNode = node});
    }
}

void Loot::placeGroundItems(const _gate& gate) {
    for (const auto& [id, rid, x, y] : gate.groundItems) {
        // The rest are recorded without a node, which pickUpNear passes over, though their ids
        // still count in getGroundItemId.
        const bool shown = id <= 0 && rid > 0 && x > 0 && y > 0;
        groundItems.push_back({id, rid, x, y, shown ? createItemNode(rid) : nullptr});
        if (shown) layDown(field_, groundItems.back().itemNode, {x, y});
    }
}

}  // namespace tess
