/*
 * Sends a hero's requests to the server and applies the replies. Each request goes through ask,
 * which marks the hero as waiting until the reply arrives; the public functions test that mark
 * first. Resting, playing and training also go through askToBegin, which books the record and then
 * starts the activity if the hero is still on the same errand. A refusal usually ends in giveUp,
 * which frees the hero and walks it to a waiting place.
 */
#include "model/town/hero_requests.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "model/town/home_town.h"
#include "net/request.h"
#include "rules/lookups/figures.h"
#include "rules/rows/figure_rows.h"

namespace tess {
namespace {

using HeroReply = std::function<void(_character&, const Reply&)>;

// Tells an answer of the server, even a refusal, from a reply that lacks the code or the time.
// Only the former may change the hero's record.
bool counts(const Reply& reply) {
    return reply.code().present() && reply["serverTime"].present();
}

bool granted(const Reply& reply) {
    return counts(reply) && reply.succeeded();
}

// Does not test the mark itself, so a caller must do so before calling.
void ask(_character& hero, Request request, HeroReply onReply) {
    hero.duty.isSendingServer = true;
    request.set("playerHeroId", hero.getPlayerHeroId());
    SendServerMsg(std::move(request), hero.guard([&hero, onReply = std::move(onReply)](const Reply& reply) {
        // Cleared before the handler runs, so that the handler may send the next request.
        hero.duty.isSendingServer = false;
        onReply(hero, reply);
    }));
}

void face(_character& hero, std::optional<Vec2> point) {
    if (point) hero.turnFaceTo(point->x >= hero.getPositionX());
}

// The hero says "cancel" only when the server really answered; without a proper answer it goes
// back to waiting in silence.
void giveUp(_character& hero, const Reply& reply) {
    if (counts(reply)) hero.showSay("cancel");
    hero.setNoneTask();
    walkToWaitPoint(hero);
}

// --- Resting, playing and training ---

// The totals in the reply do not hold the activity that it grants.
void takeRecord(_character& hero, const Reply& reply, HeroTaskState activity) {
    if (!counts(reply)) return;
    hero.resetHeroInfo(reply["pcDB"]);
    const auto row = GetHeroAct(activity);
    if (!row || !reply.succeeded()) return;
    if (activity == _HERO_TASK_PLAYING) hero.addTotalPlayTime(row->duration);
    if (activity == _HERO_TASK_TRAINING) hero.addTotalTrainTime(row->duration);
}

// A hero who has been given something else to do in the meantime takes only the record.
void askToBegin(_character& asker, HeroTaskState activity, HeroReply begin) {
    ask(asker, {"Heros", "heroAct", {{"heroAct", static_cast<int>(activity)}}},
        [activity, begin = std::move(begin), errand = asker.getTaskState()](_character& hero, const Reply& reply) {
            takeRecord(hero, reply, activity);
            // This holds for refusals too: if a hero who asked to play has since been sent to
            // rest, giveUp must not cancel the rest.
            if (hero.getTaskState() == errand) begin(hero, reply);
        });
}

void serverRecieveHeroSleep(_character& hero, const Reply& reply) {
    const auto bed = hero.atLayer ? hero.atLayer->getRestPoint(hero) : std::nullopt;
    // Without a layer or a bed there is nowhere to lie, so the hero is freed where it stands.
    if (!bed) return hero.setNoneTask();
    face(hero, bed);
    // Has to come before giveUp, since clearing afterwards would drop the walk that giveUp orders.
    hero.clearActAndMind();
    if (!granted(reply)) return giveUp(hero, reply);
    hero.setTaskState(_HERO_TASK_RESTING);
    hero.removeAllStates();
    hero.showHide(true);
}

void serverRecieveHeroPlay(_character& hero, const Reply& reply) {
    if (!hero.isInTown()) return;
    face(hero, hero.atLayer->getPlayPoint(hero));
    hero.clearActAndMind();
    if (!granted(reply)) return giveUp(hero, reply);
    hero.removeAllStates();
    hero.showHide(true);
    hero.setTaskState(_HERO_TASK_PLAYING);
    SendEventDispatcher(EVENT_ADD_HERO_TO_PLAY_SCENE, hero.getPlayerHeroId());
}

// The acts are not cleared here, as sendServerHeroTrain did so when it asked.
void serverRecieveHeroTrain(_character& hero, const Reply& reply) {
    if (!granted(reply)) return giveUp(hero, reply);
    hero.setTaskState(_HERO_TASK_TRAINING);
    // Puts the last act WAIT_CD before zero, so a count that starts at 0 has already waited long
    // enough.
    hero.action.lastActTime = -WAIT_CD;
    hero.showHide(true);
    SendEventDispatcher(EVENT_ADD_HERO_TO_TRAIN_SCENE, hero.getPlayerHeroId());
}

void serverRecieveHeroEnterPotHouse(_character& hero, const Reply& reply) {
    // This request does not go through askToBegin, so the handler itself checks that the hero
    // still wants to go in.
    if (!hero.isGoingToPotHouse()) return;
    hero.clearActAndMind();
    // A refused guest is marked as out instead of being sent to a waiting place.
    if (!granted(reply)) return hero.setTaskState(_HERO_TASK_OUT);
    hero.removeAllStates();
    hero.setTaskState(_HERO_TASK_WAITING_TO_HIRE);
}

// --- Breaking off ---

void showFlyingIcon(const _resource& gain) {
    constexpr double kFlightSeconds = 0.8;
    constexpr int kAbovePopups = 1000;
    // Only the show is lost without the panel; getDrops books the resource regardless.
    if (!Panel_System) return;
    Node& icon = Panel_System->at("Panel_Pop").addChild(GetNodeTree("WorldMap/MapResourceNode.csb"), kAbovePopups);
    icon.at<Text>("Text_ResourceNum").setText(std::to_string(gain.getNum()));
    icon.at<Image>("Image_Icon").setPicture(gain.getIcon());
    icon.setPosition(DesignWidth / 2, DesignHeight / 2);
    // On a design of 1000 by 500 the icon flies from (500, 250) to (800, 450) and then removes
    // itself.
    icon.run({act::moveTo(kFlightSeconds, {0.8 * DesignWidth, 0.9 * DesignHeight}), act::removeSelf()});
}

// Each valid drop gets its own icon and is booked at once, but all share one notice. If no drop is
// valid, no notice appears.
void getDrops(_user& user, _character& finder, const ItemCounts& drops) {
    std::string list;
    for (const ItemCount& drop : drops) {
        if (!drop.valid()) continue;
        const _resource gain(drop.resourceId, drop.num);
        showFlyingIcon(gain);
        user.addResource(drop.resourceId, drop.num);
        list += " " + gain.getShowString();
    }
    if (!list.empty()) finder.showNotice(L("Txt_Get_Reward", finder.getName(), list), 1);
}

void serverRecievePauseTask(_character& hero, const Reply& reply, std::optional<HeroTaskState> brokenOff) {
    if (!granted(reply)) return giveUp(hero, reply);
    // The server decides what the hero does next; a reply without a state means none.
    hero.setTaskState(static_cast<HeroTaskState>(reply["pcDB"]["taskState"].integer(_HERO_TASK_NONE)));
    hero.clearActAndMind();
    // With nothing broken off the hero just stands. Otherwise listeners learn which activity it
    // was, because the state has been overwritten by now.
    if (!brokenOff) return hero.showWait();
    SendEventDispatcher(EVENT_PAUSE_TO_WATCHTASK, hero.getPlayerHeroId(), static_cast<int>(*brokenOff));
}

}  // namespace

void sendServerHeroSleep(_character& hero) {
    // This test comes before the event and the wait, so calls repeated on every tick do not open
    // the house again.
    if (hero.duty.isSendingServer) return;
    SendEventDispatcher(EVENT_OPEN_HEROHOUSE, hero.getPlayerHeroId());
    hero.showWait();
    askToBegin(hero, _HERO_TASK_RESTING, serverRecieveHeroSleep);
}

void sendServerHeroPlay(_character& hero) {
    if (hero.duty.isSendingServer) return;
    hero.showWait();
    askToBegin(hero, _HERO_TASK_PLAYING, serverRecieveHeroPlay);
}

void sendServerHeroTrain(_character& hero) {
    if (hero.duty.isSendingServer) return;
    // Sent before the acts are cleared, so the errand is noted as it was when the hero arrived.
    askToBegin(hero, _HERO_TASK_TRAINING, serverRecieveHeroTrain);
    hero.clearActAndMind();
    hero.showWait();
    if (hero.atLayer) face(hero, hero.atLayer->getNearestScarecrow(hero));
}

void sendServerHeroEnterPotHouse(_character& hero) {
    if (hero.duty.isSendingServer) return;
    SendEventDispatcher(EVENT_OPEN_POTHOUSE, hero.getPlayerHeroId());
    ask(hero, {"Player", "heroEnterPotHouse"}, serverRecieveHeroEnterPotHouse);
}

void _character::sendServerHeroPauseTask(std::optional<HeroTaskState> brokenOff) {
    if (duty.isSendingServer) return;
    // The user and the task are noted when asking, so the drops go to the player who asked,
    // whoever is current when the reply comes.
    ask(*this, {"Heros", "heroPauseTask"},
        [brokenOff, user = User, doing = getTaskState()](_character& hero, const Reply& reply) {
            if (granted(reply)) hero.resetHeroInfo(reply["pcDB"]);
            // A hero who has started something else meanwhile keeps doing it, but the record above
            // and the drops below are still taken.
            if (hero.isInTask(doing, _HERO_TASK_NONE)) serverRecievePauseTask(hero, reply, brokenOff);
            if (granted(reply) && user) getDrops(*user, hero, fromValue<ItemCounts>(reply["drops"]));
        });
}

}  // namespace tess
