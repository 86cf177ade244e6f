// Who stands on the field when the fight begins.
#include <algorithm>

#include "base/random.h"
#include "model/combat/passive_skill.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"

namespace tess {
namespace {

constexpr int kUnseenSoldier = 1;
constexpr double kFarAway = 100000;
constexpr double kFirstCrySeconds = 1, kSecondsBetweenCries = 1.4;
constexpr std::array kMagicAreaStates{6, 7, 10, 11, 12, 20, 26, 33};

using Reading = double (_character::*)() const;

// Starts from 0, so an empty party has a best of 0.
double best(const Figures& heroes, Reading reading) {
    double highest = 0;
    for (const auto& hero : heroes) highest = std::max(highest, ((*hero).*reading)());
    return highest;
}

template <class Result>
double mean(const Figures& heroes, Result (_character::*reading)() const) {
    // The sum is a double, so whole-number getters such as levels keep their fractions: levels 3
    // and 4 give 3.5.
    double sum = 0;
    for (const auto& hero : heroes) sum += ((*hero).*reading)();
    return heroes.empty() ? 0 : sum / static_cast<double>(heroes.size());
}

// The party's best values, but no less than is usual at its level.
PartyStrength measure(const Figures& heroes) {
    // An empty party counts as level 1. At an average level of 10 the floors are 65 for S1, 2000
    // for S2, 15 for S3, 20 for S4 and 15 for S5, so a best attack of 50 is still entered as 65.
    const double level = heroes.empty() ? 1 : mean(heroes, &_character::getLevel);
    return {.LV = level,
            .S1 = std::max(best(heroes, &_character::getAttack), 6.5 * level),
            .S2 = std::max(best(heroes, &_character::getMaxHp), 200 * level),
            .S3 = std::max(best(heroes, &_character::getGreateAttack), 1.5 * level),
            .S4 = std::max(best(heroes, &_character::getHit), 2 * level),
            .S5 = std::max(best(heroes, &_character::getJink), 1.5 * level)};
}

double teamLevelFactor(std::string_view parameter) {
    // With g for level times parameter, the factor is 1 + g + g * g. Level 10 and a parameter of
    // 0.01 give g = 0.1 and a factor of 1.11; at g = 0 nothing is added.
    const double growth = User->getLevel() * systemPar(parameter);
    return growth * (1 + growth) + 1;
}

// Items strike as hard as the party's average hero, and harder with the player's level.
void empower(_character& caster, const Figures& heroes) {
    const double primary = teamLevelFactor("heroSoul_Attr1"), secondary = teamLevelFactor("heroSoul_Attr2");
    const struct {
        Reading get;
        void (_character::*set)(double);
        double factor;
    } attributes[] = {{&_character::getStr, &_character::setStr, primary},
                      {&_character::getAgi, &_character::setAgi, primary},
                      {&_character::getInt, &_character::setInt, primary},
                      {&_character::getMaxHp, &_character::setMaxHP, secondary},
                      {&_character::getAttack, &_character::setAttack, secondary},
                      {&_character::getDef, &_character::setDef, 1},
                      {&_character::getGreateAttack, &_character::setGreateAttack, secondary},
                      {&_character::getSpeed, &_character::setSpeed, 1},
                      {&_character::getHit, &_character::setHit, secondary},
                      {&_character::getJink, &_character::setJink, secondary}};
    for (const auto& [get, set, factor] : attributes) {
        // A mean of 0, as from an empty party, is not written, so the caster keeps the value it
        // was built with.
        if (const double value = mean(heroes, get) * factor; value > 0) (caster.*set)(value);
    }
    // The maxima come from the best single hero and take no level factor, unlike the means above.
    caster.setMaxStr(best(heroes, &_character::getStr));
    caster.setMaxAgi(best(heroes, &_character::getAgi));
    caster.setMaxInt(best(heroes, &_character::getInt));
}

Ref<_character> createUnseen(CharacterHostLayer& layer, TeamType side, int level, Vec2 place) {
    const auto figure = createPlayerCharacter({.teamIndex = 0, .teamType = side, .soldierId = kUnseenSoldier});
    figure->setShowLayer(&layer, true);
    figure->setLevelStar(level, 1);
    figure->buildAttributes();
    figure->setInBattle(place);
    figure->setUnitTeamFlag();
    figure->showWait();
    return figure;
}

// Must run after party_ is filled, since buildAttributes is where the passive skills come in. Team
// indices start at 1 here; the unseen figures have 0.
void enlist(_character& hero, CharacterHostLayer& layer, int teamIndex) {
    hero.setUnitCommenFlag();
    hero.setInBattleTask();
    hero.setShowLayer(&layer, hero.role.isHelp);
    hero.initTimer();
    hero.buildAttributes();
    hero.setTeam(_TEAM_LEFT, teamIndex);
    hero.setDieFailedFlag(false);
}

}  // namespace

// The order matters. The hidden units come first because empower and fillBagSlots need playerGate.
// The heroes are enlisted before measure and empower, which read the attributes built there.
// partyStrength is kept for giveStrength, which fits later monsters to the party.
void BattleLayer::initPlayers() {
    createHiddenUnits();
    const Figures heroes = gatherParty();
    // Passive skills ask who else is in the party, so the lists are whole before anybody is built.
    party_ = {};
    for (const auto& hero : heroes) {
        party_.jobs.push_back(hero->getJobId());
        party_.sexes.push_back(hero->getSex());
        party_.elements.push_back(hero->getEtype());
    }
    int teamIndex = 0;
    for (const auto& hero : heroes) {
        enlist(*hero, *this, ++teamIndex);
        team1.push_back(hero);
    }
    partyStrength = measure(heroes);
    empower(*playerGate, heroes);
    // Largest getJobMoveX first, and the lower team index first among equals: values of 300, 100
    // and 300 for heroes 1, 2 and 3 give the order 1, 3, 2. The hidden playerGate is sorted along
    // with them.
    std::ranges::stable_sort(team1, {}, [](const Ref<_character>& figure) {
        return std::pair(-figure->getJobMoveX(), figure->getTeamIndex());
    });
    giveMagicAreas();
    initTeam();
    fillBagSlots();
}

// Two figures far outside the field act for things without a body: gateMonster is the one who
// fires the stage's traps, and playerGate holds the skills of the bag's items.
void BattleLayer::createHiddenUnits() {
    gateMonster = team2.emplace_back(createUnseen(*this, _TEAM_RIGHT, 1, {kFarAway, 0}));
    playerGate =
        team1.emplace_back(createUnseen(*this, _TEAM_LEFT, 99, {-kFarAway, (BATTLE_MOVE_MAXY - BATTLE_MOVE_MINY) / 2}));
    playerGate->setDieFailedFlag(true);
}

// The task's list changes for good: the stage's story heroes leave it, and a borrowed hero joins it.
Figures BattleLayer::gatherParty() {
    // Stands in for the task's list when there is no task, so the steps below need no case of
    // their own and a lent hero can still join.
    Figures nobody;
    const auto task = User->getPlayerTaskByPlayerGateId(playerGateId);
    Figures& ready = task ? task->getReadyHeros() : nobody;
    std::erase_if(ready, [this](const Ref<_character>& hero) { return gate.isStoryHero(hero->getHeroId()); });
    const auto source = User->getGateById(playerGateId);
    if (gate.isWorldMonsterGate && source && source->getHelpHero()) {
        _character& lent = *ready.emplace_back(source->getHelpHero());
        lent.role.isHelp = true;
        // Without this state the filter below would leave the lent hero out.
        lent.setTaskState(_HERO_TASK_WAITING_BATTLE);
    }

    Figures heroes;
    int place = 0;
    for (const auto& hero : ready) {
        // Counts those who are passed over too, so the positions keep their gaps: with the second
        // of three heroes not waiting, the others get 1 and 3.
        ++place;
        if (hero->isWaitingBattle()) heroes.emplace_back(hero)->role.appearancePos = place;
    }
    return heroes;
}

void BattleLayer::sayBattleCry(_character& figure) {
    // Heroes speak in turn: index 1 after 1 second, index 2 after 2.4 and index 3 after 3.8. A
    // hero may have fallen by then, hence the test inside the callback.
    const double turn = kFirstCrySeconds + kSecondsBetweenCries * (figure.getTeamIndex() - 1);
    after(turn, figure.guard([&figure] {
        if (figure.isAlive()) figure.showSay("battle_start");
    }));
}

void BattleLayer::giveMagicAreas() {
    // Works on a copy, so a change to team1 while states are being added cannot upset the loops.
    const Figures side = team1;
    for (const auto& holder : side) {
        if (!holder->hasPassiveSkill(_PSKILL_MAGICAREA)) continue;
        // One draw for each holder, shared by the whole side, the holder included. Two holders
        // draw separately and may hit on the same state.
        const int stateId = dice().pick(kMagicAreaStates);
        for (const auto& mate : side) mate->addState(stateId, *holder);
    }
}

void BattleLayer::fillBagSlots() {
    int tag = 0;
    for (const auto& item : User->getBattleItems()) {
        // Tags run from 1, as the slots' tap handler treats 0 and below as empty. Items beyond
        // BATTLE_MAX_ITEM_NUMBER get neither a skill nor a slot.
        if (++tag > BATTLE_MAX_ITEM_NUMBER) break;
        playerGate->addSkill(item->getUseForSkillId(), item->getUseForSkillLevel(), tag, true);
        hud->slot(tag)->fill(*item, item->getCanUseNum());
    }
}

}  // namespace tess
