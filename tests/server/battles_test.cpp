/*
 * Fights battles as one player, Ann, and compares the replies with her stored state. attack()
 * writes the stage and the task straight into her records and returns the task id; end() and dig()
 * then use that id through ordinary client requests. Several tests use an id again after the
 * battle to see that it pays nothing more.
 */
#include "server/battles.h"

#include "tests/support/test_server.h"

namespace tess::server {
namespace {

constexpr int kTutorial = 1, kNest = 101, kWorldBoss = 301;

class BattlesTest : public ServerTest {
protected:
    // Sends Rowan against the stage, which is put on the map unless it is there.
    int attack(int gateId) {
        int taskId = 0;
        edit(ann, [&](Call& call) {
            Player& player = call.player();
            // Null when the stage is not on the map. A stage already there is used again, not
            // replaced, so what was taken from it stays taken on the next attack.
            GateRecord* known = player.findGateOf(gateId);
            GateRecord& gate = known ? *known : player.addGate(gateId);
            rollMonsterDrop(player, gate);
            taskId = player
                         .addTask({.taskType = _TASK_TYPE_ATTACK,
                                   .heroPaths = fmt::format("{}*2*0*", player.findHeroOf(1)->id),
                                   .toPlayerGateId = gate.playerGateId})
                         .playerTaskId;
        });
        return taskId;
    }
    // A result of 1 claims a win and 0 a loss.
    Value end(int taskId, int result) {
        return send(ann, "Player", "gateEndBattle", {{"playerTaskId", taskId}, {"result", result}});
    }
    Value dig(int taskId, int type) {
        return send(ann, "Player", "getGateDrop", {{"playerTaskId", taskId}, {"type", type}});
    }
    // Returns a copy, so a state taken before a request can be compared with one taken after it.
    PlayerState stored() {
        PlayerState state;
        edit(ann, [&](Call& call) { state = call.player(); });
        return state;
    }

    const Login ann = newPlayer("Ann");
};

TEST_F(BattlesTest, AWinPaysOnceAndOpensTheNextStage) {
    const PlayerState before = stored();
    const int task = attack(kTutorial);
    const Value data = end(task, 1)["data"];
    const auto drop = fromValue<Drop>(data["drop"]);
    EXPECT_TRUE(data.has("gateok"));

    const PlayerState after = stored();
    EXPECT_TRUE(after.profile.hasFinishedGate(kTutorial));
    EXPECT_TRUE(after.tasks.empty());
    // A won stage leaves the map, whereas a lost one stays.
    EXPECT_EQ(std::ranges::count(after.gates, kTutorial, &GateRecord::gateId), 0);
    EXPECT_TRUE(data.has("pgDB") || data.has("peDB"));
    EXPECT_GT(drop.dropHeroExp, 0);
    EXPECT_EQ(after.profile.exp, before.profile.exp + drop.dropBaseExp);
    // Only the hero sent by attack() gains experience; the last hero was not in the task.
    EXPECT_EQ(after.heroes.front().exp, before.heroes.front().exp + drop.dropHeroExp);
    EXPECT_EQ(after.heroes.back().exp, before.heroes.back().exp) << "stayed at home";
    EXPECT_EQ(after.equipments.size(), before.equipments.size() + 1);

    // The task went with the first report, so a second one finds none, and comparing the whole
    // state shows that nothing was paid again.
    EXPECT_EQ(end(task, 1)["code"], "task_invalid");
    EXPECT_EQ(toValue(stored()), toValue(after));
}

TEST_F(BattlesTest, ALossCountsAndLeavesTheStageStanding) {
    const Value data = end(attack(kNest), 0)["data"];
    EXPECT_EQ(data["pecDB"]["battleNum"], 1);
    EXPECT_FALSE(data.has("drop") || data.has("gateok"));
    EXPECT_EQ(stored().gates.back().gateId, kNest);
    EXPECT_TRUE(stored().tasks.empty());
}

TEST_F(BattlesTest, AWorldBossIsNotWonBySayingSo) {
    // The client's word is not enough for this stage: the claimed win is refused as a bad request.
    EXPECT_EQ(end(attack(kWorldBoss), 1)["code"], kBadRequest);
}

TEST_F(BattlesTest, TheBoxComesOnceAnAttackAndTheMineralOnceAStage) {
    const int first = attack(kNest);
    for (const int type : {kGateDropBox, kGateDropMineral}) {
        EXPECT_FALSE(fromValue<Literal<ItemCounts>>(dig(first, type)["dropResourceInfo"]).empty());
        EXPECT_EQ(dig(first, type)["code"], "nothing_left");
    }
    // Ending with a loss keeps the stage on the map, so the second attack meets the same record:
    // its box can be had again but its mineral is gone. After a win, attack() would add a new
    // stage and the last check would mean nothing.
    end(first, 0);
    EXPECT_EQ(dig(first, kGateDropBox)["code"], "task_invalid");

    const int second = attack(kNest);
    EXPECT_EQ(dig(second, kGateDropBox)["code"], "success");
    EXPECT_EQ(dig(second, kGateDropMineral)["code"], "nothing_left");
}

TEST_F(BattlesTest, ARandomHerosAttributesAreToldToItsOwnerOnly) {
    std::string id;
    edit(ann, [&](Call& call) {
        id = std::to_string(call.player().addHero({.jobId = 1, .strProp = 7, .agiProp = 8, .intProp = 9}).id);
    });
    EXPECT_EQ(dataOf(ann, "Heros", "getHerosProp", {{"heroIdsStr", id + "|"}})[id]["agiProp"], 8);
    // Bob names a hero that exists, but is told the same as if it did not.
    EXPECT_EQ(send(newPlayer("Bob"), "Heros", "getHerosProp", {{"heroIdsStr", id + "|"}})["code"], "Err_NoSuchHero");
}

}  // namespace
}  // namespace tess::server
