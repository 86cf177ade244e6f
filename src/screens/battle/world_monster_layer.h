#pragma once

#include "screens/battle/battle_layer.h"

namespace tess {

// One player's turn against a world boss. It starts with the hit points that the party has left it, and the server,
// told the damage, says whether it has died.
class WorldMonsterLayer : public BattleLayer {
public:
    explicit WorldMonsterLayer(double bossHp) : baseHp(bossHp) {}

    const double baseHp;

    LayerName layerName() const override { return LayerName::WorldMonsterLayer; }
    void initBoss(_character& figure) override;

protected:
    void sendEndRequest(bool won, bool gotBox, bool exitAfter) override;
};

inline Ref<BattleLayer> createWorldMonsterLayer(int playerGateId, std::optional<double> bossHp) {
    return openBattle<WorldMonsterLayer>(playerGateId, bossHp.value_or(0));
}

}  // namespace tess
