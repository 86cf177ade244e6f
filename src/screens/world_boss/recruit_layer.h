#pragma once

#include "engine/scene/node.h"
#include "rules/records/boss_party.h"

namespace tess {

class _gate;

// A world boss whose party is still gathering, and who has joined so far. Leaving only hides it.
class WorldMonsterRecruitLayer : public Node {
public:
    // Goes on to the preparation, with the party as it was last shown.
    using Go = std::function<void(const BossParty&)>;
    WorldMonsterRecruitLayer(const _gate& gate, std::function<void()> onClose, Go onGo);

    void show(const BossParty& party);

private:
    BossParty data;
};

Ref<WorldMonsterRecruitLayer> createBossRecruitLayer(Node& parent, const BossParty& party, const _gate& gate,
                                                     std::function<void()> onClose, WorldMonsterRecruitLayer::Go onGo);

}  // namespace tess
