// Rousing a world boss, gathering its party, borrowing a hero, and wearing it down.
#include "data/constants/items.h"
#include "rules/records/boss_party.h"
#include "rules/rows/event_row.h"
#include "rules/rows/gate_rows.h"
#include "rules/rows/item_rows.h"
#include "server/battles.h"
#include "server/handlers.h"
#include "server/help.h"
#include "server/hunts.h"
#include "server/mailbox.h"
#include "server/player/owned.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// The Events row that says from which level a player is called to others' bosses.
constexpr int kBossEvent = 13;
// `isDead` of a battle's end.
enum Fate { kLives, kSlainNow, kSlainBefore };

Hunts& hunts(const Player& player) {
    return player.call().loaded<Hunts>();
}

GateRecord* bossStageOf(Player& player) {
    for (GateRecord& gate : player.gates) {
        if (findRowOrBlank<GateRow>(gate.gateId)->gateType == _GATETYPE_WORLDMONSTER) return &gate;
    }
    return nullptr;
}

Share shareOf(const Player& player, const Hunt& hunt) {
    return hunt.members.front().uuid == player.uuid() ? Share::Whole : Share::Member;
}

// Takes away the stage of a boss that has died or left, unless the player is fighting it. The reward for one that
// others have finished comes by post.
void settle(Player& player) {
    const GateRecord* gate = bossStageOf(player);
    if (!gate || findById(player.tasks, &TaskRecord::toPlayerGateId, gate->playerGateId)) return;
    const Hunt* hunt = hunts(player).find(player, gate->playerGateId);
    if (hunt && hunt->isOpenAt(static_cast<double>(player.call().now()))) return;
    if (hunt && hunt->isSlain())
        sendMail(player, "Txt_Boss_MailTitle", "Txt_Boss_MailText",
                 rollSpoils(player, gate->gateId, shareOf(player, *hunt)));
    player.removeGate(gate->playerGateId);
}

// Null, with the reply's code set, for a boss that is gone. That is no refusal, since what has been settled must last.
Hunt* namedHunt(Call& call) {
    Player& player = call.player();
    const int playerGateId = call.integer("playerGateId");
    settle(player);
    Hunt* hunt = findById(player.gates, &GateRecord::playerGateId, playerGateId)
                     ? hunts(player).find(player, playerGateId)
                     : nullptr;
    if (!hunt) call.set("code", kBossIsGone);
    return hunt;
}

// --- The party ---

Value useItemOpenWorldBoss(Call& call) {
    Player& player = call.player();
    require(call.integer("resourceId") == kWorldBossItemId, "Err_CannotUseItem");
    settle(player);
    require(!bossStageOf(player), kOnlyOneBoss);
    player.pay(kWorldBossItemId, 1);
    GateRecord& gate = player.addGate(findRowOrBlank<ResourceRow>(kWorldBossItemId)->openGateId);
    hunts(player).begin(player, gate);
    return Value::record({{"pgDB", toValue(gate)}});
}

// The stage is told every time, so a reply that is lost loses nothing.
void recruit(Player& player) {
    settle(player);
    if (!bossStageOf(player) && player.level() >= findRowOrBlank<EventRow>(kBossEvent)->requireLevel)
        hunts(player).join(player);
    const GateRecord* gate = bossStageOf(player);
    player.call().set("newWB", gate ? Value::list({toValue(*gate)}) : Value::list());
}

// A prepared player is the captain of the boss on the map.
void beginPreparedHunt(Player& player, const Value&) {
    if (GateRecord* gate = bossStageOf(player); gate && !gate->tpUUID) hunts(player).begin(player, *gate);
}

std::vector<LentHero> offersFor(Player& player, int playerGateId) {
    std::vector<LentHero> offers;
    for (const auto& loan : player.state<LentHeroes>().loans) {
        if (loan.playerGateId == playerGateId) offers.push_back({loan.hero, loan.aUUID});
    }
    return offers;
}

std::optional<LentHero> offerOf(const std::string& lender, Player& player, int playerGateId) {
    for (const LentHero& offer : offersFor(player, playerGateId)) {
        if (offer.aUUID == lender) return offer;
    }
    return std::nullopt;
}

Value matchingWorldBossTeam(Call& call) {
    Hunt* hunt = namedHunt(call);
    if (!hunt) return {};
    const Hunt::Member& asker = *hunt->member(call.uuid());
    BossParty party{asker.playerGateId, hunt->maxHp, static_cast<double>(hunt->createTime)};
    for (const Hunt::Member& member : hunt->members) {
        const ProfileRecord& profile = call.findPlayer(member.uuid)->profile;
        party.members.push_back(
            {member.uuid, profile.nickName, profile.headImg.value_or(0), member.hurt, party.members.size()});
    }
    if (const auto chosen = offerOf(asker.lender, call.player(), asker.playerGateId)) {
        call.set("heroData", toValue(chosen->hero));
    } else {
        party.helpList = offersFor(call.player(), asker.playerGateId);
    }
    call.set("isMatch", hunt->isFull() || hunt->hpLeft() < hunt->maxHp);
    return toValue(party);
}

// --- Lent heroes ---

Value getHerosHelpList(Call& call) {
    return namedHunt(call) ? toValue(offersFor(call.player(), call.integer("playerGateId"))) : Value();
}

// `helpPheroId` is the client's own number for the hero, and tells us nothing.
void teamerSureHelpHero(Call& call) {
    Hunt* hunt = namedHunt(call);
    if (!hunt) return;
    Hunt::Member& borrower = *hunt->member(call.uuid());
    require(offerOf(call.text("tuuid"), call.player(), borrower.playerGateId).has_value(), "Err_NoSuchHero");
    borrower.lender = call.text("tuuid");
}

// Only a hero who has been lent to the asker.
Value getHeroByUUID(Call& call) {
    const GateRecord* gate = bossStageOf(call.player());
    require(gate != nullptr, kBossIsGone);
    const auto offer = offerOf(call.text("tuuid"), call.player(), gate->playerGateId);
    require(offer && offer->hero.id == call.integer("tpheroId"), "Err_NoSuchHero");
    call.set("nickName", call.findPlayer(offer->aUUID)->profile.nickName);
    return toValue(*offer);
}

// --- The fight ---

// A fight that began in time counts, however late it ends.
Fate wound(Hunt& hunt, const std::string& uuid, const TaskRecord& attack, double hurt) {
    if (hunt.isSlain()) return kSlainBefore;
    if (hunt.isOpenAt(attack.startTime.value_or(0)))
        hunt.member(uuid)->hurt += std::clamp(std::ceil(hurt), 0.0, hunt.hpLeft());
    return hunt.isSlain() ? kSlainNow : kLives;
}

Value BossEndBattle(Call& call) {
    Player& player = call.player();
    const TaskRecord* attack = findAttack(player, call.integer("playerTaskId"));
    require(attack != nullptr, "task_invalid");
    Hunt* hunt = hunts(player).find(player, attack->toPlayerGateId);
    require(hunt != nullptr, kBadRequest);
    const Fate fate = wound(*hunt, player.uuid(), *attack, call.number("hurt"));
    return endAttack(player, *attack, fate != kLives, shareOf(player, *hunt)).set("isDead", static_cast<int>(fate));
}

const Topic kTopic({.onLogin = settle, .onPrepare = beginPreparedHunt, .onTownPoll = recruit});
const Handlers kPlayer("Player", {{"useItemOpenWorldBoss", useItemOpenWorldBoss}, {"BossEndBattle", BossEndBattle}});
const Handlers kHeroes("Heros", {{"getHeroByUUID", getHeroByUUID}});
const Handlers kEvents("Events", {{"matchingWorldBossTeam", matchingWorldBossTeam},
                                  {"getHerosHelpList", getHerosHelpList},
                                  {"teamerSureHelpHero", teamerSureHelpHero}});

}  // namespace
}  // namespace tess::server
