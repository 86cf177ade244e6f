#pragma once

#include "base/geometry.h"
#include "base/owner.h"
#include "rules/records/map_records.h"
#include "rules/rows/gate_rows.h"

namespace tess {

class _character;

// A stage that the player can fight: its Gates row, with the server's record of it laid over the columns.
class _gate : public Owner, public GateRow {
public:
    _gate(const GateRow& row, const Value& record);

    int getGateId() const { return gateid; }
    // 0 for the mark of a finished stage.
    int getPlayerGateId() const { return playerGateId; }
    GateType getGateType() const { return gateType; }
    int getStar() const { return star; }
    double getX() const { return x; }
    double getY() const { return y; }
    Vec2 position() const { return {x, y}; }
    // An enemy castle is named after its owner.
    std::string getGateName() const;
    const std::string& getGateDescription() const { return gateDescription; }
    // The opponent of an enemy castle, or the leader of a world boss's team.
    const std::string& getTpUUID() const { return tpUUID; }
    const std::string& getTpName() const { return tpName; }
    bool userIsLeader() const;

    bool isMapGate() const { return x > 0 && y > 0; }
    bool isStoryGate() const { return isMapGate() && gateType == _GATETYPE_NORMAL; }
    bool isMonsterAttackGate() const { return gateType == _GATETYPE_MONSTERATTACK; }
    bool isEnemyCastleGate() const { return gateType == _GATETYPE_ENEMYCASTLE; }
    bool isWorldMonsterGate() const { return gateType == _GATETYPE_WORLDMONSTER; }
    // The chapter of its start story, or 0.
    int getStoryChapterId() const;

    // What a win may bring this player.
    const RewardPreview& getWinDropDisplay() const;
    const RewardPreview& getMemberReward() const { return memberReward; }

    bool canBeAttacked() const { return state == _GATE_STATE_NEW; }
    void resetState() { state = _GATE_STATE_NEW; }
    void setIsAttacking() { state = _GATE_STATE_ATTACKING; }
    void setFinished() { state = _GATE_STATE_ATTACKED; }
    void setState(std::optional<GateState> next) { state = next.value_or(state); }

    // The battle.
    const std::vector<StageUnit>& getMonsters() const { return monsters; }
    // Makes another player's heroes the only units.
    void setMonsterBy(const std::vector<HeroRecord>& opponents);
    const std::vector<UnitDrop>& getMonsterDrop() const { return monsterDrop; }
    // From the table-literal text of a reply.
    void setMonsterDrop(const Value& text);
    const ItemCounts& getMineDrop() const { return mineDrop; }
    bool getMineDropPicked() const { return mineDropPicked; }
    void setMineDropPicked() { mineDropPicked = true; }
    const ItemCounts& getSpecialMonsterDrop() const { return specialMonsterDrop; }
    // What is left of a world boss, and the hero borrowed to fight it.
    std::optional<double> getBossHp() const { return bossHp; }
    void setBossHp(double hp) { bossHp = hp; }
    const Ref<_character>& getHelpHero() const { return helpHero; }
    void setHelpHero(Ref<_character> hero) { helpHero = std::move(hero); }

    // The party.
    void _initTeam();
    // That slot, counted from 1; for 0 the first empty one, or 0 when all are taken.
    int _getHeroPos(int slot) const;
    // Neither a hero of the story, nor forbidden, nor tired.
    bool availableHero(int heroId, int playerHeroId) const;
    const std::vector<HeroReference>& getNpcHeroIDs() const { return npcHeroIDs; }
    bool isEmptyTeam() const { return isEmptyTeam(team); }
    static bool isEmptyTeam(const std::vector<int>& slots);
    // The slots that are taken.
    std::vector<int> getStoryGateTeam() const;
    bool fitHeroNumber() const;
    // False when one of the story's heroes is in the player's service, and can go alone.
    bool isNeedOneHero() const;

    int playerGateId = 0;
    GateState state = _GATE_STATE_NEW;
    std::string tpUUID, tpName;
    std::vector<UnitDrop> monsterDrop;
    TESS_FIELDS(playerGateId, state, tpUUID, tpName, monsterDrop)

    // A playerHeroId for each of `maxHeroNumber` slots, 0 for an empty one.
    std::vector<int> team;
    // The playerHeroIds that the last hero chooser found short of energy or busy.
    std::set<int> tiredHeros;
    std::optional<double> bossHp;
    Ref<_character> helpHero;
    bool mineDropPicked = false;
};

// From a gate record. Null, and a fault, when the Gates table lacks its stage.
Ref<_gate> createGate(const Value& record);

}  // namespace tess
