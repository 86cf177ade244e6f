// Enemy castles and world bosses.
#include "data/json.h"
#include "data/literal.h"
#include "rules/records/boss_party.h"
#include "rules/records/mail_records.h"
#include "rules/records/rival_record.h"
#include "server/happenings.h"
#include "server/player/prepared.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

class ContestsTest : public ServerTest {
protected:
    Login warden(const std::string& nickname, std::string_view description = "{level=20, items={1=99999, 724=2}}") {
        const Login login = newPlayer(nickname);
        edit(login, [&](Call& call) { preparePlayer(call.player(), StrToTable(description)); });
        return login;
    }
    Value blowHorn(const Login& who) { return send(who, "Player", "useItemOpenWorldBoss", {{"resourceId", 724}}); }
    int rouse(const Login& who) { return blowHorn(who)["data"]["pgDB"]["playerGateId"].integer(); }
    // The stage that the poll tells of, or 0.
    int poll(const Login& who) {
        const auto stages = fromValue<std::vector<GateRecord>>(send(who, "Events", "happenTownEvent")["newWB"]);
        return stages.empty() ? 0 : stages.front().playerGateId;
    }
    Value look(const Login& who, int stage) {
        return send(who, "Events", "matchingWorldBossTeam", {{"playerGateId", stage}});
    }
    int heroOf(const Login& who) {
        int id = 0;
        edit(who, [&](Call& call) { id = call.player().findHeroOf(1)->id; });
        return id;
    }
    Value attack(const Login& who, int stage) {
        return dataOf(who, "Tasks", "createAttackTask",
                      {{"toPlayerGateId", stage}, {"playerHeroIdStr", std::to_string(heroOf(who))}})["playerTaskId"];
    }
    Value end(const Login& who, const Value& task, double hurt) {
        return send(who, "Player", "BossEndBattle", {{"playerTaskId", task}, {"hurt", hurt}});
    }
    static int goldIn(const Value& data) { return fromValue<Drop>(data["drop"]).dropResources.at(0).num; }
    auto bossLetters(const Login& who) {
        return std::ranges::count(fromValue<std::vector<MailRecord>>(dataOf(who, "Mails", "getAllMails")),
                                  "Txt_Boss_MailTitle", &MailRecord::title);
    }

    const Login ann = warden("Ann"), bob = warden("Bob");
};

TEST_F(ContestsTest, ACastleIsHeldByARealPlayerUntilItIsGivenUp) {
    edit(bob,
         [](Call& call) { preparePlayer(call.player(), StrToTable("{heroes={{heroId=5, level=9}, {heroId=6}}}")); });
    const auto ask = [&] { return send(ann, "Player", "randomPvpHeroList", {{"targetUUID", bob.uuid}}); };
    EXPECT_EQ(ask()["code"], "Err_NoSuchGate") << "a stranger's roster is not for the asking";

    GateRecord castle;
    edit(ann, [&](Call& call) { castle = *makeHappen(call.player(), _EVENT_ID_FIND_ENEMY)->pgDB; });
    EXPECT_EQ(castle.tpName, "Bob");
    const auto rival = fromValue<RivalRecord>(ask()["data"]);
    ASSERT_EQ(rival.allPcDB.size(), 5u);
    EXPECT_EQ(std::ranges::find(rival.allPcDB, 5, &HeroRecord::heroId)->level, 9);
    EXPECT_EQ(std::set(rival.selectHeros->begin(), rival.selectHeros->end()).size(), 4u);

    dataOf(ann, "Player", "giveUpPvp", {{"playerGateId", castle.playerGateId}});
    EXPECT_EQ(ask()["code"], "Err_NoSuchGate");
    EXPECT_EQ(send(ann, "Player", "giveUpPvp", {{"playerGateId", rouse(ann)}})["code"], kBadRequest);
}

TEST_F(ContestsTest, APartyTakesFiveWhoAreReadyForIt) {
    const int stage = rouse(ann);
    EXPECT_EQ(toJson(blowHorn(ann)["code"]), "1");
    EXPECT_EQ(poll(newPlayer("Novice")), 0);
    for (const char* name : {"Cid", "Dot", "Eve"}) EXPECT_GT(poll(warden(name)), 0);
    EXPECT_FALSE(look(ann, stage)["isMatch"].flag());
    EXPECT_GT(poll(bob), 0);
    EXPECT_EQ(poll(warden("Late")), 0);

    const Value reply = look(bob, poll(bob));
    EXPECT_TRUE(reply["isMatch"].flag());
    const auto party = BossParty::from(reply["data"]);
    ASSERT_EQ(party.members.size(), 5u);
    EXPECT_EQ(party.members.front().nickName, "Ann");
}

TEST_F(ContestsTest, WoundsAreSharedAndEachMemberIsRewardedOnce) {
    const Login cid = warden("Cid");
    const int anns = rouse(ann), bobs = poll(bob), cids = poll(cid);
    EXPECT_EQ(end(bob, attack(bob, bobs), -500)["data"]["isDead"], 0);
    EXPECT_EQ(end(bob, attack(bob, bobs), 1000)["data"]["isDead"], 0);
    const auto party = BossParty::from(look(ann, anns)["data"]);
    EXPECT_EQ(party.hpLeft(), party.maxHp - 1000);

    const Value annsFight = attack(ann, anns), bobsFight = attack(bob, bobs);
    const Value killing = end(ann, annsFight, party.hpLeft())["data"];
    EXPECT_EQ(killing["isDead"], 1);
    EXPECT_EQ(end(ann, annsFight, 1)["code"], "task_invalid");
    EXPECT_EQ(poll(bob), bobs) << "still in the fight";
    const Value late = end(bob, bobsFight, 1)["data"];
    EXPECT_EQ(late["isDead"], 2);
    EXPECT_GT(goldIn(killing), goldIn(late));

    for (int tries = 0; tries < 2; ++tries) EXPECT_EQ(toJson(look(cid, cids)["code"]), "2");
    for (const Login& member : {ann, bob, cid}) EXPECT_EQ(poll(member), 0);
    EXPECT_EQ(bossLetters(cid), 1);
    EXPECT_EQ(bossLetters(ann) + bossLetters(bob), 0);
}

TEST_F(ContestsTest, ABossLeavesWhenItsTimeIsUp) {
    const int stage = rouse(ann);
    pass(43200);
    server().accounts().logIn(ann.uuid, ann.token);
    EXPECT_EQ(look(ann, stage)["code"], kBossIsGone);
    EXPECT_EQ(bossLetters(ann), 0);
    EXPECT_GT(rouse(ann), stage);
}

TEST_F(ContestsTest, OnlyAHeroWhoWasLentCanBeFetchedOrChosen) {
    const int stage = rouse(ann), hero = heroOf(bob);
    const auto fetch = [&] {
        return send(ann, "Heros", "getHeroByUUID", {{"tuuid", bob.uuid}, {"tpheroId", std::to_string(hero)}});
    };
    const auto choose = [&] {
        return send(ann, "Events", "teamerSureHelpHero",
                    {{"playerGateId", stage}, {"tuuid", bob.uuid}, {"helpPheroId", 4}});
    };
    EXPECT_EQ(fetch()["code"], "Err_NoSuchHero");
    EXPECT_EQ(choose()["code"], "Err_NoSuchHero");

    dataOf(bob, "Events", "choiceHelpWorldBossHero",
           {{"tuuid", ann.uuid}, {"playerGateId", stage}, {"helpPheroId", hero}});
    EXPECT_EQ(fetch()["nickName"], "Bob");
    EXPECT_EQ(BossParty::from(look(ann, stage)["data"]).helpList.at(0).aUUID, bob.uuid);
    EXPECT_EQ(choose()["code"], "success");
    EXPECT_EQ(look(ann, stage)["heroData"]["id"], hero);
}

}  // namespace
}  // namespace tess::server
