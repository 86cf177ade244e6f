/*
 * Turns hero records into characters and keeps the player's roster in heros. Creation goes through
 * buildHero; only addHero marks the hero as own and appends it. Lookups scan the roster from the
 * front, while the listing methods first sort it in place, so calling one changes the order that
 * later scans see. Unhired and outed heroes can sit in the same roster, so each lookup or count
 * decides for itself which of them to skip.
 */
#include "model/figure/character.h"
#include "model/figure/recorded_skills.h"
#include "model/player/equipment.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "rules/lookups/progress.h"

namespace tess {

namespace {

void applyProgress(_character& hero, const HeroRecord& record) {
    // A record with an etype of zero or less leaves the hero with the one it was created with.
    if (record.etype > 0) hero.setEtype(record.etype);
    hero.setInfo({.exp = record.exp,
                  .loyalvalues = record.loyalvalues,
                  .name = record.heroName.value_or(""),
                  .energy = record.energy,
                  .taskState = record.taskState,
                  .totalTrainTime = record.totalTrainTime,
                  .totalPlayTime = record.totalPlayTime});
    hero.setLevelStar({}, record.star);
    hero.initAttributesData(record.strProp, record.agiProp, record.intProp);
    if (record.taskStartTime) hero.setTaskStateCDs(record);
}

// Sort key, compared from left to right. False sorts before true, so heroes for which isNormalHero
// holds come last; the negated star and level put higher values first; the id settles ties. A hero
// of star 2, level 30 precedes one of star 1, level 50, as -2 < -1 decides before the level is
// compared.
auto placeInRoster(const Ref<_character>& hero) {
    return std::tuple(hero->isNormalHero(), -hero->getStar(), -hero->getLevel(), hero->getPlayerHeroId());
}

bool isHired(const _character& hero) {
    return !hero.isUnHired();
}

}  // namespace

// Gives null for a record without a positive id, which callers must check. Without a team index
// the hero takes the one after the highest in the roster.
Ref<_character> _user::buildHero(const HeroRecord& record, std::optional<int> teamIndex, bool own) const {
    if (record.id <= 0) return nullptr;
    const auto hero = createPlayerCharacter({.playerHeroId = record.id,
                                             .heroId = record.heroId,
                                             .teamIndex = teamIndex.value_or(getNextTeamIndex()),
                                             .sex = record.sex,
                                             .name = record.heroName,
                                             .jobId = record.jobId,
                                             .headImg = record.headImg,
                                             .wordTypeId = record.wordTypeId,
                                             .faceId = record.faceId,
                                             .ownHero = own});
    applyProgress(*hero, record);
    teachSkills(*hero, record);
    // Comes last, so that the attributes are built with the progress and the skills already in
    // place.
    hero->buildAttributes();
    return hero;
}

// The hero stays out of the roster, so lookups do not find it, and two calls in a row without a
// team index get the same one.
Ref<_character> _user::createHero(const HeroRecord& record, std::optional<int> teamIndex) const {
    return buildHero(record, teamIndex, false);
}

Ref<_character> _user::addHero(const HeroRecord& record, std::optional<int> teamIndex) {
    const auto hero = buildHero(record, teamIndex, true);
    if (hero) heros.push_back(hero);
    return hero;
}

void _user::removeHero(int playerHeroId) {
    // Runs for the id even if no hero is erased below.
    for (const auto& piece : getHeroEquipments(playerHeroId)) piece->setUnEquiped();
    // Only an outed hero is erased. With no match the erase finds nothing, as addHero keeps null
    // out of the roster.
    const auto leaving = firstThat(
        heros, [&](const _character& hero) { return hero.getPlayerHeroId() == playerHeroId && hero.isOuted(); });
    std::erase(heros, leaving);
}

// A positive skillId wins, and passiveSkillId is read only without one. False means no such hero,
// no positive id, or a null result from the setter.
bool _user::upHeroSkill(int playerHeroId, int skillId, int passiveSkillId, int level) {
    const auto hero = firstThat(heros, has(&_character::getPlayerHeroId, playerHeroId));
    if (!hero) return false;
    if (skillId > 0) return hero->setSkillLevel(skillId, level) != nullptr;
    return passiveSkillId > 0 && hero->setPassiveSkillLevel(passiveSkillId, level) != nullptr;
}

// More than a getter: the heroes it returns are also added to the roster.
_user::Heroes _user::getPotHousHeros() {
    Heroes waiting;
    int position = 0;
    for (const HeroRecord& record : herosData_) {
        // Counted before the filter, so the team index is the record's place among all records. If
        // two records are skipped, the third gets 3, not 1.
        ++position;
        if (record.taskState != _HERO_TASK_WAITING_TO_HIRE) continue;
        if (const auto hero = addHero(record, position)) waiting.push_back(hero);
    }
    return waiting;
}

// Goes by the highest index, not the count, so gaps cause no clash: 1, 2 and 5 give 6, and an
// empty roster gives 1.
int _user::getNextTeamIndex() const {
    int last = 0;
    for (const auto& hero : heros) last = std::max(last, hero->getTeamIndex());
    return last + 1;
}

// Returns the roster itself, not a copy, so later additions and removals show through the
// reference and can invalidate iterators into it.
const _user::Heroes& _user::getAllHeros() {
    std::ranges::stable_sort(heros, {}, placeInRoster);
    return heros;
}

_user::Heroes _user::getHiredHeros() {
    return allThat(getAllHeros(), isHired);
}

_user::Heroes _user::getHerosByState(HeroTaskState state) {
    return allThat(getAllHeros(), has(&_character::getTaskState, state));
}

_user::Heroes _user::getPlayingAndTrainingHeros() {
    return allThat(getAllHeros(),
                   [](const _character& hero) { return hero.isInTask(_HERO_TASK_PLAYING, _HERO_TASK_TRAINING); });
}

// An outed hero that is still in the roster counts as absent here, while removeHero matches just
// those.
Ref<_character> _user::getHeroById(int playerHeroId) const {
    return firstThat(heros,
                     [&](const _character& hero) { return hero.getPlayerHeroId() == playerHeroId && !hero.isOuted(); });
}

Ref<_character> _user::getHeroByHeroId(int heroId) const {
    return firstThat(heros, [&](const _character& hero) { return hero.getHeroId() == heroId && !hero.isOuted(); });
}

// Counts hired heroes only, so it can be false for an id that getHeroById finds.
bool _user::hasHero(int playerHeroId) const {
    return getHeroNum(has(&_character::getPlayerHeroId, playerHeroId)) > 0;
}

// An empty test counts all hired heroes; calling it unchecked would throw. getUnHiredHeroNum
// depends on this.
int _user::getHeroNum(const std::function<bool(const _character&)>& test) const {
    return static_cast<int>(
        std::ranges::count_if(heros, [&](const auto& hero) { return isHired(*hero) && (!test || test(*hero)); }));
}

int _user::getUnHiredHeroNum() const {
    return static_cast<int>(heros.size()) - getHeroNum();
}

int _user::maxHeroesNum() const {
    return GetTitle(getLevel())["maxHeroes"].integer();
}

void ResetLayerZorder(const CharacterHostLayer& layer) {
    if (!User) return;
    for (const auto& hero : User->heros) {
        // A hero in the skill state keeps its current order until a later call.
        if (hero->atLayer == &layer && hero->root && hero->action.state != STATE_SKILL) hero->resetZorder();
    }
}

}  // namespace tess
