#pragma once

#include "engine/scene/node.h"

namespace tess {

class BattleItemSlots;
class ListView;
class WorldMapScene;
class _gate;

// The panel that prepares an attack: the stage, its price, monsters and rewards, the party and the battle items.
// Its two versions differ in how the party is chosen.
class GatePanel : public Node {
public:
    // Fills it, with the stage's slots reset, and shows it.
    void setUI(const Ref<_gate>& gate);

protected:
    GatePanel(WorldMapScene& scene, std::string_view layout);

    virtual void showParty() = 0;
    // The playerHeroIds that Go sends.
    virtual std::vector<int> party() const = 0;

    WorldMapScene& scene_;
    Node& root_;
    ListView& heads_;
    Ref<_gate> gate_;

private:
    void showFacts();
    void showMonsters();

    Ref<BattleItemSlots> items_;
};

// Both add themselves to the scene. For a story stage each hero is picked; for any other, a saved team.
Ref<GatePanel> createStoryGatePanel(WorldMapScene& scene);
Ref<GatePanel> createTeamGatePanel(WorldMapScene& scene);

}  // namespace tess
