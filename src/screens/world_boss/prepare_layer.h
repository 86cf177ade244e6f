#pragma once

#include "engine/scene/node.h"
#include "rules/records/boss_party.h"

namespace tess {

class BattleItemSlots;
class LentHeroSlot;
class PartySlots;
class _character;
class _gate;

// Where a player gets ready for a turn against a world boss: what is left of it and who has worn it down, three heroes,
// a lent fourth and the battle items. Closing only hides it, and the picks stay.
class WorldMonsterPrepareLayer : public Node {
public:
    WorldMonsterPrepareLayer(Ref<_gate> gate, const BossParty& party, std::function<void()> onClose);

    // Nothing shows of a boss without hit points.
    void show(const BossParty& party);

private:
    void showBoss();
    void showHp(const BossParty& party);
    void showTimeLeft();
    void go();
    void close();

    const Ref<_gate> gate_;
    const Ref<_character> boss_;
    const std::function<void()> onClose_;
    // On the server's clock.
    const double endTime_;
    Ref<PartySlots> heroes_;
    Ref<BattleItemSlots> items_;
    Ref<LentHeroSlot> lentHero_;
};

Ref<WorldMonsterPrepareLayer> createBossPrepareLayer(Node& parent, const Ref<_gate>& gate, const BossParty& party,
                                                     std::function<void()> onClose);

}  // namespace tess
