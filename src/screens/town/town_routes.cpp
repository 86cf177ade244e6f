// The events that the world map hands to the town.
#include "data/constants/town.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "rules/walking_areas.h"
#include "screens/map/hub.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/hangup_layer.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"

namespace tess {
namespace {

// Wraps a method of the town in the signature that the routes table takes. The method is a
// template argument, so each route gets a plain function of its own and needs no captured state.
template <void (TownLayer::*operation)()>
void tell(WorldMapScene& scene, const EventMessage&) {
    (*scene.town.*operation)();
}

// For methods that take a number, which the event carries in its id.
template <void (TownLayer::*operation)(int)>
void tellId(WorldMapScene& scene, const EventMessage& event) {
    (*scene.town.*operation)(event.id.integer());
}

// Here the event's id is text: the name of a building's lit twin, as the scenery's news marks
// expect.
template <void (TownScenery::*operation)(const std::string&)>
void mark(WorldMapScene& scene, const EventMessage& event) {
    (*scene.town->scenery.*operation)(event.id.text());
}

// Heroes out exploring, and those not hired, are left where they are.
void callHeroesToBoard(WorldMapScene& scene, const EventMessage&) {
    for (const auto& hero : Figures(User->heros)) {
        if (!hero->isUnHired() && !hero->isExploring()) hero->goToHeroCharge(scene.town->getCurrentTask().get());
    }
}

void sendOnToBoard(WorldMapScene& scene, const EventMessage& event) {
    // The id is a number for the town to use, while index carries the task state as a plain
    // integer, so it must hold a value of HeroTaskState.
    scene.town->pauseToWatchTask(event.id.integer(), static_cast<HeroTaskState>(event.index.integer()));
}

void stepOutOfTavern(WorldMapScene& scene, const EventMessage& event) {
    const auto hero = User->getHeroById(event.id.integer());
    // An id that matches no hero is ignored. Otherwise the hero is put at the tavern's spot first,
    // since the walk to a random place has to start from there.
    if (!hero) return;
    scene.town->putInStreet(*hero, fixTargetPositionTown(TownLayer_EatPoint));
    hero->hideHireTimeBar();
    walkTo(*hero, getRandomTownPosition());
}

// The hero is dropped from the player's list and from the town by the same id, so that neither
// keeps someone the other has let go.
void forgetHero(WorldMapScene& scene, const EventMessage& event) {
    User->removeHero(event.id.integer());
    scene.town->removeOutHero(event.id.integer());
}

// Serves both the play and the train event, as the hero is handed over in the same way for either.
void beginIdleActivity(WorldMapScene& scene, const EventMessage& event) {
    if (const auto hero = User->getHeroById(event.id.integer())) scene.town->hangUpLayer->addHeroToLayer(*hero);
}

// What an event carries decides its wrapper: tell for nothing, tellId for a number, mark for a
// building's name. Events that need more than one call, or a hero looked up first, have a function
// of their own above.
const Routes routes({
    {EVENT_ADD_HERO_TO_PLAY_SCENE, beginIdleActivity},
    {EVENT_ADD_HERO_TO_TRAIN_SCENE, beginIdleActivity},
    {EVENT_REFRESH_HANGUP, [](WorldMapScene& scene, const EventMessage&) { scene.town->hangUpLayer->refreshBg(); }},
    {EVENT_BACK_TOWN, tellId<&TownLayer::exploreHeroBack>},
    {EVENT_HERO_CHARGE_START, callHeroesToBoard},
    {EVENT_PAUSE_TO_WATCHTASK, sendOnToBoard},
    {EVENT_HERO_TAKE_TASK_OK, tell<&TownLayer::showHeroCharge>},
    {EVENT_HERO_ENTER_POTHOUSE_OK, tellId<&TownLayer::heroEnterPotHouseOk>},
    {EVENT_OUT_POTHOUSE, stepOutOfTavern},
    {EVENT_CASTOUTED_HERO, forgetHero},
    {EVENT_OPEN_HEROHOUSE, tell<&TownLayer::showOpenHeroHouse>},
    {EVENT_OPEN_POTHOUSE, tell<&TownLayer::showOpenPotHouse>},
    {EVENT_SHOW_HEROHOUSE, tell<&TownLayer::showHeroHouse>},
    {EVENT_SHOW_ALCHIMIE, tell<&TownLayer::showAlchimieHouse>},
    {EVENT_REFRESH_HEROS, tell<&TownLayer::refreshHeros>},
    {EVENT_HEROHOUSE_SELECT_EQUIPMENT, tellId<&TownLayer::selectEquipment>},
    {EVENT_EVENTPOINT_SHOW, mark<&TownScenery::updateRedPointNewMess>},
    {EVENT_EVENTPOINT_UNSHOW, mark<&TownScenery::delRedPointNewMess>},
});

}  // namespace
}  // namespace tess
