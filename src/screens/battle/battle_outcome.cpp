/*
 * Applies the server's answer about a finished battle to the player, the stage and the heroes, and
 * returns the changes as a BattleOutcome. applyBattleEnd releases the stage and the task first,
 * then settles whether the reply counts and who won, and only after that hands out experience,
 * drops and new stages through the helpers above it. learnLevelGains is a separate step that turns
 * a count of new levels into gained attributes; it may answer at once or only when its own request
 * returns.
 */
#include "screens/battle/battle_outcome.h"

#include "core/events.h"
#include "engine/io/platform.h"
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"

namespace tess {
namespace {

void markWon(_user& user, _gate& gate) {
    gate.setFinished();
    // A stage without an event yields 0 here, and then there is nothing to remove or to announce.
    if (const int eventId = user.getPlayerEventIdByPlayerGateId(gate.getPlayerGateId()).value_or(0); eventId > 0) {
        user.removeEvent(eventId);
        SendEventDispatcher(REMOVE_EVENT_NODE, eventId);
    }
    store().setInt(fmt::format("gate_clear_{}", gate.getGateId()), 1);
    store().flush();
}

// Compares the bar before and after addExp, so `to` may be lower than `from`: going from 80
// percent of level 3 to 20 percent of level 5 gives {80, 20, 2}. A level that asks for no
// experience counts as a full bar, which also avoids a division by zero.
ExpGain gainExp(_character& hero, double exp) {
    const auto percent = [&] { return hero.getLevelExp() > 0 ? 100 * hero.getLeftExp() / hero.getLevelExp() : 100; };
    const double from = percent();
    const int level = hero.getLevel();
    hero.addExp(exp);
    return {from, percent(), hero.getLevel() - level};
}

ExpGain gainExp(_user& user, double exp) {
    const double from = user.getCurrentExpPercent().percent;
    const int level = user.getLevel();
    if (exp > 0) user.addExp(exp);
    return {from, user.getCurrentExpPercent().percent, user.getLevel() - level};
}

void credit(_user& user, const Drop& drops) {
    for (const ItemCount& item : drops.dropResources) user.addResource(item.resourceId, item.num);
    for (const EquipmentRecord& piece : drops.dropEquipments) user.addEquipment(piece);
    for (const HeroRecord& hero : drops.heros) {
        // A record with resAry pays out that resource in place of a hero.
        if (hero.resAry) {
            user.addResource(*hero.resAry);
        } else if (worldMap() && &user == User.get()) {
            worldMap()->town->showOneHeroInLayer(hero);
        }
    }
}

void openWhatFollows(_user& user, const _gate& gate, const Value& data) {
    if (data.has("gateok")) {
        if (gate.isStoryGate()) user.addFinishGate(gate.getGateId(), gate.getX(), gate.getY());
        user.deleteGate(gate.getPlayerGateId());
    }
    const Value events = data["peDB"];
    for (const Value& record : events.values()) {
        if (const auto event = user.addEvent(record)) SendEventDispatcher(EVENT_PUT_EVENT, event->getPlayerEventId());
    }
    if (const auto next = data.has("pgDB") ? user.addGate(data["pgDB"]) : nullptr)
        SendEventDispatcher(EVENT_GET_NEW_GATE, next->getPlayerGateId());
}

Primaries primariesOf(const _character& hero) {
    return {hero.getStr(), hero.getAgi(), hero.getInt()};
}

}  // namespace

BattleOutcome applyBattleEnd(const BattleReport& report, const Reply& reply) {
    _user& user = *report.user;
    _gate& gate = *report.gate;
    gate.resetState();
    user.deleteTaskById(report.playerTaskId);
    // A refusal ends here, with the stage and the task already released. The code task_invalid is
    // let through, so a win still marks the stage.
    if (!reply.succeeded() && reply.code() != "task_invalid") return {};

    const Value data = reply.data();
    BattleOutcome outcome{.accepted = true, .won = report.won, .drops = fromValue<Drop>(data["drop"])};
    // For a world monster the reply overrules the report: isDead of 0 turns a reported win into a
    // loss, and 1 a loss into a win.
    if (gate.isWorldMonsterGate() && data.has("isDead")) outcome.won = data["isDead"].integer() > 0;
    // This comes before the check for details, so a win counts even when the reply carries none.
    if (outcome.won) markWon(user, gate);
    if (!data.present()) return outcome;

    user.updateEventCountBattleNum(gate.getGateType(), fromValue<std::optional<BattleCount>>(data["pecDB"]));
    for (const auto& hero : report.party) {
        outcome.heroes.emplace_back(hero, gainExp(*hero, outcome.drops.dropHeroExp));
    }
    outcome.player = gainExp(user, outcome.drops.dropBaseExp);
    credit(user, outcome.drops);
    openWhatFollows(user, gate, data);
    return outcome;
}

void learnLevelGains(const Ref<_character>& hero, int levels, std::function<void(Primaries)> onKnown) {
    if (hero->isStoryHero())
        return onKnown(Primaries{hero->getStrGrow(), hero->getAgiGrow(), hero->getIntGrow()} * levels);
    // A lent hero's id means nothing to the server.
    if (hero->role.isHelp) return;
    const std::string id = std::to_string(hero->getPlayerHeroId());
    // `before` is read while the request is being built, because the reply overwrites the hero's
    // values: strength 50 before and 56 after is a gain of 6.
    SendServerMsg({"Heros", "getHerosProp", {{"heroIdsStr", id + "|"}}},
                  [hero, id, onKnown, before = primariesOf(*hero)](const Reply& reply) {
                      const Value props = reply.data()[id];
                      if (!reply.succeeded() || !props.present()) return;
                      hero->initAttributesData(props["strProp"].optionalNumber(), props["agiProp"].optionalNumber(),
                                               props["intProp"].optionalNumber());
                      hero->buildAttributes();
                      onKnown(primariesOf(*hero) + before * -1);
                  });
}

}  // namespace tess
