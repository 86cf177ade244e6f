// How events show: as notices in the column, or on the map.
#include "base/random.h"
#include "core/node_tree.h"
#include "core/sound.h"
#include "data/constants/layouts.h"
#include "data/texts.h"
#include "engine/ui/widget.h"
#include "model/expedition/event.h"
#include "model/expedition/task.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "panels/event_notice.h"
#include "rules/distances.h"
#include "rules/flavour_texts.h"
#include "rules/lookups/figures.h"
#include "rules/travel.h"
#include "screens/map/fog.h"
#include "screens/map/hub.h"
#include "screens/map/town_events.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"
#include "widgets/buttons.h"
#include "widgets/guides.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kSlots = 5, kSlotsBelowScreen = 10;
constexpr double kSlideSeconds = 0.5;
constexpr int kMarkerZOrder = 20;
constexpr int kOpeningStory = 100;
constexpr int kFindAnimation = 517, kFightAnimation = 216;
constexpr double kMapAnimationScale = 0.3;

// Slots count from 1, and each lies one notice height further down than the one before.
Vec2 slotPosition(int slot) {
    return {EventNoticeShowStartX, EventNoticeShowStartY - slot * EventNoticeHeight};
}

// A random pick, so the same fight may name another monster when shown again. An empty list gives
// an empty name.
std::string nameOfOne(const std::vector<int>& soldiers) {
    return soldiers.empty() ? "" : GetSoldierName(dice().pick(soldiers));
}

}  // namespace

// Also serves every refresh: notices already in the column slide to their new slots, and putMarker
// leaves alone a marker that is still on the map. Only listed events use up a slot.
void TownEvents::showEvents() {
    int slot = 0;
    // Loops over a copy, so that the loop stays valid if showing an event changes the player's
    // list.
    for (const auto& event : std::vector(User->getEvents())) {
        event->needShowInList() ? showNoticeNode(*event, ++slot) : putEvent(event);
    }
}

void TownEvents::putNewEvent(const Ref<_event>& event) {
    if (event->needShowInList() && event->isInTown()) {
        // Joins at the end of the column: with two notices up, the new one takes slot 3.
        showNoticeNode(*event, static_cast<int>(column_.children().size()) + 1);
    } else {
        putEvent(event);
    }
    // Opens by itself only if it has a notice in the column; an event that went to the map waits
    // for its tap.
    if (event->isAutoPlay() && notice(event->getPlayerEventId())) showEventDetail(event->getPlayerEventId());
}

// --- The column ---

void TownEvents::showNoticeNode(const _event& event, int slot) {
    const int id = event.getPlayerEventId();
    // From the fifth on, notices share the last slot until a refresh moves them up.
    slot = std::clamp(slot, 1, kSlots);
    if (!notice(id)) {
        // The event's id becomes the node's tag, by which notices are later found, opened and
        // removed.
        Node& fresh = column_.addChild(GetNodeTree(kEventNoticeLayout), 0, id);
        // A new notice starts ten slots below its goal: one bound for slot 2 begins at the place
        // of slot 12 and slides up.
        fresh.setPosition(slotPosition(slot + kSlotsBelowScreen));
        fresh.setAnchor({0.4, 0.5});
        fresh.follow({1, 0}, {});
        // What the tap needs is copied now, because the event comes only as a reference. A
        // negative stage id marks a hero's story, which goes straight to its dialogue.
        setNoticeUI(event, fresh, [this, id, ofHeroStory = event.getPlayerGateId() < 0](int) {
            PlayEffect("button");
            ofHeroStory ? SendEventDispatcher(EVENT_SHOW_DIALOG, id) : showEventDetail(id);
        });
    }

    Node& node = *notice(id);
    Widget& button = node.at<Widget>("Button_Show");
    button.setTouchEnabled(false);
    eventNoticeNodeMoving = true;
    // Drops a slide still under way together with its closing call, so the button wakes only when
    // the latest slide ends.
    node.stopAllActions();
    node.run({act::moveTo(kSlideSeconds, slotPosition(slot)).eased(ease::sineOut),
              act::call([&button] { button.setTouchEnabled(true); })});
    // Not left to the notice, which may be removed on its way.
    column_.after(kSlideSeconds, [this] { eventNoticeNodeMoving = false; });
    if (event.getStoryId() != kOpeningStory) offerNoticeGuide(node, slotPosition(slot));
}

// The hole lays the whole notice open where it comes to rest, so that all of it takes the tap.
void TownEvents::offerNoticeGuide(const Node& notice, Vec2 resting) {
    if (!guideIsDue(0)) return;
    scene_.hideTouchMask();
    const auto open = [playerEventId = notice.tag()] {
        FinishGuide(0);
        SendEventDispatcher(EVENT_SHOW_DIALOG, playerEventId);
    };
    // The notice is still on its way, so the bounds are measured where it is now and moved by the
    // rest of its journey. If it has 500 units to climb on the screen, the hole is placed 500
    // higher.
    Rect button = notice.at("Button_Show").worldBounds();
    const Vec2 still = column_.toWorld(resting) - column_.toWorld(notice.position());
    button.x += still.x;
    button.y += still.y;
    const Vec2 hole = screenFraction(button.centre());
    CreateGuide({.onTap = open,
                 .hole = hole,
                 .holeSize = button.size(),
                 .arrowRotation = 180,
                 .arrow = {hole.x, hole.y - 0.12},
                 .textBox = {0.7, 0.3},
                 .text = L("guide0")});
}

// Takes down the notice only. The refresh numbers the slots anew from User's events, so the event
// must already be gone from there if its notice is to stay away.
void TownEvents::removeEventNode(int playerEventId) {
    column_.removeChildByTag(playerEventId);
    SendEventDispatcher(EVENT_REFRESH_EVENTS);
}

// --- The map ---

void TownEvents::putEvent(const Ref<_event>& event) {
    const int id = event->getPlayerEventId();
    switch (event->getEventId()) {
        case _EVENT_ID_FIND_GATE:
        case _EVENT_ID_FIND_ENEMY:
        // Nothing is drawn here for these three; a stage that arrives with an event is announced
        // separately by EVENT_GET_NEW_GATE.
        case _EVENT_ID_MONSTER_COME: break;
        case _EVENT_ID_GET_RESOUCE: showFind(*event); break;
        case _EVENT_ID_PRECIOUS_DEPOSITS: showDeposits(*event); break;
        case _EVENT_ID_EXPLORE_BATTLE: showExploreBattle(*event); break;
        case _EVENT_ID_INTELLIGENCE:
            SendEventDispatcher(EVENT_REFRESH_REWARDS);
            scene_.fog->cleanCloudArea(event->position(), InfoEyeShot);
            break;
        case _EVENT_ID_STORY: putMarker(*event, [id] { SendEventDispatcher(EVENT_SHOW_DIALOG, id); }); break;
        case _EVENT_ID_MEET_SUPER_HERO:
        case _EVENT_ID_MEET_HERO:
            // Keeps a reference to the event, whose position and hero are read only at the tap.
            // The server hears of the meeting only then.
            putMarker(*event, [this, event, id] {
                if (const auto hero = event->getHappenHero()) {
                    ShowNoticeTip(mapNoticePanel(), event->position(),
                                  L("Text_meet_hero", hero->getName(), hero->getName()), kUsualNotice);
                }
                removeMarker(id);
                sendServerConfirmTownEvent(id);
            });
            break;
        default:
            // putMarker returns false while the marker is still up, so the town's talk does not
            // start again at each refresh.
            if (putMarker(*event, {})) scene_.town->showInfoTalk();
    }
}

void TownEvents::showFind(const _event& event) {
    const auto hero = event.getHappenHero();
    if (!hero) return;
    paths_.addChild(createPassingAnimation(kFindAnimation, {.scale = kMapAnimationScale}))
        .setPosition(event.position());
    ShowNoticeTip(mapNoticePanel(), event.position(),
                  L("Txt_Get_Reward", hero->getName(), GetRewardInfoStr(event.getEventGetResources())), kUsualNotice);
}

// Only the glitter: what was found is the server's to hand over.
void TownEvents::showDeposits(const _event& event) {
    paths_.addChild(createPassingAnimation(kFindAnimation)).setPosition(event.position());
}

void TownEvents::showExploreBattle(const _event& event) {
    const auto hero = event.getHappenHero();
    if (!hero) return;
    // The ring follows from the distance between the event and the town. Without one, the notice
    // goes out with no monster's name.
    const auto ring = GetMapDistanceConfig(getMapDistance(event.position(), User->townPoint()));
    const ItemCounts& won = event.getEventGetResources();
    // Empty winnings stand for a defeat, and they decide which of the ring's two lists names the
    // monster.
    const std::string monster = ring ? nameOfOne(won.empty() ? ring->loseMonsters : ring->winMonsters) : "";
    paths_.addChild(createPassingAnimation(kFightAnimation, {.scale = kMapAnimationScale}))
        .setPosition(event.position());
    if (won.empty()) {
        ShowNoticeTip(mapNoticePanel(), event.position(),
                      L("Txt_ExploreBattle_Lose", hero->getName(), GetStrongMonsterTitle() + monster, hero->getName()),
                      kUsualNotice);
        const int playerHeroId = hero->getPlayerHeroId();
        if (const auto task = User->getDoingPlayerTaskByPlayerHeroId(playerHeroId)) task->unFinishTask(playerHeroId);
        return;
    }
    // Unlike showFind, this changes the player's holdings and not just the screen.
    User->addResource(won);
    ShowNoticeTip(mapNoticePanel(), event.position(),
                  L("Txt_ExploreBattle_Win", hero->getName(), monster) + GetRewardInfoStr(won), kUsualNotice);
}

bool TownEvents::putMarker(const _event& event, std::function<void()> onTap) {
    // Makes an empty entry for an unknown id. A marker that is gone or off the map is replaced,
    // and true means that a new one was made.
    Weak<Node>& marker = markers_[event.getPlayerEventId()];
    if (marker && marker->parent()) return false;
    marker = &paths_.addChild(GetNodeTree(RES.NodeEvent), kMarkerZOrder);
    marker->setPosition(event.position());
    if (onTap) onClick(*marker, "Button_Event", std::move(onTap));
    return true;
}

// The entry goes even if its node is already gone; an id without an entry does nothing.
void TownEvents::removeMarker(int playerEventId) {
    const auto entry = markers_.extract(playerEventId);
    if (entry && entry.mapped()) entry.mapped()->removeFromParent();
}

}  // namespace tess
