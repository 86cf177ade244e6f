/*
 * Builds a stage of the expedition by laying the server's record over its table row, and answers
 * who may enter it, who stands in the team and what is shown as its reward. The team is a list of
 * fixed slots in which 0 marks an empty one, and slot numbers handed out start at 1. The slots are
 * sized once, from the hero limit that the record may have changed.
 */
#include "model/expedition/gate.h"

#include "base/log.h"
#include "data/lists.h"
#include "data/texts.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "rules/rows/story_row.h"
#include "rules/world_names.h"

namespace tess {

namespace {

// How far into the battle a castle's defenders come out, in percent.
constexpr double kDefendersEnterAt = 10;

bool names(const std::vector<HeroReference>& heroes, int heroId) {
    return std::ranges::find(heroes, heroId, &HeroReference::id) != heroes.end();
}

}  // namespace

_gate::_gate(const GateRow& row, const Value& record) : GateRow(row) {
    // The order matters: the base holds the table's values, the record then overrides them, and
    // the stage's own fields are read last.
    readValue<GateRow>(record, *this);
    readValue(record, *this);
    // Must come before _initTeam, which makes one slot for each hero allowed and cannot take a
    // negative number.
    maxHeroNumber = std::clamp(maxHeroNumber, 0, kTeamSlots);
    _initTeam();
}

std::string _gate::getGateName() const {
    return isEnemyCastleGate() ? L("Txt_pvp_name", shownName(tpName)) : gateName;
}

bool _gate::userIsLeader() const {
    return User && !tpUUID.empty() && User->getUid() == tpUUID;
}

int _gate::getStoryChapterId() const {
    // No starting story, an unknown one and a negative chapter all give 0.
    const auto story = startStoryId > 0 ? findRow<StoryRow>(startStoryId) : nullptr;
    return story ? std::max(0, story->chapterId) : 0;
}

const RewardPreview& _gate::getWinDropDisplay() const {
    // Without a User nobody is the leader, so a world monster then shows the members' reward.
    return isWorldMonsterGate() && !userIsLeader() ? memberReward : winDropDisplay;
}

void _gate::setMonsterBy(const std::vector<HeroRecord>& opponents) {
    monsters.clear();
    for (const HeroRecord& hero : opponents) {
        // Replaces the stage's monsters with one unit for each opposing hero. Places follow the
        // list and start at 1, so the third hero gets teamIndex 3; a record without a level counts
        // as level 1.
        monsters.push_back({.t = kDefendersEnterAt,
                            .id = hero.heroId,
                            .lv = hero.level.value_or(1),
                            .isHero = true,
                            .isBack = true,
                            .addAttackMind = true,
                            .opponent = hero,
                            .teamIndex = static_cast<int>(monsters.size()) + 1});
    }
}

void _gate::setMonsterDrop(const Value& text) {
    monsterDrop = fromValue<std::vector<UnitDrop>>(text);
}

void _gate::_initTeam() {
    team.assign(maxHeroNumber, 0);
}

int _gate::_getHeroPos(int slot) const {
    // A slot of 1 or more is returned as it is. Otherwise the first empty one is sought: a team of
    // 12, 0, 7, 0 gives slot 2, and a full team gives 0.
    if (slot >= 1) return slot;
    const auto empty = std::ranges::find(team, 0);
    return empty == team.end() ? 0 : static_cast<int>(empty - team.begin()) + 1;
}

bool _gate::availableHero(int heroId, int playerHeroId) const {
    // Two kinds of id are in play: the lists of the stage name heroes by heroId, while tiredness
    // belongs to the player's own hero, by playerHeroId.
    return !names(npcHeroIDs, heroId) && !names(forbidHeroIDs, heroId) && !tiredHeros.contains(playerHeroId);
}

bool _gate::isEmptyTeam(const std::vector<int>& slots) {
    // A list without any slots counts as empty too.
    return TableCount(slots, 0) == std::ssize(slots);
}

std::vector<int> _gate::getStoryGateTeam() const {
    // Works on a copy, so the slots themselves keep their places; 12, 0, 7 comes back as 12, 7.
    std::vector<int> taken = team;
    std::erase(taken, 0);
    return taken;
}

bool _gate::fitHeroNumber() const {
    return std::ssize(getStoryGateTeam()) <= maxHeroNumber;
}

bool _gate::isNeedOneHero() const {
    // True without a User, and when the player owns none of the heroes in npcHeroIDs, which
    // includes a stage that lists none.
    return !User || User->getHeroNum([&](const _character& hero) { return names(npcHeroIDs, hero.getHeroId()); }) == 0;
}

Ref<_gate> createGate(const Value& record) {
    const int gateId = record["gateId"].integer();
    if (const auto row = findRow<GateRow>(gateId)) return make<_gate>(*row, record);
    // Null is the answer for a stage missing from the table, so callers must be ready for it.
    logFaultOnce("The Gates table has no stage {}", gateId);
    return nullptr;
}

}  // namespace tess
