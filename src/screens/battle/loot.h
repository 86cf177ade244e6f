#pragma once

#include "engine/scene/node.h"
#include "rules/records/stage_content.h"

namespace tess {

class BattleField;
class _character;
class _gate;

struct GroundItem {
    int id = 0, rid = 0;
    double x = 0, y = 0;
    Ref<Node> itemNode;  // null for one that is not shown
};

struct MineralLump {
    int resourceId = 0, num = 0;
    Ref<Node> mineNode;
    bool picked = false;
};

// What lies on a battle's field for the player to pick up.
class Loot : public Owner {
public:
    explicit Loot(BattleField& field) : field_(field) {}

    std::vector<GroundItem> groundItems;
    // The mineral deposit lies round (mineDropX, mineDropY), which is (0, 0) when there is none to dig.
    std::vector<MineralLump> mineDrop;
    double mineDropX = 0, mineDropY = 0;
    bool mineDropPicked = false;
    // The box of a felled runner, once the server has granted it.
    Ref<Node> specialBox;

    void placeMineral(const _gate& gate);
    void placeGroundItems(const _gate& gate);

    // --- What falls during the fight, and the taking of it (loot_drops.cpp). Points are in field pixels. ---

    // Shows the equipment that it carried, and lets fall the items that it held to the last.
    void showNormalDrop(_character& fallen);
    void dropPickItem(int resourceId, Vec2 point);
    // Takes the first ground item within reach, and gives its Resources id.
    std::optional<int> pickUpNear(Vec2 point);
    // `announce` is told what the battle's first box held.
    void sendServerDropSpecialBox(int playerGateId, Vec2 point, std::function<void(const std::string&)> announce);
    bool hasMineralNear(Vec2 point) const;
    void sendServerPickMineral(int playerGateId, Vec2 point);

private:
    int getGroundItemId() const;
    void dropSpecialBox(Vec2 point);
    void showGetMineral(const ItemCounts& granted, Vec2 point);
    void tell(Vec2 point, const std::string& news) const;

    BattleField& field_;
};

// An item's icon in a turning glow. Without a count it has no plate either.
Ref<Node> createItemNode(int resourceId, std::optional<int> count = {});

}  // namespace tess
