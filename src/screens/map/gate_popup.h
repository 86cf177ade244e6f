#pragma once

#include <functional>

#include "base/owner.h"

namespace tess {

class GatePanel;
class Node;
class WorldMapScene;
class WorldMonsterPrepareLayer;
class WorldMonsterRecruitLayer;
class _gate;
struct BossParty;
struct Guide;

// What a tap on a stage's marker opens: the panel that prepares an attack, a rival's card, or a world boss's team.
class GatePopup : public Owner {
public:
    explicit GatePopup(WorldMapScene& scene) : scene_(scene) {}

    // Makes it the scene's selected stage. Nothing opens once the day's battles of its type are used up.
    void showGate(int playerGateId);
    void hidePanels();
    // Removes the screens that have been kept for a world boss.
    void forgetBoss();

private:
    void offerGuides(const Ref<_gate>& gate);
    Guide goGuide(const Ref<_gate>& gate);
    void askForRival(const Ref<_gate>& castle);
    void askForBossTeam(const Ref<_gate>& boss);
    void showBossTeam(const Ref<_gate>& boss, const BossParty& party, bool isMatch);
    void showPreparation(const Ref<_gate>& boss, const BossParty& party, std::function<void()> onClose);
    // Each is made on first use, and kept.
    GatePanel& getPanelStoryGate();
    GatePanel& getPanelGate();

    WorldMapScene& scene_;
    Ref<GatePanel> Panel_Story_Gate, Panel_Gate;
    // These are kept for as long as the boss, by its playerGateId, is the same.
    Ref<WorldMonsterRecruitLayer> bossRecruitLayer;
    Ref<WorldMonsterPrepareLayer> bossPrepare;
    int bossOfScreens_ = 0;
};

// Puts the mark of a won stage in its place, under its name.
void setFinishGateUI(const _gate& gate, Node& mark);

}  // namespace tess
