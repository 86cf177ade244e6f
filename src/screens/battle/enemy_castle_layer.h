#pragma once

#include "screens/battle/defence_layer.h"

namespace tess {

// The player's team against another player's heroes, on the fixed field. Both sides line up during a countdown and
// then fight by themselves; the attackers lose if the time runs out.
class EnemyCastleLayer : public DefenceLayer {
public:
    LayerName layerName() const override { return LayerName::EnemyCastleLayer; }
    void initTeam() override;
    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void init() override;
    void tick(int k) override;
    bool checkLose() override { return BattleLayer::checkLose(); }
    bool checkWin() override { return getLiveCharacterNumber() > 0 && enemyIsBeaten(); }
    void sendEndRequest(bool won, bool gotBox, bool exitAfter) override;

private:
    // Null for an entry that is no player's hero.
    Ref<_character> addMonster(const StageUnit& entry);
    void lineUp(_character& figure, Vec2 entry, Vec2 stand);
    void countOff(double seconds);
    void stopCountdown();

    double secondsToFight_ = 9;
    TimerId countTimer{};
    Weak<Node> timeImg;
};

inline Ref<BattleLayer> createEnemyCastleLayer(int playerGateId) {
    return openBattle<EnemyCastleLayer>(playerGateId);
}

}  // namespace tess
