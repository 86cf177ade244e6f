// Raids, the battle clock, and a second player at a world boss.
#include "base/url.h"
#include "core/events.h"
#include "data/constants/items.h"
#include "data/json.h"
#include "data/literal.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "model/player/user.h"
#include "rules/records/chat_records.h"
#include "rules/signing.h"
#include "screens/battle/battle_layer.h"
#include "screens/map/world_map_scene.h"
#include "server/happenings.h"
#include "server/player/players.h"
#include "server/player/prepared.h"
#include "server/server.h"

namespace tess::drive {
namespace {

// The server makes the raid, and the client is then told of it in two parts: its gate first, then
// the event, whose id is announced so that the notice can show. If the server makes none, the
// client is left untouched.
void raid(Playthrough& play, const Words&) {
    if (!play.waitFor(kPatience, [] { return worldMap() && !User->heros.empty(); })) throw Failure("there is no town");
    std::optional<server::Happening> raiders;
    play.onServer([&](server::Call& call) { raiders = server::makeHappen(call.player(), _EVENT_ID_MONSTER_COME); });
    if (!raiders) throw Failure("no raid can come");
    User->addGate(toValue(raiders->pgDB));
    SendEventDispatcher(EVENT_PUT_EVENT, User->addEvent(toValue(raiders->peDB))->getPlayerEventId());
}

void timeleft(Playthrough& play, const Words& words) {
    const auto isFighting = [] {
        return worldMap() && worldMap()->battleLayer && worldMap()->battleLayer->isBattling();
    };
    if (!play.waitFor(2 * kPatience, isFighting)) throw Failure("there is no fight");
    BattleTime& time = worldMap()->battleLayer->time;
    // Moves the start of the battle back instead of the clock forward: for 10 seconds left, the
    // start lies BATTLE_TIME - 10 before the current dt.
    time.battleStartDt = time.dt - (BATTLE_TIME - words.number(0));
}

// Another account, which sends its own signed requests.
class Ally {
public:
    // Each ally step builds a new Ally, so the account is looked up among the player's peers by
    // its name, and a guest is created and equipped only when none is found. The return in the
    // middle leaves just the lambda; the login and the hero lookup below run in both cases.
    explicit Ally(Playthrough& play) : server_(play.server()) {
        play.onServer([&](server::Call& call) {
            auto& players = call.loaded<server::Players>();
            for (const std::string& peer : players.peersOf(call.player(), 100)) {
                if (players.find(peer)->profile.nickName == kName) uuid_ = peer;
            }
            if (!uuid_.empty()) return;
            uuid_ = call.accounts().createGuest().uuid;
            server::preparePlayer(players.create(uuid_, kName),
                                  StrToTable("{level=20, heroes={{heroId=12, level=20, star=3}}}"));
        });
        server_.accounts().logIn(uuid_, "");
        // Requests name a hero by the id of the ally's own copy, which differs from the hero id
        // 12, so it is looked up once here.
        server_.actAs(uuid_, [&](server::Call& call) { heroId_ = call.player().findHeroOf(12)->id; });
    }

    // Gives the ally's own stage for the boss.
    int join() {
        // The server lists the stages of newly met bosses under "newWB"; the first is used, and an
        // empty list means that the player has not roused a boss the ally may join.
        const auto stages = fromValue<std::vector<GateRecord>>(send("Events", "happenTownEvent")["newWB"]);
        if (stages.empty()) throw Failure("the ally has not been called to any boss");
        return stages.front().playerGateId;
    }

    void fight(double hurt) {
        // Joins on its own, so a script need not run "ally joins" before "ally deals". The task id
        // in the reply links the result to this attack.
        const Value attack = send("Tasks", "createAttackTask",
                                  {{"toPlayerGateId", join()}, {"playerHeroIdStr", std::to_string(heroId_)}});
        send("Player", "BossEndBattle", {{"playerTaskId", attack["data"]["playerTaskId"]}, {"hurt", hurt}});
    }

    // The chat's part is played by telling the client directly.
    void lend() {
        // The server must record the loan before the client hears of it. The stage is the
        // player's, from the battle map now open, while the hero is the ally's.
        send("Events", "choiceHelpWorldBossHero",
             {{"tuuid", User->getUid()},
              {"playerGateId", worldMap()->gate->getPlayerGateId()},
              {"helpPheroId", heroId_}});
        SendEventDispatcher(EVENT_CHAT_WORLDBOSS_RESPONSE, HeroLent{User->getUid(), heroId_, uuid_}.write());
    }

private:
    // Also the key by which a later step finds the same account again; changing it makes a new
    // ally.
    static constexpr auto kName = "Bramble";

    // Passes a request straight to the server object, without a network. Mod, act and uuid go into
    // the parameters with the given fields, and any answer whose code is not "success" becomes a
    // Failure.
    Value send(const char* mod, const char* act, std::initializer_list<Value::Entry> fields = {}) {
        Value params = Value::record({{"mod", mod}, {"act", act}, {"uuid", uuid_}});
        params.merge(Value::record(fields));
        // The same reading goes into the token and into tm, which have to agree.
        const int64_t now = platform().wallClock() / 1000;
        const std::string target = fmt::format("{}?token={}&tm={}&params={}", server::kGamePath,
                                               requestToken(server_.appKey(), "", now), now, urlEncode(toJson(params)));
        // A body that is no JSON becomes a blank value, which fails the test below like a refusal.
        const Value reply = parseJson(server_.answer({.isPost = true, .target = target}).body).value_or(Value());
        if (reply["code"] != "success") throw Failure(fmt::format("{}/{} gave {}", mod, act, toJson(reply)));
        return reply;
    }

    // Borrowed from the Playthrough, so an Ally must not outlive it; ally() keeps one for a single
    // step.
    server::Server& server_;
    std::string uuid_;
    int heroId_ = 0;
};

// Any word other than "lends" or "deals" just joins.
void ally(Playthrough& play, const Words& words) {
    Ally bramble(play);
    if (words.text(0) == "lends") return bramble.lend();
    if (words.text(0) == "deals") return bramble.fight(words.number(1));
    bramble.join();
}

const Steps steps({
    {"raid", ": monsters come to the town, and their notice shows", raid},
    {"timeleft", "SECONDS: waits for the fight, and winds its countdown on to that", timeleft},
    {"horn", ": blows the horn that rouses a world boss",
     [](Playthrough&, const Words&) { SendEventDispatcher(EVENT_USE, kWorldBossItemId); }},
    {"ally", "joins | lends | deals DAMAGE: what a second player does about the world boss", ally},
});

}  // namespace
}  // namespace tess::drive
