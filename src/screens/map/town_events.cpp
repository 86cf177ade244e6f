// Asking for events, acting on them and confirming them.
#include "screens/map/town_events.h"

#include "core/clock.h"
#include "core/memory.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/correspondence.h"
#include "model/player/user.h"
#include "net/request.h"
#include "screens/buildings/pot_house_layer.h"
#include "screens/map/camera.h"
#include "screens/map/expeditions.h"
#include "screens/map/global_notices.h"
#include "screens/map/hub.h"
#include "screens/map/launch.h"
#include "screens/map/markers.h"
#include "screens/map/world_map_scene.h"
#include "screens/story/story_mode.h"
#include "screens/town/town_layer.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The message names an event that User holds by its id, or carries the event itself. An id that
// User does not know is dropped.
void putEventOfMessage(WorldMapScene& scene, const EventMessage& message) {
    const auto event = message.id.present() ? User->getEvent(message.id.integer()) : message.index.object<_event>();
    if (event) scene.townEvents->putNewEvent(event);
}

// Lets other code reach the scene's events by message, without holding a reference to them.
const Routes routes({
    {EVENT_PUT_EVENT, putEventOfMessage},
    {REMOVE_EVENT_NODE,
     [](WorldMapScene& scene, const EventMessage& event) { scene.townEvents->removeEventNode(event.id.integer()); }},
    {EVENT_REFRESH_EVENTS, [](WorldMapScene& scene, const EventMessage&) { scene.townEvents->showEvents(); }},
    {EVENT_AUTOPLAY_EVENT, [](WorldMapScene& scene, const EventMessage&) { scene.townEvents->autoPlayEvent(); }},
    {EVENT_SHOW_DIALOG,
     [](WorldMapScene& scene, const EventMessage& event) { scene.townEvents->showDialog(event.id.integer()); }},
});

}  // namespace

// Both panels are looked up once and kept as references, so they must exist before this object is
// made and outlast its use of them.
TownEvents::TownEvents(WorldMapScene& scene)
    : scene_(scene), column_(scene.Panel_UI.at("Panel_Notice")), paths_(scene.Panel_Map.at("Panel_Path")) {}

// --- The poll ---

void TownEvents::sendServerHappenTownEvent() {
    // Sets the scene's flag and reads its old value in one step: while a request is out, a further
    // poll returns without sending.
    if (std::exchange(scene_.isSendingServer, true)) return;
    garbageClear();
    SendServerMsg({"Events", "happenTownEvent", {{"logType", 1}, {"logContent", ""}}},
                  guard([this](const Reply& reply) { serverRecieveHappenTownEvent(reply); }));
}

void TownEvents::serverRecieveHappenTownEvent(const Reply& reply) {
    // Cleared before any return, since a malformed reply would otherwise block every later poll.
    scene_.isSendingServer = false;
    if (!reply.code().present() || !reply["serverTime"].present()) return;
    if (const Value happenings = reply.data(); reply.succeeded() && happenings.present()) {
        // The time moves on only with a successful reply that carries happenings, even if their
        // list is empty.
        User->setLastTownEventTime(GetFixedClientTime());
        for (const Value& happening : happenings.values()) {
            const int kind = happening["peDB"]["eventId"].integer();
            if (kind == _EVENT_ID_INFOMATION) {
                scene_.town->showInfoTalk();
            } else if (kind > 0 && Reply(happening).succeeded()) {
                addNewEvent(happening);
            }
        }
    }
    takeSideNews(reply);
}

void TownEvents::addNewEvent(const Value& happening) {
    // Stored ahead of the event, because putting up an event can ask for a refresh of the rewards,
    // as putEvent does for _EVENT_ID_INTELLIGENCE.
    if (happening["prwDB"].present()) User->addReward(fromValue<RewardRecord>(happening["prwDB"]));
    Ref<_event> event;
    // Without this mark no event is made, yet a hero or stage in the same happening is still taken
    // in below.
    if (happening["isShowInList"] == "TRUE") {
        event = User->addEvent(happening["peDB"]);
        // Sent only after addEvent, since putEventOfMessage looks the id up in User.
        if (event) SendEventDispatcher(EVENT_PUT_EVENT, event->getPlayerEventId());
        PlayEffect("ui_event");
    }
    if (happening["pcDB"].present()) {
        if (const auto hero = User->addHero(fromValue<HeroRecord>(happening["pcDB"])))
            scene_.town->potHouseLayer->welcome(*hero);
    }
    if (const auto gate =
            happening["pgDB"]["playerGateId"].integer() > 0 ? User->addGate(happening["pgDB"]) : nullptr) {
        // Gives the event the stage's id, which showEventDetail later uses to lead the player
        // there.
        if (event) event->setGate(gate->getPlayerGateId());
        SendEventDispatcher(EVENT_GET_NEW_GATE, gate->getPlayerGateId());
    }
    SendEventDispatcher(EVENT_REFRESH_EVENTS);
}

// What comes with a poll's reply whatever its code.
void TownEvents::takeSideNews(const Reply& reply) {
    // News is told by number alone: with three messages held, a reply with four replaces them and
    // lights the notice, while another three change nothing.
    if (auto messages = fromValue<std::vector<TownMessage>>(reply["pemessDB"]);
        messages.size() > User->getPlayerEventMessageData().size()) {
        User->setPlayerEventMessageData(std::move(messages));
        SendEventDispatcher(EVENT_EVENTPOINT_SHOW, "notice_light");
    }
    // The mails themselves are not stored here; only the light goes on. While no mail list is
    // held, there is nothing to compare with and no light.
    if (MailsRecodesData && reply["mailsDB"].size() > std::ssize(*MailsRecodesData))
        SendEventDispatcher(EVENT_EVENTPOINT_SHOW, "mailbox_light");
    scene_.globalNotices->showGlobalNotice(reply["globalN"]);
    const Value bosses = reply["newWB"];
    for (const Value& record : bosses.values()) {
        // A boss that User already has is passed over, so a list repeated from poll to poll
        // announces it once.
        if (User->getGateById(record["playerGateId"].integer())) continue;
        if (const auto gate = User->addGate(record)) SendEventDispatcher(EVENT_GET_NEW_GATE, gate->getPlayerGateId());
    }
}

// --- Acting on a notice ---

void TownEvents::autoPlayEvent() {
    for (const auto& node : column_.children()) {
        const auto event = User->getEvent(node->tag());
        // Returns at the first match, so one call opens a single event and the loop does not go on
        // over a column that may have changed.
        if (event && event->isAutoPlay()) return showEventDetail(node->tag());
    }
}

// Closes the stage's popup even when the event is unknown. Cases that return leave the
// confirmation to a later step: a story to showDialog, a defence to the party's departure. Those
// that break are confirmed at the end.
void TownEvents::showEventDetail(int playerEventId) {
    scene_.unShowGateAndTempPath();
    const auto event = User->getEvent(playerEventId);
    if (!event) return;
    switch (event->getEventId()) {
        case _EVENT_ID_STORY: return SendEventDispatcher(EVENT_SHOW_DIALOG, playerEventId);
        case _EVENT_ID_MONSTER_COME: return prepareDefence(*event);
        case _EVENT_ID_MEET_SUPER_HERO:
        case _EVENT_ID_MEET_HERO: showNewcomer(*event); break;
        case _EVENT_ID_INTELLIGENCE:
            scene_.closeTown();
            scene_.markers->goAndShowMapReward(event->position());
            break;
        case _EVENT_ID_FIND_GATE:
            scene_.closeTown();
            goAndShowGate(event->getPlayerGateId());
            break;
        default: break;
    }
    sendServerConfirmTownEvent(playerEventId);
}

void TownEvents::showNewcomer(const _event& event) {
    if (!scene_.isInTown()) scene_.openTown();
    // One who came before this login is still only a record.
    scene_.town->potHouseLayer->showHeros();
    const auto hero = event.getHappenHero();
    if (!hero) return;
    // Where the hero is decides what opens: the pot house, the town scrolled to the hero, or the
    // map. A hero in town who cannot be seen gets no greeting.
    if (hero->isInTown()) {
        if (hero->isInPotHouse()) {
            scene_.town->potHouseLayer->show();
        } else if (hero->canBeSeen()) {
            // Scrolls so that the hero stands mid-screen: on a screen 960 wide, a hero at x 300
            // gives 480 - 300 = 180. An x below 0 counts as 0.
            scene_.town->setTownPosition(VisibleSize.width / 2 - std::max(hero->motion.x, 0.0));
        } else {
            return;
        }
        hero->showSay("new_come");
    } else if (!hero->isAtBattleLayer()) {
        scene_.closeTown();
        scene_.expeditions->findshowHeroInfo(hero->getPlayerHeroId());
    }
}

void TownEvents::goAndShowGate(int playerGateId) {
    const auto gate = User->getGateById(playerGateId);
    if (!gate) return;
    scene_.camera->lockGate(playerGateId);
    ShowNoticeTip(mapNoticePanel(), gate->position(), L("Txt_Found_Gate"));
    // The camera and the tip go to the stage in any case, but its popup opens only if its icon is
    // on the map.
    if (scene_.markers->gateIcon(playerGateId)) scene_.showGate(playerGateId);
}

// The event is confirmed only when the party sets off.
void TownEvents::prepareDefence(const _event& event) {
    scene_.launch->readyToChargeStart();
    // The task starts and ends at the town, as the party fights at home. The callback takes a copy
    // of the id, because the event is only a reference.
    scene_.town->setHeroCharge(
        createTask(_TASK_TYPE_ATTACK, User->townPoint(), User->townPoint(), event.getPlayerGateId()),
        guard([this, id = event.getPlayerEventId()] { sendServerConfirmTownEvent(id); }));
    scene_.town->heroChargeStart();
}

// --- Confirming ---

void TownEvents::showDialog(int playerEventId) {
    if (User->getEvent(playerEventId)) sendServerConfirmTownEvent(playerEventId);
}

void TownEvents::sendServerConfirmTownEvent(int playerEventId) {
    // A hero's story is played without asking the server, so it never enters confirming_ and is
    // not forgotten here.
    if (const auto event = User->getEvent(playerEventId); event && event->isHeroStoryEvent()) {
        return scene_.storyMode->playInTown(event->getStoryId(), {}, event->getStoryheroId());
    }
    // Holds the ids whose answer is awaited. A second tap on the same notice finds its id there
    // and sends nothing.
    if (!confirming_.insert(playerEventId).second) return;
    SendServerMsg(
        {"Events", "confirmTownEvent", {{"playerEventId", playerEventId}}},
        guard([this, playerEventId](const Reply& reply) { serverRecieveConfirmEvent(reply, playerEventId); }));
}

void TownEvents::serverRecieveConfirmEvent(const Reply& reply, int playerEventId) {
    // Removed whatever the answer, so that a confirmation that failed can be sent again.
    confirming_.erase(playerEventId);
    // This error code is treated like success, so that the event leaves the screen instead of
    // failing at each tap.
    if (reply.succeeded() || reply.code() == "PlayerEventIdNotExit") {
        // Has to come before forget, which takes the event and its story id out of User.
        if (const auto event = User->getEvent(playerEventId); event && event->isStoryEvent()) {
            scene_.storyMode->playInTown(event->getStoryId(), reply["drop"]);
        }
        forget(playerEventId);
    }
    SendEventDispatcher(EVENT_REFRESH_EVENTS);
}

void TownEvents::removeStoryInformationResourceNode(int storyId) {
    // Loops over a copy, because forget removes events from the player's own list.
    for (const auto& event : std::vector(User->getEvents())) {
        if (event->getStoryId() != storyId || event->isHeroStoryEvent()) continue;
        forget(event->getPlayerEventId());
        SendEventDispatcher(EVENT_REFRESH_EVENTS);
    }
}

// Clears the event from the data, the column and the map together. Callers send
// EVENT_REFRESH_EVENTS afterwards; with the event gone from User, that refresh closes the gap in
// the column and does not bring the notice back.
void TownEvents::forget(int playerEventId) {
    User->removeEvent(playerEventId);
    column_.removeChildByTag(playerEventId);
    removeMarker(playerEventId);
}

}  // namespace tess
