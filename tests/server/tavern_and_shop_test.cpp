/*
 * Checks what a player pays and gets for tavern guests, gifts, shop goods and team changes.
 * CustomerTest prepares one player by editing the record directly, and TavernTest adds the
 * requests for calling and hiring. The sums start from the 200 diamonds and 2000 gold of a new
 * player and carry on from step to step, so moving or adding a purchase changes the expectations
 * after it.
 */
#include "data/constants/figures.h"
#include "data/json.h"
#include "data/tables.h"
#include "rules/tavern.h"
#include "server/happenings.h"
#include "server/player/heroes.h"
#include "server/player/player.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

struct CustomerTest : ServerTest {
    const Login ann = newPlayer("Ann");
    int rowan = 0;

    // The body runs once ann is logged in. The hero is looked up by its number 1, and the result
    // is used unchecked, so a new player has to own that hero.
    CustomerTest() {
        change([&](Player& player) { rowan = player.findHeroOf(1)->id; });
    }
    void change(const std::function<void(Player&)>& work) {
        edit(ann, [&](Call& call) { work(call.player()); });
    }
    void give(int id, int count) {
        change([&](Player& player) { player.give(id, count); });
    }
    int held(int id) {
        int count = 0;
        change([&](Player& player) { count = player.count(id); });
        return count;
    }
};

struct TavernTest : CustomerTest {
    Value call(int count) { return send(ann, "Heros", "Callhero", {{"callNum", count}}); }
    Value info() { return dataOf(ann, "Heros", "callHeroShowInfo"); }
    Value hire(const Value& id) { return send(ann, "Heros", "Hire", {{"playerHeroId", id}})["code"]; }
    // What a call costs, after which the tavern is emptied.
    Value priceOfCall(int count) {
        const Value price = call(count)["data"]["totalPartyPrice"];
        // Without this the guests of one call would fill the tavern and the next would be refused
        // for want of room. Hired heroes stay.
        change([](Player& player) { player.heroes.remove_if(std::not_fn(isHired)); });
        return price;
    }
};

TEST_F(TavernTest, ACallIsFreeOnceADayAndAfterTenPaidOnes) {
    give(kCoinId, 5000);
    EXPECT_EQ(info()["isFree"], true);
    // One of the six is free, leaving 5 * 88 = 440 to pay. That is five paid guests, so five more
    // are missing from ten.
    EXPECT_EQ(priceOfCall(6), 5 * 88);
    EXPECT_EQ(info()["isFree"], false);
    EXPECT_EQ(info()["delNum"], 5);
    // Ten is passed inside this call, with 5 + 6 = 11 paid, yet all six are charged; the free one
    // comes with the next call.
    EXPECT_EQ(priceOfCall(6), 6 * 88);
    EXPECT_EQ(priceOfCall(1), 0);
    EXPECT_EQ(priceOfCall(1), 88);
    // Paid guests are 5 + 6 + 1 = 12, which is 1056 out of 5200.
    EXPECT_EQ(held(kCoinId), 5200 - 12 * 88);
    pass(kFreeCallSeconds - 1);
    // The value grows with the time since the free call; a countdown would read 1 here.
    EXPECT_EQ(info()["delTime"], kFreeCallSeconds - 1);
    pass(1);
    EXPECT_EQ(priceOfCall(1), 0);
}

TEST_F(TavernTest, ARefusedCallSpendsNothing) {
    EXPECT_EQ(call(3)["code"], kBadRequest);
    // The 200 diamonds do not cover the 440 that six guests cost even with the free one. The free
    // call then still works, so this refusal has not used it up.
    EXPECT_EQ(call(6)["code"], "Err_NotEnoughCoin");
    EXPECT_EQ(call(1)["data"]["isFree"], true);
    // Now 6 * 88 = 528 could be paid, so it is the guest already there that leaves too little
    // room.
    give(kCoinId, 1000);
    EXPECT_EQ(call(6)["code"], "Err_PotHouseHeroFull");
    change([](Player& player) { player.profile.callHeroLimit = 30; });
    EXPECT_EQ(call(1)["code"], "Err_CallLimit");
    EXPECT_EQ(held(kCoinId), 1200);
}

TEST_F(TavernTest, AGuestIsHiredOnceForItsFee) {
    const Value guest = call(1)["pcDB"].values().front();
    const int heroId = guest["heroId"].integer();
    EXPECT_NE(GetDB("Heros", "heroId", heroId)["cType"].text(), _CTYPE_STORY) << "its story could never be played";
    // Takes the whole starting gold, so that the fee is missing here and the later sum starts from
    // exactly 10000.
    change([](Player& player) { player.pay(kGoldId, 2000); });
    EXPECT_EQ(hire(guest["id"]), "Err_NotEnoughGold");
    give(kGoldId, 10000);
    int twin = 0;
    // A second hero of the same heroId blocks the hire until it is removed again.
    change([&](Player& player) { twin = player.addHero(heroId).id; });
    EXPECT_EQ(hire(guest["id"]), "Err_HeroAlreadyHired");
    change([&](Player& player) { player.removeHero(twin); });
    EXPECT_EQ(hire(guest["id"]), "success");
    EXPECT_EQ(held(kGoldId), 10000 - hireFee(heroId, 1, guest["star"].integer()));
    // Once hired, the hero no longer counts as a guest, so a repeated request cannot charge the
    // fee again.
    EXPECT_EQ(hire(guest["id"]), "Err_NoSuchGuest");
}

TEST_F(TavernTest, TravellersPassByACrowdedTavern) {
    change([](Player& player) {
        EXPECT_TRUE(makeHappen(player, _EVENT_ID_MEET_HERO));
        EXPECT_TRUE(makeHappen(player, _EVENT_ID_MEET_HERO));
        // There is room for two travellers; the third event reports that it did not happen.
        EXPECT_FALSE(makeHappen(player, _EVENT_ID_MEET_HERO));
    });
}

TEST_F(CustomerTest, GiftsHaveTheirPausesAndAffectionItsLimit) {
    const auto gift = [&](int id) {
        return send(ann, "Heros", "giveGift", {{"playerHeroId", rowan}, {"rid", id}, {"num", 1}});
    };
    const auto word = [&](const char* answer) {
        return send(ann, "Heros", "giveGift", {{"playerHeroId", rowan}, {"freeReward", answer}})["code"];
    };
    give(201, 2);
    give(204, 1);
    EXPECT_EQ(gift(721)["code"], "Err_CannotUseItem");
    EXPECT_EQ(gift(201)["data"]["addLoyalvalues"], 30);
    // The player has a single 204, and giving it works ten seconds later, so the refusal must have
    // left it in the bag.
    EXPECT_EQ(gift(204)["code"], "Err_GiftTooSoon");
    pass(10);
    EXPECT_EQ(gift(204)["data"]["addLoyalvalues"], 20);

    EXPECT_EQ(word("freeReward4"), kBadRequest);
    // A kind word is not held up by the gift just given; it has its own pause, which is over after
    // a day of 86400 seconds.
    EXPECT_EQ(word("freeReward2"), "success");
    EXPECT_EQ(word("freeReward2"), "Err_FreeGiftGiven");
    pass(86400);
    EXPECT_EQ(word("freeReward2"), "success");

    change([&](Player& player) { player.hero(rowan).loyalvalues = 1e6; });
    EXPECT_EQ(gift(201)["code"], "Err_AffectionAtMost");
    // Two were given and one accepted, so the refusal at the limit kept the other.
    EXPECT_EQ(held(201), 1);
}

TEST_F(CustomerTest, TheCommonShopSellsWholeUnitsOnly) {
    const auto buy = [&](int place, const Value& units) {
        return send(ann, "Shop", "shopBuyNormal", {{"playerShopId", place}, {"num", units}})["code"];
    };
    // The place of the offer in the shop, where one unit is ten pieces: three units bring 30.
    constexpr int kTenLogs = 13;
    for (const double units : {0.0, -1.0, 1.5, 1000.0}) EXPECT_EQ(buy(kTenLogs, units), kBadRequest) << units;
    EXPECT_EQ(buy(99, 1), "Err_OfferGone");
    // Thirteen units would cost 13 * 160 = 2080, just over the 2000 gold in hand.
    EXPECT_EQ(buy(kTenLogs, 13), "Err_NotEnoughGold");
    EXPECT_EQ(buy(kTenLogs, 3), "success");
    EXPECT_EQ(held(101), 30);
    EXPECT_EQ(held(kGoldId), 2000 - 3 * 160);
}

TEST_F(CustomerTest, OffersRenewInTheirTimeOrForDiamondsAndSellOnce) {
    const auto renew = [&](int type) { return send(ann, "Shop", "refreshShopInfo", {{"refreshType", type}}); };
    const auto buy = [&](const Value& offer) {
        return send(ann, "Shop", "shopBuyBlackMarket", {{"playerShopId", offer["playerShopId"]}});
    };
    const Value first = renew(1)["data"];
    EXPECT_EQ(first.size(), 6);
    // Asking again before the time is up brings the same offers, not new ones.
    EXPECT_EQ(toJson(renew(1)["data"]), toJson(first));
    for (int paid = 0; paid < 3; ++paid) EXPECT_EQ(renew(2)["code"], "success");
    // The three paid renewals took 60 of 200 diamonds, so the fourth fails by its count and not
    // for lack of money.
    EXPECT_EQ(renew(2)["code"], "Err_Refresh_Shop_Time");
    EXPECT_EQ(held(kCoinId), 140);
    EXPECT_EQ(buy(first.values().front())["code"], "Err_OfferGone");

    change([](Player& player) { player.addExp(1e6); });
    for (const int currency : {1, 711, 712}) give(currency, 10000);
    int pieces = 0;
    for (int round = 0; round < 5; ++round) {
        // Two hours are enough for the free renewal, so each round buys from new offers.
        pass(7200);
        const Value offers = renew(1)["data"];
        for (const Value& offer : offers.values()) {
            const Value reply = buy(offer);
            EXPECT_EQ(reply["code"], "success");
            EXPECT_EQ(reply["pemDB"]["equipmentId"].integer(), offer["equipId"].integer());
            // Counts the replies with equipment, because the comparison above also holds when
            // offer and reply both lack it.
            pieces += reply.has("pemDB");
            EXPECT_EQ(buy(offer)["code"], "Err_OfferGone");
        }
    }
    EXPECT_GT(pieces, 0);
}

TEST_F(CustomerTest, ATeamHoldsOnlyHeroesInService) {
    const auto save = [&](const TeamRecord& team) {
        return send(ann, "TeamManager", "setTeamInfo", {{"teamData", toValue(std::vector{team})}});
    };
    // The three are a team number beyond the six there are, a list with too few seats, and one
    // hero seated twice.
    for (const TeamRecord& bad : {TeamRecord{7, {0, 0, 0, 0}}, {2, {rowan}}, {2, {rowan, rowan, 0, 0}}})
        EXPECT_EQ(save(bad)["code"], kBadRequest);
    // An unknown hero does not spoil the request: its seat is emptied to 0 and the others keep
    // their places. Team 2 is at index 1.
    const auto teams = fromValue<std::vector<TeamRecord>>(save({2, {99999, rowan, 0, 0}})["data"]);
    ASSERT_EQ(teams.size(), 6u);
    EXPECT_EQ(teams[1].heroList, std::vector({0, rowan, 0, 0}));
}

}  // namespace
}  // namespace tess::server
