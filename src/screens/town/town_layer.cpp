// The town's life: building it, showing it, and its work of every frame.
#include "screens/town/town_layer.h"

#include "base/random.h"
#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "model/figure/character.h"
#include "model/figure/labels_in_a_crowd.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "model/story/story_hero_node.h"
#include "model/town/crowds.h"
#include "rules/distances.h"
#include "rules/walking_areas.h"
#include "screens/buildings/hero_house_layer.h"
#include "screens/buildings/pot_house_layer.h"
#include "screens/buildings/user_bag_layer.h"
#include "screens/map/explore_popups.h"
#include "screens/story/story_layer.h"
#include "screens/story/town_stories.h"
#include "screens/town/hangup_layer.h"
#include "screens/town/magic_well.h"
#include "screens/town/town_scenery.h"

namespace tess {
namespace {

// The screen's left edge then shows the town's x = 480, since a town point is the screen's less
// this offset.
constexpr double kOpeningMoveX = -480;
// In frames.
constexpr int kPatrolPeriod = 3, kSpreadPeriod = 500, kWaitressPeriod = 1000;

}  // namespace

Ref<TownLayer> createTownLayer(Node& townNode) {
    const auto town = make<TownLayer>(townNode);
    homeTown = town;
    town->listenToTouches();
    town->initHeroChargeNode();
    // Before anybody moves in: placing a hero calls refreshHeroLayers, which needs potHouseLayer.
    town->createScreens();
    town->showInitNpcs();
    town->showHeros();
    // Needs both the screen and the heroes, so it follows createScreens and showHeros. The rebuild
    // after it then sees where everyone has ended up.
    town->hangUpLayer->gatherHeroes();
    town->refreshHeroLayers();
    if (auto results = User->getFinishExploreReward(); !results.empty()) {
        Panel_System->at("Panel_Setting").addChild(createLayerExploreReward(std::move(results)));
    }
    return town;
}

// The screens stay null here. createTownLayer has them made afterwards, once homeTown points to
// this town.
TownLayer::TownLayer(Node& node)
    : townNode(node),
      root(node.at("Layer_Town")),
      scenery(make<TownScenery>(root.at("bg"))),
      well(make<MagicWell>(*this)) {}

void TownLayer::createScreens() {
    // Each screen's close callback plays "button" and hides it.
    potHouseLayer = createPotHouseLayer(townNode.at("Layer_PotHouse"), guard([this] {
                                            PlayEffect("button");
                                            potHouseLayer->unShow();
                                        }));

    // Unlike the other two, this callback plays no sound itself.
    heroHouseLayer = createHeroHouseLayer(townNode.at("Layer_HeroHouse"), guard([this] { heroHouseLayer->unShow(); }));

    hangUpLayer = make<HangupLayer>(townNode.at("Layer_HangUp"), guard([this] {
                                        PlayEffect("button");
                                        hangUpLayer->unShow();
                                    }));

    userBagLayer = createUserBagLayer(townNode);
    userBagLayer->addClickToSmeltingBtn(guard([this](const Ref<Item>& item) {
        // The bag closes first, then the crucible opens with the chosen item.
        userBagLayer->unShow();
        showMelting(item);
    }));

    stories = make<TownStories>(*this);
}

void TownLayer::showTown() {
    townNode.setVisible(true);
    for (const auto& hero : allThat(User->heros, &_character::isInTown)) hero->setVisible(true);
    setTownPosition(kOpeningMoveX);
    refreshHeroLayers();
    // The timers go on while the town is hidden. Starting another pair at each showing would count
    // every frame twice and step everybody twice.
    if (!timerRunning(timer_)) {
        const auto firstTimer = [this] {
            // While this is above 0, neither the waitress nor the stories advance, though the
            // second timer keeps everybody moving.
            if (StoryHeroNodePanelShow > 0) return;
            // Frames 0 and 1000 are left out by the first comparison, so she can first serve at
            // 2000, then at 3000 and so on, if the main state holds at that very frame.
            if (GameState == GAME_STATE_MAIN && ms > kWaitressPeriod && ms % kWaitressPeriod == 0) serveHero();
            stories->tick();
        };
        const auto secondTimer = [this](double seconds) {
            dt += seconds;
            // Counted before the work, so that the street and the party's heroes are stepped with
            // the same frame number.
            ++ms;
            potHouseLayer->potHouseAI();
            townAI();
            // After the street, so that a hero who goes back there is not stepped twice.
            hangUpLayer->stepHeroes(ms);
        };
        timer_ = STARTTIMER(*this, firstTimer, 0);
        timer2_ = STARTTIMER(*this, secondTimer, 0);
    }
    touches_->paused = false;
    resumeStory();
}

// One that was cut off goes on; otherwise the first event that plays by itself may begin.
void TownLayer::resumeStory() {
    if (GameState != GAME_STATE_STORY && !stories->resume()) SendEventDispatcher(EVENT_AUTOPLAY_EVENT);
}

void TownLayer::unShowTown() {
    for (const auto& hero : allThat(User->heros, &_character::isInTown)) {
        hero->unShowTalk();
        hero->showSelect(false);
    }
    if (Node* heroInfo = Panel_System->child("Panel_Heroinfoall")) heroInfo->setVisible(false);
    townNode.setVisible(false);
    // Only touches stop; the timers are left running. A building still held down would no longer
    // hear the finger lift, so it is let go right after.
    touches_->paused = true;
    letGoOfBuilding();
}

void TownLayer::exit() {
    // The timers stop first, so that no frame's work reaches a screen that has already shut down.
    // The screens must exist by now, as they are used unchecked.
    STOPTIMER(timer_);
    STOPTIMER(timer2_);
    well->exit();

    stories->storyLayer->exit();

    potHouseLayer->exit();

    heroHouseLayer->exit();
}

// --- The walkers ---

void TownLayer::refreshHeroLayers() {
    potHouseLayer->refreshHeroLayers();
    // Built from scratch each time. Heroes are chosen by the layer they are on, while leavers and
    // townsfolk are added whatever their layer, which is why townAI checks it again.
    inTownMoveCharacters_ = allThat(User->heros, [this](const _character& hero) { return hero.atLayer == this; });
    for (const Figures* others : {&leavers_, &npcs}) {
        inTownMoveCharacters_.insert(inTownMoveCharacters_.end(), others->begin(), others->end());
    }
}

void TownLayer::townAI() {
    // Patrols and shuffling aside wait for a visible town outside battles and stories. The
    // walkers' own steps do not.
    const bool isWatched = isActive() && GameState != GAME_STATE_BATTLE && GameState != GAME_STATE_STORY;
    // With a period of 3 this is true at frames 1, 4, 7 and so on.
    if (isWatched && ms % kPatrolPeriod == 1) sendOnPatrol();
    // Walks over a copy, because a step may have the list rebuilt, as when a hero enters the
    // tavern. The copy also keeps each walker alive until the loop ends.
    for (const auto& walker : Figures(inTownMoveCharacters_)) {
        // One who has gone to another layer since the last rebuild is stepped there.
        if (walker->atLayer != this) continue;
        // Residents have no day of their own, yet the cart is one and has a way to go.
        const bool isCart =
            mache && walker->getTeamType() == mache->getTeamType() && walker->getTeamIndex() == mache->getTeamIndex();
        isCart ? walker->doTownAI(ms) : walker->doAI(ms);
        if (isWatched && ms % kSpreadPeriod == 1) spreadOut(*walker);
    }
    // After all the steps, so the labels follow this frame's positions. The layer is checked once
    // more, since a walker may have left during the loop.
    if (isActive())
        spreadLabels(
            allThat(inTownMoveCharacters_, [this](const _character& walker) { return walker.atLayer == this; }));
}

// One who stands in somebody's way, or else in something, shuffles aside.
void TownLayer::spreadOut(_character& walker) {
    if (!canShuffleAside(walker)) return;
    // Comparing team indexes also keeps the walker from being found in its own way.
    const Figures crowd = allThat(inTownMoveCharacters_, [&](const _character& other) {
        return other.getTeamIndex() != walker.getTeamIndex() && crowds(other, walker);
    });
    if (!crowd.empty()) {
        // It avoids just one of them, the last found; the others have to wait for a later round,
        // 500 frames on. Scenery is considered only when no figure is in the way.
        shuffleAwayFrom(walker, *crowd.back());
    } else if (const auto barrier = scenery->barrierAt(walker.getPosition(), walker.getWidth())) {
        // Slightly less than a full step: at a speed of 10 the value passed is 9.
        nudge(walker, *barrier, 0.9 * walker.getCurSpeed(), 45);
    }
}

}  // namespace tess
