#pragma once

#include "engine/scene/node.h"
#include "rules/records/stage_content.h"

namespace tess {

class BattleField;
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

private:
    BattleField& field_;
};

// An item's icon in a turning glow. Without a count it has no plate either.
Ref<Node> createItemNode(int resourceId, std::optional<int> count = {});

}  // namespace tess
