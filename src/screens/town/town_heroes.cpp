// Heroes coming to town and leaving it.
#include "base/random.h"
#include "data/constants/town.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "rules/walking_areas.h"
#include "screens/buildings/pot_house_layer.h"
#include "screens/town/town_layer.h"

namespace tess {
namespace {

// The door behind which a hero is busy, if it is.
std::optional<Vec2> indoorSpot(const _character& hero) {
    if (hero.isSleeping()) return TownLayer_RestPoint;
    if (hero.isEating()) return TownLayer_EatPoint;
    if (hero.isPlaying()) return TownLayer_PlayPoint;
    if (hero.isTraining()) return TownLayer_TrainPoint;
    return std::nullopt;
}

}  // namespace

void TownLayer::showHeros() {
    for (const HeroRecord& record : User->getAllHerosData()) showOneHeroInLayer(record);
    // Once for all, after the last hero is placed.
    ResetLayerZorder(*this);
}

void TownLayer::showOneHeroInLayer(const HeroRecord& record) {
    if (record.taskState == _HERO_TASK_WAITING_TO_HIRE) return;
    if (const auto hero = User->addHero(record)) addHeroToTownlLayer(*hero);
}

void TownLayer::addHeroToTownlLayer(_character& hero) {
    // The first case that fits wins. Newcomers and returning heroes walk in from the left through
    // addHero, while the others are put straight where their task has them. A hero that fits no
    // case is not placed.
    if (hero.isFirstEnterTown()) {
        addNewHero(hero.getPlayerHeroId());
    } else if (hero.isEnteringTown()) {
        exploreHeroBack(hero.getPlayerHeroId());
    } else if (const auto spot = indoorSpot(hero)) {
        // A busy hero still joins the street's layer, at its door, not a random spot.
        putInStreet(hero, *spot);
        hero.showHide(true);
    } else if (hero.isInTownTask()) {
        putInStreet(hero, getRandomTownPosition());
        if (!hero.canBeSeen()) hero.showHide(true, true);
    }
}

void TownLayer::putInStreet(_character& hero, Vec2 position) {
    hero.putInLayer(*this, position);
    // townAI steps only the list rebuilt here, so a hero placed without this would stand still
    // until the next rebuild.
    refreshHeroLayers();
}

// --- Arrivals ---

void TownLayer::addHero(int id) {
    const auto hero = User->getHeroById(id);
    if (!hero) return;
    putInStreet(*hero, getLeftTownPosition());
    // Newcomers and those bound for the tavern head for its door, the rest for a random spot.
    const bool seeksTavern = hero->isFirstEnterTown() || hero->isGoingToPotHouse();
    hero->commandToMoveTo(seeksTavern ? fixTargetPositionTown(TownLayer_EatPoint) : getRandomTownPosition(),
                          {.priority = PRIORITY_BIG, .runType = ACT_RUNTYPE_CROSS, .ignoreControl = true});
}

void TownLayer::addNewHero(int id) {
    addHero(id);
    // Looked up again, since addHero reports nothing and does nothing for an unknown id.
    if (const auto hero = User->getHeroById(id)) hero->showSay("new_come");
}

void TownLayer::exploreHeroBack(int id) {
    const auto hero = User->getHeroById(id);
    if (!hero) return;
    // Before addHero, which reads the hero's state to choose where it walks.
    hero->setNoneTask();
    addHero(id);
    hero->showSay("explore_back", {.force = true});
}

void TownLayer::showBattleBack() {
    // The heroes are collected first, because bringing one back clears the task that the condition
    // may depend on.
    for (const auto& hero : allThat(User->heros, &_character::isEnteringTown)) exploreHeroBack(hero->getPlayerHeroId());
    ResetLayerZorder(*this);
}

void TownLayer::pauseToWatchTask(int id, HeroTaskState pausedState) {
    const auto hero = User->getHeroById(id);
    if (!hero) return;
    // Any state other than playing leads to the training ground.
    putInStreet(*hero,
                pausedState == _HERO_TASK_PLAYING ? fixTargetPositionTown(TownLayer_PlayPoint) : TownLayer_TrainPoint);
    hero->goToWatchTask();
}

void TownLayer::heroEnterPotHouseOk(int id) {
    const auto hero = User->getHeroById(id);
    if (!hero) return;
    hero->setSizeScaleRage(PotHouseLayer::kSizeIndoors);
    hero->setTaskState(_HERO_TASK_GOING_TO_POTHOUSE);
    hero->putInLayer(*potHouseLayer, potHouseLayer->getDoorPosition());
    // Only after the hero has changed layers, because the rebuild picks the street's walkers by
    // atLayer. Done earlier, it would still count the hero among them.
    refreshHeroLayers();
    // Without a place of its own, the hero gets no order to walk on from the door.
    if (const auto slot = potHouseLayer->getPos(id)) {
        hero->commandToMoveTo(
            *slot, {.force = true, .priority = PRIORITY_BIG, .runType = ACT_RUNTYPE_CROSS, .ignoreControl = true});
    }
    hero->addState(_SYS_SPEEDUP_STATE, *hero);
}

// --- Leaving ---

void TownLayer::seeOff(_character& hero) {
    // refreshHeroLayers adds the leavers to the walkers, so the hero can still be stepped on its
    // way out when User->heros no longer has it.
    leavers_.push_back(pin(hero));
    hero.setTaskState(_HERO_TASK_GOTO_OUT);
    // Old actions and talk are cleared before the farewell and the walk begin, so that clearing
    // them cannot cut those short.
    hero.clearActAndMind();
    hero.unShowTalk();
    hero.showSay("bye");
    hero.commandToMoveTo(
        TownLayer_CleanPoint,
        {.force = true, .priority = PRIORITY_MAX, .runType = ACT_RUNTYPE_CROSS, .ignoreControl = true});
}

void TownLayer::removeOutHero(int id) {
    std::erase_if(leavers_, [id](const auto& hero) { return hero->getPlayerHeroId() == id; });
    // The walkers hold the hero too, so without a rebuild it would stay in their list.
    refreshHeroLayers();
}

void TownLayer::showInfoTalk() {
    const Figures talkers =
        allThat(User->heros, [this](const _character& hero) { return hero.atLayer == this && hero.canTalk(); });
    // Nobody speaks when no hero in the street can talk; picking needs at least one.
    if (!talkers.empty()) dice().pick(talkers)->showSay("infomation");
}

}  // namespace tess
