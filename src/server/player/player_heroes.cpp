/*
 * Adds, finds and removes a player's heroes, and keeps the teams that refer to them by id. Hired
 * heroes and those still waiting share one list, so lookups that need a hired one test isHired().
 * Ids come from a one-row table in the database, not from the player's own counters.
 */
#include "rules/lookups/progress.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/owned.h"
#include "server/player/player.h"

namespace tess::server {

namespace {

// One numbering for all players, as heroes are lent; it starts above the ids that townsfolk and summons go by.
const Schema kHeroIds(R"(
    CREATE TABLE IF NOT EXISTS last_hero_id (id INTEGER NOT NULL);
    INSERT INTO last_hero_id SELECT 1000 WHERE NOT EXISTS (SELECT * FROM last_hero_id))");

// The update comes before the read, so a fresh table, which holds 1000, gives 1001 first.
int nextHeroId(Database& database) {
    database.run("UPDATE last_hero_id SET id = id + 1");
    return database.first("SELECT id FROM last_hero_id")->front().integer();
}

}  // namespace

HeroRecord& Player::addHero(int heroId) {
    return addHero(newHero(heroId, call_.now()));
}

HeroRecord& Player::addHero(HeroRecord recruit) {
    // Replaces whatever id the recruit came with.
    recruit.id = nextHeroId(call_.db());
    return heroes.emplace_back(std::move(recruit));
}

HeroRecord& Player::hero(int playerHeroId) {
    HeroRecord* found = findHero(playerHeroId);
    require(found && isHired(*found), "Err_NoSuchHero");
    return *found;
}

HeroRecord* Player::findHero(int playerHeroId) {
    return findById(heroes, &HeroRecord::id, playerHeroId);
}

HeroRecord* Player::findHeroOf(int heroId) {
    for (HeroRecord* hired : hiredHeroes()) {
        // An id of 0 or less finds nobody, even if a hired hero carries that same value.
        if (heroId > 0 && hired->heroId == heroId) return hired;
    }
    return nullptr;
}

std::vector<HeroRecord*> Player::hiredHeroes() {
    std::vector<HeroRecord*> hired;
    for (HeroRecord& known : heroes) {
        if (isHired(known)) hired.push_back(&known);
    }
    return hired;
}

bool Player::hasRoomForHero() {
    // Waiting heroes take no room. With a maxHeroes of 5, a fifth hired hero fits and a sixth does
    // not.
    return std::ssize(hiredHeroes()) < GetTitle(level())["maxHeroes"].integer();
}

void Player::removeHero(int playerHeroId) {
    for (EquipmentRecord& piece : equipments) {
        if (piece.playerHeroId == playerHeroId) piece.playerHeroId = 0;
    }
    for (TeamRecord& saved : teams) std::ranges::replace(saved.heroList, playerHeroId, 0);
    removeById(heroes, &HeroRecord::id, playerHeroId);
}

std::vector<int>& Player::team(int teamIndex) {
    // Missing teams are added with the next numbers and slots of 0: after two stored teams comes
    // team 3.
    while (std::ssize(teams) < kTeamCount) {
        teams.push_back({static_cast<int>(teams.size()) + 1, std::vector<int>(kTeamSlots)});
    }
    return requireById(teams, &TeamRecord::teamIndex, teamIndex, kBadRequest).heroList;
}

}  // namespace tess::server
