/*
 * Switches the world map scene into and out of story playing. The start and end events, the Skip
 * button and direct calls for a town story all lead here. Going in sets the music and GameState
 * and hides the interface of the battle or the town. Going out sets them back, closes the story
 * where it played and reports its id to the server, whose reply may bring a gate, events and
 * rewards. Both directions ask runningBattle which of the two places is meant.
 */
#include "screens/story/story_mode.h"

#include "core/run_state.h"
#include "core/sound.h"
#include "data/texts.h"
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "model/player/user.h"
#include "model/story/story_hero_node.h"
#include "net/request.h"
#include "panels/reward_chest.h"
#include "screens/battle/battle_layer.h"
#include "screens/map/hub.h"
#include "screens/map/launch.h"
#include "screens/map/town_events.h"
#include "screens/map/world_map_scene.h"
#include "screens/startup/story_lists.h"
#include "screens/story/battle_stories.h"
#include "screens/story/town_stories.h"
#include "screens/town/town_layer.h"
#include "widgets/buttons.h"
#include "widgets/guides.h"
#include "widgets/letterbox.h"
#include "widgets/notices.h"

namespace tess {
namespace {

void endStory(WorldMapScene& scene, const EventMessage&) {
    // Comes first, since goOutStoryMode clears NowStoryHeroNode.
    scene.launch->finishHeroStoruyNode();
    scene.storyMode->goOutStoryMode();
}

const Routes routes({
    {EVENT_STORY_START, [](WorldMapScene& scene, const EventMessage&) { scene.storyMode->goToStoryMode(); }},
    {EVENT_STORY_END, endStory},
});

const bool resets = resetWithRunState([] {
    NowStoryHeroNode.reset();
    StoryHeroNodePanelShow = 0;
});

// Whether an event came with it.
bool serverRecieveFinishStory(_user& player, const Value& data, int storyId) {
    player.addFinishedStorys(storyId);
    bool eventCame = false;
    if (const auto gate = data["pgDB"].has("playerGateId") ? player.addGate(data["pgDB"]) : nullptr) {
        SendEventDispatcher(EVENT_GET_NEW_GATE, gate->getPlayerGateId());
    }
    for (const Value& record : data["peDB"].items()) {
        if (const auto event = player.addEvent(record)) {
            SendEventDispatcher(EVENT_PUT_EVENT, event->getPlayerEventId());
            eventCame = true;
        }
    }
    if (data["drop"].has("dropResources")) ShowRewards(fromValue<Drop>(data["drop"]));
    return eventCame;
}

// A hero's story is finished through the story book instead.
void sendServerFinishStory(int storyId) {
    if (findRowOrBlank<StoryRow>(storyId)->storyType == _STORY_TYPE_HERO) return;
    Request request("Events", "finishStory", {{"storyId", storyId}});
    if (const auto won = User->getLoyalFromStory()) {
        request.set("addLoyalvalues", won->storyLoyalValue).set("targetPlayerHeroId", won->storyLoyalHero);
        // Cleared as soon as it is in the request, so that the next story's report does not carry
        // it again.
        User->clearLoyalFromStory();
    }
    SendServerMsg(request, [storyId, user = User](const Reply& reply) {
        // A reply that arrives after another user has taken over is dropped, or its gate and
        // rewards would be announced to the wrong player.
        if (user != User) return;
        // A failed reply counts as no event, so the mask can still be lifted below.
        const bool eventCame = reply.succeeded() && serverRecieveFinishStory(*user, reply.data(), storyId);
        // The story's end shut out every touch but the first guide's, which only the new event's notice brings.
        const auto scene = NowRunScene.lock();
        if (!eventCame && scene && guideIsDue(0)) scene->hideTouchMask();
    });
}

void readStorytest() {
    if (loadStoryLists()) ShowSystemInfo(L("Txt_StoriesReloaded"));
}

}  // namespace

StoryMode::StoryMode(WorldMapScene& scene) : scene_(scene) {
    onClick(*Panel_System, "Panel_MaskTop/Button_Jump", guard([this] {
        // Skip does nothing while the task panel of a hero's story is open.
        if (StoryHeroNodePanelShow <= 0) goOutStoryMode();
    }));
    onClick(*Panel_System, "Layer_TestPanel/Button_Storytest", readStorytest);
}

Ref<BattleLayer> StoryMode::runningBattle() const {
    const auto battle = scene_.battleLayer.lock();
    return battle && battle->isActive() ? battle : nullptr;
}

void StoryMode::goToStoryMode() {
    PlayMusic("bgm2");
    GameState = GAME_STATE_STORY;
    // A story resumed at login finds the map's guide up already; its end offers that again.
    UnShowGuide();
    if (const auto battle = runningBattle()) {
        battle->unShowAllUI();
    } else {
        // Without a battle the story plays in town, so the town is opened before the interface is
        // hidden.
        if (!scene_.isInTown()) scene_.openTown();
        scene_.unShowAllUI();
    }
    PanelSystemShowStoryStart();
}

void StoryMode::playInTown(int storyId, Value drop, int heroId) {
    if (storyId <= 0) return;
    // Has to come before showStory, as it opens the town if need be.
    goToStoryMode();
    scene_.town->stories->showStory(storyId, std::move(drop), heroId);
}

void StoryMode::goOutStoryMode() {
    // An action cut short may leave the root off its place, so it is put back at the origin.
    scene_.root().stopAllActions();
    scene_.root().setPosition(0, 0);
    setPlayingStoryId(0);
    NowStoryHeroNode.reset();

    // Asked once, before the story closes, so that the music, GameState and the closing go by one
    // answer.
    const auto battle = runningBattle();
    PlayMusic(battle ? "battle" : "bgm");
    GameState = battle ? GAME_STATE_BATTLE : GAME_STATE_MAIN;
    const int storyId = battle ? battle->stories->storyOver() : scene_.town->stories->unshowStory();
    if (!battle) scene_.showAllUI();

    // An id of 0 or less is neither taken off the map nor reported.
    if (storyId > 0) {
        scene_.townEvents->removeStoryInformationResourceNode(storyId);
        sendServerFinishStory(storyId);
    }
    PanelSystemShowStoryEnd();
    scene_.offerMapGuide();
}

}  // namespace tess
