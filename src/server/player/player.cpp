/*
 * Builds a role from its stored state and works out its level from team experience. Daily battle
 * counts and topic states are made when first asked for.
 */
#include "server/player/player.h"

#include "rules/levels.h"
#include "rules/rows/gate_rows.h"
#include "server/player/owned.h"

namespace tess::server {

Player::Player(Call& call, std::string uuid, PlayerState stored)
    : PlayerState(std::move(stored)), call_(call), uuid_(std::move(uuid)) {}

int Player::level() const {
    return GetExpLevel(LEVELTYPE_TEAM, profile.exp);
}

// A negative gain counts as 0, so experience never falls here.
int Player::addExp(double exp) {
    const int before = level();
    profile.exp += std::max(0.0, exp);
    return level() - before;
}

BattleCount* Player::battleCount(GateType gateType) {
    const auto limit = findRow<EventCountRow>("gateType", gateType);
    if (!limit) return nullptr;
    // The first question about a limited type adds its entry, so even requireBattleLeft() can
    // change the stored state.
    if (BattleCount* kept = findById(battleCounts, &BattleCount::eventCountId, limit->id)) return kept;
    return &battleCounts.emplace_back(BattleCount{.id = nextId("battleCount"), .eventCountId = limit->id});
}

void Player::requireBattleLeft(GateType gateType) {
    const BattleCount* today = battleCount(gateType);
    require(!today || today->allowsAnother(findRow<EventCountRow>(today->eventCountId)->eventLimit),
            "Err_NoBattlesLeft");
}

// References from state() die here; the next state() reads the topic back from `topics`.
void Player::closeTopics() {
    for (const auto& [name, topic] : openTopics_) topics[name] = topic.write(topic.state.get());
    openTopics_.clear();
}

}  // namespace tess::server
