/*
 * Tests how `User` turns hero records into heroes, sorts them and tells who is in service. `logIn`
 * fills `User` from a text record, `addHero` puts heroes into the roster, and the queries then
 * read that roster. The last test passes a save through the server and compares the client's view
 * with the stored state.
 */
#include "data/json.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "server/player/heroes.h"
#include "server/player/players.h"
#include "server/player/prepared.h"
#include "tests/support/online_game_test.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

using testing::ElementsAre;

std::vector<int> idsOf(const _user::Heroes& heroes) {
    std::vector<int> ids;
    for (const auto& hero : heroes) ids.push_back(hero->getPlayerHeroId());
    return ids;
}

TEST_F(UserTest, AHeroIsBuiltFromItsRecordAndWearsItsEquipment) {
    logIn(R"({pemDB={{playerEquipmentId=1, equipmentId=101, playerHeroId=7, baseAttr="{str=50}"}}})");
    const HeroRecord record{.id = 7, .heroId = 1, .star = 3, .exp = 900, .energy = 60, .etype = 2, .heroName = "Red"};
    // `addHero` enters the hero in the roster, while `createHero` only builds one. Piece 1 belongs
    // to hero 7, yet its 50 str reaches the roster's hero alone, so the borrowed one shows the
    // bare value.
    const auto own = User->addHero(record), borrowed = User->createHero(record);
    EXPECT_EQ(own->getName(), "Red");
    EXPECT_EQ(own->getStar(), 3);
    EXPECT_GT(own->getLevel(), 1);
    EXPECT_EQ(own->getEnergy(), 60);
    EXPECT_EQ(own->getEtype(), 2);
    EXPECT_EQ(own->getStr(), borrowed->getStr() + 50);
    EXPECT_EQ(borrowed->getTeamIndex(), 2);
    EXPECT_FALSE(User->addHero({.heroId = 1}));
    EXPECT_THAT(User->heros, ElementsAre(own));
}

TEST_F(UserTest, TheRosterPutsNamedHeroesFirstThenStarsLevelAndId) {
    for (const HeroRecord& record : {HeroRecord{.id = 1, .star = 5, .jobId = 1},
                                     {.id = 5, .heroId = 1, .star = 3},
                                     {.id = 2, .heroId = 2, .star = 3},
                                     {.id = 3, .heroId = 3, .star = 3, .exp = 900},
                                     {.id = 4, .heroId = 4, .star = 4}}) {
        User->addHero(record);
    }
    // Hero 4 leads with four stars. Heroes 3, 2 and 5 tie on three: 900 exp puts 3 ahead, and the
    // lower id puts 2 before 5. Hero 1 has five stars but no heroId, so it comes last.
    EXPECT_THAT(idsOf(User->getAllHeros()), ElementsAre(4, 3, 2, 5, 1));
}

TEST_F(UserTest, HeroesInTheTavernOrOnTheirWayOutAreNotInService) {
    logIn(R"({pcDB={{id=1, heroId=1}, {id=2, heroId=2, taskState=_HERO_TASK_WAITING_TO_HIRE}},
              pemDB={{playerEquipmentId=1, equipmentId=101, playerHeroId=1}}})");
    const auto hired = User->addHero(User->getAllHerosData()[0]);
    EXPECT_THAT(idsOf(User->getPotHousHeros()), ElementsAre(2));
    EXPECT_THAT(idsOf(User->getHiredHeros()), ElementsAre(1));
    EXPECT_FALSE(User->hasHero(2));

    User->removeHero(1);
    // The first removal frees the hero's equipment but leaves the hero to be found by heroId. Once
    // its state is `_HERO_TASK_GOTO_OUT`, the lookup by id misses it, and the second removal takes
    // it off the roster.
    EXPECT_FALSE(User->isEquipmentEquiped(1));
    EXPECT_EQ(User->getHeroByHeroId(1), hired);
    hired->duty.taskState = _HERO_TASK_GOTO_OUT;
    EXPECT_FALSE(User->getHeroById(1));
    EXPECT_EQ(User->getUnHiredHeroNum(), 2);
    User->removeHero(1);
    EXPECT_THAT(idsOf(User->heros), ElementsAre(2));
}

TEST_F(OnlineGameTest, TheClientSeesTheVeteranAsTheServerDoes) {
    const std::string uuid = server::loadSave(server, "tests/saves/veteran.save").uuid;
    Value record;
    server::PlayerState stored;
    server.actAs(uuid, [&](server::Call& call) {
        // The trip through JSON text gives the client parsed data, not the server's own objects.
        // The state is copied out because `call` belongs to this callback.
        record = *parseJson(toJson(server::playerRecord(call.player())));
        stored = call.player();
    });
    User = createUser(uuid);
    User->setInfo(record);

    for (const ResourceRecord& held : stored.resources) EXPECT_EQ(User->getResourceNum(held.resourceId), held.num);
    EXPECT_EQ(User->getEquipments().size(), stored.equipments.size());
    EXPECT_EQ(User->getGates().size(), stored.gates.size());
    for (const HeroRecord& sent : User->getAllHerosData()) User->addHero(sent);
    for (const HeroRecord& kept : stored.heroes) {
        const auto hero = User->getHeroById(kept.id);
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->getLevel(), server::levelOf(kept));
        EXPECT_EQ(hero->getJobTypeId(), server::jobTypeOf(kept));
    }
    EXPECT_LE(User->getHeroNum(), User->maxHeroesNum());
    EXPECT_GT(User->getHeroEquipmentAttrs(User->getCurTeam().at(0))["at"], 0);
}

}  // namespace
}  // namespace tess
