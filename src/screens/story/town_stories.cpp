/*
 * Plays stories in the town street, or hands those with scenery to storyLayer, in which case the
 * own story member stays null and tick() does nothing. showStory() hides heroes and walkers and
 * starts the story; tick() moves the view and the acts; unshowStory() undoes it all and credits
 * the drop. The lists cast_ and absent_ record what has to be taken away or shown again.
 */
#include "screens/story/town_stories.h"

#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "data/texts.h"
#include "engine/ui/widget.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "model/story/story_hero_node.h"
#include "rules/lookups/story_book.h"
#include "screens/story/story_layer.h"
#include "screens/town/town_layer.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The place that the view opens on, whatever the screen's width.
constexpr double kOpeningX = 1440;

void creditDrop(const Value& drop) {
    const auto items = fromValue<ItemCounts>(drop["getResources"]);
    for (const ItemCount& item : items) User->addResource(item.resourceId, item.num);
    // The notice appears only if the items give a text to show; the resources are added
    // regardless.
    if (const std::string names = GetRewardInfoStr(items); !names.empty()) {
        ShowNoticeTip(&Panel_System->at("Panel_Pop"), VisibleSize.centre(), L("Text_get", names), kUsualNotice);
    }
}

}  // namespace

// storyLayer is declared before town_ and so is built first, which is why it uses the parameter
// and not the member.
TownStories::TownStories(TownLayer& town)
    : storyLayer(make<StoryLayer>(town.root.at<Widget>("storyLayer"))), town_(town) {}

void TownStories::showStory(int storyId, Value drop, int heroId) {
    PlayMusic("bgm2");
    if (storyId <= 0) return;
    // One that is cut off by another is offered again at the next login.
    if (story || storyLayer->story) unshowStory();
    // Puts x 1440 of the town in the middle of the screen: at a width of 960 the town is moved to
    // -960. Any earlier story must be cleared away before this point, since unshowStory() would
    // bring back the people whom clearStreet() hides.
    town_.setTownPosition(VisibleSize.width / 2 - kOpeningX);
    clearStreet();

    const auto next = createStory(storyId, std::move(drop));
    // Emptied for every story, so that an ordinary one does not keep the node of the last hero's
    // story. A hero's story is not stored as the playing one, so this call leaves resume() nothing
    // of it to find.
    NowStoryHeroNode.reset();
    if (next->isHeroStory()) {
        readValue(GetHeroStoryNode(heroId, storyId), NowStoryHeroNode);
    } else {
        setPlayingStoryId(storyId);
    }
    if (next->hasScene()) {
        storyLayer->show(next);
    } else {
        story = next;
        story->setStart();
    }
    offerSkip(*next);
}

int TownStories::unshowStory() {
    for (const auto& hero : allThat(User->heros, &_character::isInTown)) hero->setVisible(true);
    for (const auto& npc : std::exchange(absent_, {})) npc->setVisible(true);
    // Both stages are closed, whichever was playing, and the story is kept so that its drop and id
    // can still be read at the end.
    const Ref<_story> inTown = closeStory(), onStage = storyLayer->unShow();
    for (const auto& figure : std::exchange(cast_, {})) {
        // A figure that removeNpc() has already taken from the town is still in cast_; erasing it
        // again changes nothing.
        std::erase(town_.npcs, figure);
        dismiss(*figure);
    }
    town_.refreshHeroLayers();

    const Ref<_story> ended = inTown ? inTown : onStage;
    if (!ended) return 0;
    creditDrop(ended->getDrop());
    return ended->getStoryId();
}

bool TownStories::resume() {
    const int storyId = playingStoryId();
    if (storyId <= 0) return false;
    // A finished story that need not be shown again is forgotten here, so the next call stops at
    // the test above.
    if (User->hasFinishedThisStory(storyId) && !createStory(storyId)->isNeedReShow()) {
        setPlayingStoryId(0);
        return false;
    }
    // Goes out before showStory(), which has to be called in story mode.
    SendEventDispatcher(EVENT_STORY_START);
    showStory(storyId);
    return true;
}

void TownStories::clearStreet() {
    town_.unSelectCharacter();
    // Heroes are not noted in absent_, because unshowStory() finds them by the same isInTown test.
    for (const auto& hero : allThat(User->heros, &_character::isInTown)) {
        hero->unShowBullets();
        hero->setVisible(false);
    }
    // Those who pass by or stroll would cross in front of the cast.
    for (const auto& walker : allThat(town_.npcs, [](const _character& npc) {
             return npc.isTraveler() || (npc.isResidentMoveNpc() && !npc.isStoryUit());
         }))
        stepAside(walker);
}

void TownStories::stepAside(const Ref<_character>& npc) {
    npc->setVisible(false);
    // Someone can be listed twice, as a walker and again when one of the cast plays them; being
    // shown twice does no harm.
    absent_.push_back(npc);
}

void TownStories::tick() {
    if (GameState != GAME_STATE_STORY || !story) return;
    followActor();
    step();
}

void TownStories::followActor() {
    // The view follows only an actor who runs or speaks, and otherwise rests where it is. At a
    // width of 960, an actor at 1700 puts the town at -1220.
    if (!storyActer || !(storyActer->isRunning() || storyActer->getSayingWords())) return;
    town_.setTownPosition(VisibleSize.width / 2 - storyActer->getPositionX());
}

CharacterHostLayer& TownStories::host() {
    return town_;
}

double TownStories::dt() const {
    return town_.dt;
}

Node& TownStories::root() {
    return town_.root;
}

// --- Figures ---

Ref<_character> TownStories::getNpc(TeamType teamType, int teamIndex) const {
    return town_.getNpc(teamType, teamIndex);
}

void TownStories::initNpc(const Ref<_character>& figure, const Entrance&) {
    for (const auto& npc : town_.npcs) {
        // Hides the townsperson whom this figure plays, so that the two are not seen together.
        // Figures of the story are passed over, so several of the cast may share a soldier id.
        if (!npc->isStoryUit() && npc->getSoldierId() == figure->getSoldierId()) stepAside(npc);
    }
    cast_.push_back(figure);
    town_.initNpc(figure, {.wait = NPC_ACT_WAIT_CD, .endlessHp = true, .walks = true, .ofStory = true});
}

bool TownStories::removeNpc(TeamType teamType, int teamIndex) {
    return town_.removeNpc(teamType, teamIndex);
}

bool TownStories::isInArea(const _character& figure) const {
    return figure.isInTownArea();
}

void TownStories::unShowOthersSay() {
    // Heroes are kept apart from the town's npcs, so both lists have to be gone through.
    for (const Figures* figures : {&town_.npcs, &User->heros}) {
        for (const auto& figure : *figures) figure->unShowSayLable();
    }
}

}  // namespace tess
