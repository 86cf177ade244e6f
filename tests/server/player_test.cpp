/*
 * Tests what a player's role holds and how requests change it: names, heroes, equipment, items,
 * skills, loot, daily limits and saves. A test usually shapes Ann's role with prepare(), sends
 * requests as her, and then looks either at the record that the client would get or, through
 * ask(), at the stored role itself. The order of requests within a test often matters, because a
 * refused one is shown to have cost nothing by a later one that needs exactly what is left.
 */
#include "base/files.h"
#include "data/tables.h"
#include "server/player/players.h"
#include "server/player/prepared.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

constexpr int kSword = 101, kIronSword = 102, kBow = 121, kPotion = 301, kLoaf = 721, kTreasureMap = 731;

class PlayerTest : public ServerTest {
protected:
    void SetUp() override { ann = newPlayer("Ann"); }

    Value record() { return dataOf(ann, "Account", "playerInfo"); }
    // Takes the role's description as a table in text. Item counts are set, not added: the skill
    // test prepares 700 gold for a role that already had some, and ends with exactly 100 after
    // spending 600. A hero the role already has is changed in place and keeps its id.
    void prepare(const char* description) {
        edit(ann, [&](Call& call) { preparePlayer(call.player(), StrToTable(description)); });
    }
    // What a function makes of Ann's stored role.
    template <class Ask>
    auto ask(Ask question) {
        // The answer is made before the call and assigned within it, so its type needs a default
        // value and must be assignable. It is a copy and stays valid once the edit is over.
        std::invoke_result_t<Ask, Player&> answer{};
        edit(ann, [&](Call& call) { answer = question(call.player()); });
        return answer;
    }
    int count(int resourceId) {
        return ask([&](Player& player) { return player.count(resourceId); });
    }
    // Looks a hero up by its kind, such as 1, and not by the id that requests call playerHeroId;
    // that one is the record's id. The role must have the hero, for the pointer is not checked.
    HeroRecord hero(int heroId) {
        return ask([&](Player& player) { return *player.findHeroOf(heroId); });
    }
    // Returns the new piece's own id, which equip takes, not the equipmentId of its kind.
    int newPiece(int equipmentId) {
        return ask([&](Player& player) { return player.addEquipment(equipmentId).playerEquipmentId; });
    }

    Login ann;
};

TEST_F(PlayerTest, ANewRoleStandsAtTheStartOfTheTutorial) {
    const Value role = record();
    EXPECT_EQ(role["playerDB"]["guideStep"], -1);
    EXPECT_EQ(role["peDB"].size(), 1);
    EXPECT_EQ(role["peDB"][1]["storyId"], 100);
    EXPECT_EQ(role["pcDB"].size(), 3);
    // Tables count from 1. The team has four slots, and 0 marks the one left empty by the three
    // starting heroes.
    EXPECT_EQ(role["pteamDB"][1]["heroList"],
              Value::list({role["pcDB"][1]["id"], role["pcDB"][2]["id"], role["pcDB"][3]["id"], 0}));
    EXPECT_GT(count(kGoldId), 0);
    EXPECT_EQ(ask([](Player& player) { return player.addGate(1).playerGateId; }), 1);

    // Step 2 arrives after step 3 and must not take the tutorial back.
    for (const int step : {3, 2}) dataOf(ann, "Account", "guideStep", {{"guideStep", step}});
    EXPECT_EQ(record()["playerDB"]["guideStep"], 3);
}

TEST_F(PlayerTest, AnAccountHasOneRoleUnderAFitName) {
    const Login guest = newGuest();
    // Names are compared without regard to case and to the spaces around them, so "aNN" and " Ann
    // " are both Ann. The prefix Name_ is refused in the same way, as " name_sable" shows, because
    // names that start with it are keys which stand for a neighbour's name in each language.
    const std::pair<std::string, const char*> cases[] = {{"aNN", "Err_nickname_create_already"},
                                                         {" Ann ", "Err_nickname_create_already"},
                                                         {"  ", "Err_nickname_invalid"},
                                                         {"a|b", "Err_nickname_invalid"},
                                                         {"a\nb", "Err_nickname_invalid"},
                                                         {std::string(21, 'x'), "Err_nickname_invalid"},
                                                         {"Name_Marigold", "Err_nickname_invalid"},
                                                         {" name_sable", "Err_nickname_invalid"},
                                                         // Names that pass for another's.
                                                         {"A\u200Bnn", "Err_nickname_invalid"},
                                                         {"\u202Ennuf", "Err_nickname_invalid"},
                                                         {"Ann\u2028", "Err_nickname_invalid"},
                                                         {"Ann\u0085", "Err_nickname_invalid"},
                                                         {"Ann\u00A0", "Err_nickname_invalid"},
                                                         {"Ann\u3000", "Err_nickname_invalid"},
                                                         {"Lady\u2002Larkspur", "Err_nickname_invalid"},
                                                         {"Lady Larkspur", "Err_nickname_create_already"},
                                                         {" pENNYWHISTLE ", "Err_nickname_create_already"},
                                                         {"飞燕草夫人", "Err_nickname_create_already"},
                                                         {"Lanternkeepers", "Err_nickname_create_already"}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(send(guest, "Account", "playerCreate", {{"nickname", name}})["code"], code) << name;
    }
    // None of the refusals may leave half a role behind, and a request that needs a role is
    // refused without one.
    EXPECT_EQ(dataOf(guest, "Account", "playerInfo")["hav"], 0);
    EXPECT_EQ(send(guest, "Player", "changeHead", {{"headImg", 1}})["code"], "Err_NoRole");

    // A second creation answers with the role that exists, so the data still says Ann and not
    // Other.
    const Value again = send(ann, "Account", "playerCreate", {{"nickname", "Other"}});
    EXPECT_EQ(again["code"], "player_role_create_already");
    EXPECT_EQ(again["data"]["playerDB"]["nickName"], "Ann");
}

// A topic of the test's own, so that the restart test depends on no real topic's fields.
struct Diary {
    static constexpr auto kName = "diary";
    int pages = 0;
    TESS_FIELDS(pages)
};

TEST_F(PlayerTest, ARoleAndItsTopicsOutliveTheServer) {
    const TemporaryFolder folder;
    // The folder takes effect with the restart, and Ann is made again because the one from SetUp
    // belongs to the server before it.
    settings.dataFolder = folder.path();
    restart();
    ann = newPlayer("Ann");
    prepare(
        R"({level=9, gates={101}, heroes={{heroId=5, level=12, wears="best"}}, rewards={{drop={{resourceId=1, num=5}}}}})");
    edit(ann, [](Call& call) { call.player().state<Diary>().pages = 12; });
    const Value before = record();

    restart();
    server().accounts().logIn(ann.uuid, ann.token);
    // Compares the whole record, so any part of the prepared role that is lost or altered on the
    // way to disk and back shows up here.
    EXPECT_EQ(record(), before);
    EXPECT_EQ(ask([](Player& player) { return player.state<Diary>().pages; }), 12);
}

TEST_F(PlayerTest, RenamingIsChargedOnlyWhenItHappens) {
    newPlayer("Bob");
    const int price = ask([](Player&) { return static_cast<int>(systemPar("editNameCost")); });
    // Doubled braces are literal ones to fmt: a price of 100 would give "{items={2=100}}". That
    // pays for one renaming, so any charge for the refused names below would make "Annie" fail.
    prepare(fmt::format("{{items={{2={}}}}}", price).c_str());
    const auto rename = [&](const char* name) { return send(ann, "Player", "changePlayerName", {{"nickName", name}}); };

    EXPECT_EQ(rename("Bob")["isSame"], true);
    EXPECT_EQ(rename("Ann")["isSame"], true);
    EXPECT_EQ(rename("Name_Quill")["code"], "Err_nickname_invalid");
    EXPECT_EQ(rename("Ann\u200D")["code"], "Err_nickname_invalid");
    EXPECT_EQ(rename("quill")["isSame"], true);
    EXPECT_EQ(rename("羽笔")["isSame"], true);
    EXPECT_EQ(rename("Annie")["code"], "success");
    EXPECT_EQ(count(kCoinId), 0);
    EXPECT_EQ(rename("Anna")["code"], "Err_NotEnoughCoin");
    EXPECT_EQ(record()["playerDB"]["nickName"], "Annie");
    // Ann's old name is free again, and "Anna", refused for want of coin, was not taken either.
    newPlayer("Ann");
    newPlayer("Anna");
}

TEST_F(PlayerTest, OthersSeeTheChosenHeadAndTheBestHeroes) {
    // Hero 5 only waits to be hired. That is why it cannot lend its head below and why the card
    // counts four heroes: the three from the start and hero 11.
    prepare("{heroes={{heroId=11, star=5}, {heroId=5, taskState=_HERO_TASK_WAITING_TO_HIRE}}}");
    EXPECT_EQ(send(ann, "Player", "changeHead", {{"headImg", 5}})["code"], "Err_NoSuchHero");
    dataOf(ann, "Player", "changeHead", {{"headImg", 11}});

    const Value card = send(newPlayer("Bob"), "Player", "selectTargetPlayerInfo", {{"aUUID", ann.uuid}});
    EXPECT_EQ(card["piDB"], StrToTable(R"({exp=0, nickName="Ann", headImg=11})"));
    EXPECT_EQ(card["phqDB"], StrToTable("{heroNum=4, SSR=1, R=3}"));
    // Hero 11 comes first although it joined last, since the card lists the best ones first.
    EXPECT_EQ(card["heros"][1]["heroId"], 11);
    EXPECT_EQ(card["teamHeros"], StrToTable("{{heroId=1}, {heroId=2}, {heroId=4}, {heroId=0}}"));
    EXPECT_EQ(send(ann, "Player", "selectTargetPlayerInfo", {{"aUUID", "nobody"}})["code"], "Err_NoSuchPlayer");
}

TEST_F(PlayerTest, APieceGoesOnlyOnOnesOwnFittingHeroAndDisplacesTheOldOne) {
    const int rowan = hero(1).id, sword = newPiece(kSword), iron = newPiece(kIronSword);
    const int strangers = dataOf(newPlayer("Bob"), "Account", "playerInfo")["pcDB"][1]["id"].integer();
    const auto equip = [&](int piece, int wearer) {
        return send(ann, "Player", "equip", {{"playerEquipmentId", piece}, {"playerHeroId", wearer}});
    };
    const auto wearerOf = [&](int piece) {
        return ask([&](Player& player) { return player.equipment(piece).playerHeroId; });
    };

    EXPECT_EQ(equip(newPiece(kBow), rowan)["code"], "Err_CannotWear");
    // The iron sword fits the hero's job but not yet its level: the same request succeeds below
    // once the hero has level 3.
    EXPECT_EQ(equip(iron, rowan)["code"], "Err_CannotWear");
    EXPECT_EQ(equip(sword, strangers)["code"], "Err_NoSuchHero");
    EXPECT_EQ(equip(999, rowan)["code"], "Err_NoSuchEquipment");
    EXPECT_EQ(equip(sword, rowan)["data"]["downEquipId"], 0);
    // Putting on a piece that the hero already wears displaces nothing, so the reply must not name
    // the piece itself.
    EXPECT_EQ(equip(sword, rowan)["data"]["downEquipId"], 0);

    prepare("{heroes={{heroId=1, level=3}}}");
    EXPECT_EQ(equip(iron, rowan)["data"]["downEquipId"], sword);
    // The displaced sword goes back to having no wearer, which is written as 0; otherwise one hero
    // would hold two swords.
    EXPECT_EQ(wearerOf(sword), 0);
    EXPECT_EQ(wearerOf(iron), rowan);
    EXPECT_TRUE(dataOf(ann, "Player", "unEquip", {{"playerEquipmentId", iron}}).present());
    EXPECT_EQ(wearerOf(iron), 0);
}

TEST_F(PlayerTest, LocksComeBackWithTheRecord) {
    dataOf(ann, "Equipments", "playerEquipLock", {{"playerEquipmentId", 1}, {"isLock", 1}});
    dataOf(ann, "Resources", "playerResourcesLock", {{"resourceId", kGoldId}, {"isLock", 1}});
    EXPECT_EQ(record()["pemDB"][1]["isLock"], 1);
    EXPECT_EQ(record()["prDB"][1]["isLock"], 1);
    // An item that the player does not have cannot be locked.
    EXPECT_EQ(send(ann, "Resources", "playerResourcesLock", {{"resourceId", 5002}, {"isLock", 1}})["code"],
              "Err_NoSuchItem");
}

TEST_F(PlayerTest, UsingAnItemSpendsOne) {
    prepare("{items={301=1, 731=1, 724=1}}");
    const auto use = [&](int item) { return send(ann, "Player", "useItem", {{"resourceId", item}}); };
    EXPECT_EQ(use(kPotion)["code"], "success");
    // The one potion was spent by the use before, so the same request now fails for want of items.
    EXPECT_EQ(use(kPotion)["code"], "Err_NotEnoughItems");
    EXPECT_EQ(use(kGoldId)["code"], "Err_CannotUseItem");
    EXPECT_EQ(use(kWorldBossItemId)["code"], "Err_CannotUseItem");

    const Value opened = use(kTreasureMap)["data"]["pgDB"];
    EXPECT_GT(opened["x"].number(), 0);
    // The gate that the map opened is stored exactly as the reply showed it, and it is the role's
    // only one.
    EXPECT_EQ(record()["pgDB"], Value::list({opened}));
    EXPECT_EQ(count(kTreasureMap), 0);
}

TEST_F(PlayerTest, FoodMaySpillByFiveAndNoMore) {
    // The two heroes stand on either side of the limit: at 85 a loaf is still accepted, at 86 it
    // is refused. An accepted loaf fills the hero to 100 and no further, and what spills over is
    // lost.
    prepare("{items={721=2}, heroes={{heroId=1, energy=85}, {heroId=2, energy=86}}}");
    const auto feed = [&](int heroId) {
        return send(ann, "Heros", "useItemByType", {{"playerHeroId", hero(heroId).id}, {"rid", kLoaf}})["code"];
    };
    EXPECT_EQ(feed(2), "Err_EnergyFull");
    EXPECT_EQ(feed(1), "success");
    EXPECT_EQ(hero(1).energy, 100);
    // One loaf of two is left, so the refused feeding took none.
    EXPECT_EQ(count(kLoaf), 1);
}

TEST_F(PlayerTest, ASkillRisesForGoldOnceTheHeroHasItsStars) {
    // Puts small tables in place of the game's, so that the stars and prices below are fixed by
    // the test. SkillUp ends at level 3, so a skill at level 5 finds no further step.
    server().tables().put("Skills", StrToTable("{{id=7, star=1}, {id=8, star=4}, {id=9, star=1}}"));
    server().tables().put("PassiveSkills", StrToTable("{{id=3, star=1}}"));
    server().tables().put("SkillUp", StrToTable(R"({{id=1, quality="R", level=2, cost={{n=300}}},
                                                    {id=2, quality="R", level=3, cost={{n=500}}}})"));
    // The gold runs 700 - 300 = 400 for skill 7, which is too little for its next step at 500, and
    // then 400 - 300 = 100 for the passive skill. Skill 8 stays locked because it asks for 4 stars
    // and the hero has 2.
    prepare(R"({items={1=700}, heroes={{heroId=1, star=2, passiveSkills={{passiveSkillId=3}},
                skills={{skillId=7}, {skillId=8}, {skillId=9, level=5}}}}})");
    const auto raise = [&](int active, int passive) {
        return send(ann, "Heros", "updateSkillLevel",
                    {{"playerHeroId", hero(1).id}, {"skillId", active}, {"passiveSkillId", passive}});
    };

    const Value reply = raise(7, 0);
    EXPECT_EQ(reply["costGold"], 300);
    EXPECT_EQ(reply["skillLevel"], 2);
    EXPECT_EQ(raise(7, 0)["code"], "Err_NotEnoughGold");
    EXPECT_EQ(raise(8, 0)["code"], "Err_SkillLocked");
    EXPECT_EQ(raise(9, 0)["code"], "Err_SkillAtMost");
    // 3 is the id of a passive skill, and it is not found when asked for as an active one.
    EXPECT_EQ(raise(3, 0)["code"], "Err_NoSuchSkill");
    EXPECT_EQ(raise(0, 3)["skillLevel"], 2);
    EXPECT_EQ(hero(1).skills[0].level, 2);
    EXPECT_EQ(count(kGoldId), 100);
}

TEST_F(PlayerTest, LootIsStoredAsItIsReportedAndASecondHeroBecomesItems) {
    const int gold = count(kGoldId);
    const Drop drop = ask([](Player& player) {
        // The role has hero 1 from the start and not hero 5, so one of the two joins and the other
        // is turned into items.
        return player.grant({.items = {{kGoldId, 40}}, .equipment = {105}, .heroes = {5, 1}, .exp = 70});
    });
    const Value role = record();
    EXPECT_EQ(role["playerDB"]["exp"], 70);
    EXPECT_EQ(role["pemDB"].items().back(), toValue(drop.dropEquipments.at(0)));
    EXPECT_FALSE(drop.dropEquipments[0].extraAttr.empty());
    EXPECT_EQ(role["pcDB"].items().back(), toValue(drop.heros.at(0)));

    const HeroRecord& second = drop.heros.at(1);
    // An id of 0 says that no hero was stored; what came in its place is in resAry.
    EXPECT_EQ(second.id, 0);
    ASSERT_FALSE(second.resAry->empty());
    int refundedGold = 0;
    for (const auto [resourceId, num] : *second.resAry) {
        // The player may have held some of the item before, hence at least and not exactly.
        EXPECT_GE(count(resourceId), num);
        // The items given for the second hero may include gold, which has to be added to the 40
        // for the sum to come out.
        if (resourceId == kGoldId) refundedGold += num;
    }
    EXPECT_EQ(count(kGoldId), gold + 40 + refundedGold);
}

TEST_F(PlayerTest, AHeroWhoLeavesFreesSlotAndEquipment) {
    prepare("{heroes={{heroId=1, wears={101}}}}");
    edit(ann, [](Call& call) { call.player().removeHero(call.player().findHeroOf(1)->id); });
    // The slot becomes empty in place; the heroes after it do not move up.
    EXPECT_EQ(record()["pteamDB"][1]["heroList"][1], 0);
    EXPECT_EQ(record()["pemDB"].items().back()["playerHeroId"], 0);
}

TEST_F(PlayerTest, DailyLimitsStartAgainTheNextDay) {
    const auto fight = [](Call& call) { call.player().requireBattleLeft(_GATETYPE_NEST); };
    edit(ann, [](Call& call) {
        // 99 fights are more than a day allows, so the next one is refused until the count starts
        // again.
        call.player().battleCount(_GATETYPE_NEST)->battleNum = 99;
        call.player().profile.callHeroLimit = 4;
    });
    // A minute later it is still the same day, so passing time alone lifts no limit.
    pass(60);
    EXPECT_THROW(edit(ann, fight), Refusal);
    pass(24 * 60 * 60);
    EXPECT_NO_THROW(edit(ann, fight));
    EXPECT_EQ(record()["playerDB"]["callHeroLimit"], 0);
}

TEST_F(PlayerTest, TheWorldHasNeighboursAndEverySaveLoads) {
    settings.plantSeeds = true;
    // SetUp has already made a player, so the server must start again for the seeds to be planted.
    restart();
    for (const auto& file : std::filesystem::directory_iterator("tests/saves")) {
        // Passes over names with a second extension: "veteran.save" has the stem "veteran" and is
        // loaded, while "veteran.old.save" would have the stem "veteran.old" and be skipped.
        if (file.path().stem().has_extension()) continue;
        SCOPED_TRACE(file.path().string());
        ann = {loadSave(server(), file.path()).uuid, ""};
        server().accounts().logIn(ann.uuid, ann.token);
        EXPECT_EQ(record()["hav"], 1);
        EXPECT_EQ(ask([](Player& player) { return player.call().loaded<Players>().peersOf(player, 5).size(); }), 5u);
    }
    EXPECT_THROW(loadSave(server(), "tests/saves/nobody.save"), std::runtime_error);
}

}  // namespace
}  // namespace tess::server
