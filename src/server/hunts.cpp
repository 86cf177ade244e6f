/*
 * Keeps the parties that hunt world bosses. Hunts reads every stored hunt when it is built,
 * begin() and join() change them in memory, and nothing reaches the table until save() is called.
 * A boss's remaining health is not stored but worked out from what each member has hurt it.
 */
#include "server/hunts.h"

#include "data/json.h"
#include "rules/attribute_formulas.h"
#include "rules/records/boss_party.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/gate_rows.h"
#include "server/handlers.h"

namespace tess::server {
namespace {

// A member who stays away for longer forfeits the reward.
constexpr int64_t kSecondsRemembered = 30 * 24 * 3600;

const Schema kSchema("CREATE TABLE IF NOT EXISTS hunts (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");

double fullHpOf(int gateId) {
    const auto stage = findRowOrBlank<GateRow>(gateId);
    require(stage->gateType == _GATETYPE_WORLDMONSTER && !stage->monsters.empty(), "Err_NoSuchGate");
    const StageUnit& boss = stage->monsters.front();
    return std::floor(soldierAttributes(*findRowOrBlank<SoldierRow>(boss.id), boss.lv).mhp * boss.hpScale.value_or(1));
}

}  // namespace

double Hunt::hpLeft() const {
    // May fall below zero when the last blow is larger than what was left; isSlain() allows for
    // that.
    double left = maxHp;
    for (const Member& one : members) left -= one.hurt;
    return left;
}

bool Hunt::isOpenAt(double time) const {
    return !isSlain() && time < static_cast<double>(createTime) + systemPar("BOSSDuration");
}

bool Hunt::isFull() const {
    return members.size() >= BossParty::kMostMembers;
}

Hunt::Member* Hunt::member(const std::string& uuid) {
    const auto found = std::ranges::find(members, uuid, &Member::uuid);
    return found == members.end() ? nullptr : &*found;
}

Hunts::Hunts(Call& call) : call_(call) {
    for (const auto& row : call.db().rows("SELECT record FROM hunts ORDER BY id")) {
        const Hunt& hunt = hunts_.emplace_back(fromValue<Hunt>(parseJson(row[0].text()).value_or(Value())));
        // The text as it was read, by which save() tells the hunts that have changed and writes
        // only those.
        stored_[hunt.id] = row[0].text();
    }
}

Hunt& Hunts::begin(Player& captain, GateRecord& gate) {
    // The rows were read in order of id, so the last hunt has the highest: after 3 and 7 comes 8.
    const int id = hunts_.empty() ? 1 : hunts_.back().id + 1;
    // The list keeps its elements in place, so the reference returned stays good when more hunts
    // are added.
    Hunt& hunt = hunts_.emplace_back(Hunt{id, gate.gateId, fullHpOf(gate.gateId), call_.now()});
    enrol(hunt, captain, gate);
    return hunt;
}

bool Hunts::join(Player& player) {
    for (Hunt& hunt : hunts_) {
        if (!hunt.isOpenAt(static_cast<double>(call_.now())) || hunt.isFull() || hunt.member(player.uuid())) continue;
        enrol(hunt, player, player.addGate(hunt.gateId));
        return true;
    }
    return false;
}

void Hunts::enrol(Hunt& hunt, Player& player, GateRecord& gate) {
    hunt.members.push_back({player.uuid(), gate.playerGateId});
    // The member is added first, so even in a new party there is a front one: the captain, whose
    // own stage then names the captain too.
    gate.tpUUID = hunt.members.front().uuid;
    if (const Player* captain = call_.findPlayer(*gate.tpUUID)) gate.tpName = captain->profile.nickName;
}

Hunt* Hunts::find(const Player& player, int playerGateId) {
    for (Hunt& hunt : hunts_) {
        if (const auto* one = hunt.member(player.uuid()); one && one->playerGateId == playerGateId) return &hunt;
    }
    return nullptr;
}

void Hunts::save() {
    for (const Hunt& hunt : hunts_) {
        if (call_.now() - hunt.createTime > kSecondsRemembered) {
            call_.db().run("DELETE FROM hunts WHERE id = ?", hunt.id);
        } else if (const std::string record = toJson(toValue(hunt)); record != stored_[hunt.id]) {
            call_.db().run("INSERT OR REPLACE INTO hunts VALUES (?, ?)", hunt.id, record);
        }
    }
}

}  // namespace tess::server
