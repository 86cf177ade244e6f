/*
 * Shows the boss and the members gathered so far, and hides itself before handing control to one
 * of two callbacks: leaving, or going on with the party last shown.
 */
#include "screens/world_boss/recruit_layer.h"

#include "core/node_tree.h"
#include "screens/world_boss/party_views.h"
#include "widgets/buttons.h"

namespace tess {

WorldMonsterRecruitLayer::WorldMonsterRecruitLayer(const _gate& gate, std::function<void()> onClose, Go onGo) {
    setName("BossRecruitLayer");
    fillScreen();
    addChild(GetNodeTree(RES.WorldMonsterRecruit));
    showBossCard(*this, *createBossFigure(gate), "Node_Monster", "Text_BossName_0");
    onClick(*this, "Panel_Mask", [this, onClose = std::move(onClose)] {
        setVisible(false);
        onClose();
    });
    onClick(*this, "Button_Go", [this, onGo = std::move(onGo)] {
        setVisible(false);
        // Reads the member at the time of the tap, so a later show changes what is handed on.
        onGo(data);
    });
}

void WorldMonsterRecruitLayer::show(const BossParty& party) {
    // Copied, since the button may be tapped long after the caller's party is gone.
    data = party;
    showMembers(*this, party, false);
    setVisible(true);
}

Ref<WorldMonsterRecruitLayer> createBossRecruitLayer(Node& parent, const BossParty& party, const _gate& gate,
                                                     std::function<void()> onClose, WorldMonsterRecruitLayer::Go onGo) {
    auto& screen = parent.add<WorldMonsterRecruitLayer>(gate, std::move(onClose), std::move(onGo));
    screen.show(party);
    return pin(screen);
}

}  // namespace tess
