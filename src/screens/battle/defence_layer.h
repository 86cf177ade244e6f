#pragma once

#include "screens/battle/battle_layer.h"

namespace tess {

// A raid on the town. The field does not scroll: the heroes hold posts before the gate at its right end, waves come
// from the left by the clock, and whoever is still standing when the time is up has won.
class DefenceLayer : public BattleLayer {
public:
    static constexpr double kFieldLength = 2600;

    LayerName layerName() const override { return LayerName::DefenceLayer; }
    double getFar() const override { return 0; }
    bool isMovingBg() const override { return false; }
    double getBgMoveX() const override;
    double getProcess() const override { return getTimeProcess(); }
    void initTeam() override;
    void checkAndCrash() override;

protected:
    void init() override;
    void clock(double frameSeconds) override;
    void tick(int k) override;
    bool checkLose() override;
    bool checkWin() override;
    void battleAI() override;
    void win() override;
    Vec2 getAddMonsterPosition(double width, bool fromBehind) const override;
    void addMonsterDo(_character& figure, const StageUnit& unit) override;

    // The scenery and the bounds of the fixed field.
    void layOutField();
    // Names the stage and brings both sides on.
    void openFight();
    // No enemy stands, and none is still to come.
    bool enemyIsBeaten() const { return !getLiveMonster() && !hasUnComingMonster(); }

private:
    void loadBg();
    void returnToPosts();
};

inline Ref<BattleLayer> createDefenceLayer(int playerGateId) {
    return openBattle<DefenceLayer>(playerGateId);
}

}  // namespace tess
