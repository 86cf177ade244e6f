/*
 * Drives the tavern, the shop, the bag and the team screen of a saved game through written steps,
 * and compares the screen with the player's data and the requests sent. Most tests share a fixture
 * that starts from the host save; the one that compares languages starts a playthrough of its own
 * for each. Where chance would decide, a test rewrites the server's reply, sets a holding, or
 * repeats visits until the wanted case comes up. Steps run in order in one game, so each relies on
 * the screen that the step before it left open.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/in_process_network.h"
#include "data/json.h"
#include "data/literal.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "engine/ui/image.h"
#include "model/expedition/event.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/resource.h"
#include "model/player/shop_item.h"
#include "model/player/user.h"
#include "rules/records/item_records.h"
#include "screens/map/town_events.h"
#include "screens/map/world_map_scene.h"
#include "server/player/player.h"
#include "tests/support/town_play_test.h"

namespace tess {
namespace {

struct HostTest : TownPlayTest {
    HostTest() : TownPlayTest({.save = "host"}) {}

    // One call, whose hero is a duplicate that brings this refund.
    void callADuplicateRefunding(const std::string& resAry) {
        // Changes the next reply to a call and leaves its other fields as the server wrote them.
        // It has to be in place before the button is tapped.
        play.http().alterNext("Heros/Callhero", [resAry](HttpResponse& response) {
            Value reply = *parseJson(response.body);
            // Doubled braces come out single, so a resAry of {} gives {{id=0, heroId=1,
            // resAry={}}}: a list of one entry.
            reply.set("pcDB", StrToTable(fmt::format("{{{{id=0, heroId=1, resAry={}}}}}", resAry)));
            response.body = toJson(reply);
        });
        // The count of requests starts again at forget, so exactly one call must follow it. The
        // tavern has to be open already.
        steps("forget\ntap Button_One\nsent Heros/Callhero 1\nwait 0.5");
    }
    static std::string bannerCoin() {
        return dynamic_cast<const Image&>(*drive::select("Image_AutoTransBg/Image_MoneyIcon").at(0)).pictureName();
    }
};

TEST_F(HostTest, TheTavernOpensWithoutItsInfoAndStillCalls) {
    // The refusal is set up before the tavern opens, as it is the opening that asks for this info.
    steps("refuse Heros/callHeroShowInfo Err_Sys\nbuilding pothouse\ntap Button_One\nuntil Text_HeroNumber{1/6}");
    steps("holds 2 2000\nholdings");
}

// A call that the purse cannot pay for sends nothing and says nothing; the banner names duplicates with a plain comma
// in either language.
TEST(TavernCalls, AShortPurseIsSilentAndDuplicatesAreNamedWithAComma) {
    for (const std::string language : {"en", "cn"}) {
        // The language is chosen when the playthrough is made, so each language needs a new one.
        drive::Playthrough play{{.language = language, .save = "host"}};
        const auto notices = [] { return drive::select("FloatTextInfo").size(); };
        drive::runSteps(play, "wait 1.2\nbuilding pothouse\nwait 4\nsetitem 2 527\nforget");
        // Compared with the count before the tap and not with zero, since other notices may be
        // standing already.
        const size_t before = notices();
        drive::runSteps(play, "tap Button_Six\nwait 0.5\nsent Heros/Callhero 0");
        EXPECT_EQ(notices(), before) << language;

        // The same button with enough in the purse, which shows that it was the price that stopped
        // the first call.
        drive::runSteps(play, "setitem 2 2088\ntap Button_Six\nuntil newHeroShow\ntap newHeroShow/Button_OK");
        const std::string names = drive::textIn(*drive::select("Image_AutoTransBg/Text_Has").at(0));
        EXPECT_NE(names.find(','), std::string::npos) << names;
        EXPECT_EQ(names.find(", "), std::string::npos) << names;
        EXPECT_EQ(names.find("、"), std::string::npos) << names;
    }
}

// The banner's coin is that of the first refund it ever showed on this tavern, whatever the duplicates standing there
// now bring.
TEST_F(HostTest, TheBannerKeepsTheCoinOfItsFirstRefund) {
    // Hides the fixture's helper of the same name inside this test. It takes only the resource,
    // and the refund is five of it.
    const auto callADuplicateRefunding = [this](int resourceId) {
        play.http().alterNext("Heros/Callhero", [resourceId](HttpResponse& response) {
            Value reply = *parseJson(response.body);
            reply.set("pcDB", StrToTable(fmt::format("{{{{id=0, heroId=1, resAry={{{{resourceId={}, num=5}}}}}}}}",
                                                     resourceId)));
            response.body = toJson(reply);
        });
        steps("forget\ntap Button_One\nsent Heros/Callhero 1\nwait 0.5");
    };
    const auto coin = [] {
        return dynamic_cast<const Image&>(*drive::select("Image_AutoTransBg/Image_MoneyIcon").at(0)).pictureName();
    };
    steps("building pothouse\nwait 4\nsetitem 2 2088");
    callADuplicateRefunding(kCoinId);
    // Copied before the second refund, which would otherwise be compared with itself.
    const std::string first = coin();
    EXPECT_EQ(first, createResource(kCoinId)->getIcon());
    // The duplicate is turned away first, so the banner has only the second refund to count: the 5
    // below, not 10.
    steps("guest 1\ntap Image_Converted/Button_Refuse\nwait 1");
    callADuplicateRefunding(kGoldId);
    steps("expect Image_AutoTransBg/Text_Number *5");
    EXPECT_EQ(coin(), first);
}

// A duplicate that brought nothing still raises the banner, though it adds neither its name, a coin nor a count: the
// banner keeps the coin its layout shows, and the first refund that comes later still gives it its own.
TEST_F(HostTest, TheBannerStandsForADuplicateThatBroughtNothing) {
    steps("building pothouse\nwait 4\nsetitem 2 2088");
    // An empty refund list: the call does bring a duplicate, but nothing along with it.
    callADuplicateRefunding("{}");
    steps("until Image_AutoTransBg\nexpect Image_AutoTransBg/Text_Number *0\ngone Image_Info 0");
    // Nothing has set a coin yet, so this is the layout's own picture. The later refund is in the
    // other resource, so that the change can be seen.
    EXPECT_EQ(bannerCoin(), createResource(kGoldId)->getIcon());
    steps("guest 1\ntap Image_Converted/Button_Refuse\nwait 1");
    callADuplicateRefunding(fmt::format("{{{{resourceId={}, num=5}}}}", kCoinId));
    steps("expect Image_AutoTransBg/Text_Number *5");
    EXPECT_EQ(bannerCoin(), createResource(kCoinId)->getIcon());
}

TEST_F(HostTest, TheFreeCallComesBackWhenItsCountdownEnds) {
    // Stops ten seconds short of a day, so that the countdown is still there when the tavern opens
    // again and runs out while the screen is open.
    steps("building pothouse\ntap Button_One\nuntil Text_Cutdown\ntap Layer_PotHouse/Button_Close\nskip 86390");
    steps("building pothouse\nuntil Text_Cutdown\nuntil \"{Free call!}\" 12");
}

TEST_F(HostTest, ADuplicateShowsItsPresentOnTheLineOfItsQuestion) {
    steps("building pothouse\ntap Button_Six\ntap newHeroShow/Button_OK\nguest 1\nexpect Image_Converted Rowan");
    const Node& panel = *drive::select("Image_Converted").front();
    const Rect question = panel.at("Text_Question").worldBounds(), icon = panel.at("Image_MoneyIcon").worldBounds(),
               number = panel.at("Text_Number").worldBounds();
    // Question, icon and number must share a middle line and follow each other from left to right
    // without overlapping, give or take a pixel.
    EXPECT_NEAR(icon.centre().y, question.centre().y, 1);
    EXPECT_NEAR(number.centre().y, question.centre().y, 1);
    EXPECT_GE(icon.x, question.right() - 1);
    EXPECT_GE(number.x, icon.right() - 1);
    // The gap left of the question equals the gap right of the number, so the row as a whole is
    // centred in the panel.
    EXPECT_NEAR(question.x - panel.worldBounds().x, panel.worldBounds().right() - number.right(), 1);
}

TEST_F(HostTest, AHireIsSentOnceAndCountsThoughTheTavernHasClosed) {
    // Ten of resource 1 are too few for this guest, so the tap must send no hire.
    steps("building pothouse\ntap Button_Six\ntap newHeroShow/Button_OK\nguest 6\nsetitem 1 10\ntap Button_Sure");
    // The reply is now held back for two seconds, so that another guest can be refused and the
    // tavern closed before it arrives.
    steps(
        "sent Heros/Hire 0\nsetitem 1 1000\ndelay 2\nguest 6\ntap Button_Sure\nguest 3\ntap "
        "Image_Recurit/Button_Refuse");
    // The 25 seconds give late requests time to show up. One hire has gone out and no deletion,
    // and the price of 300 was taken once: 1000 less 300 is 700.
    steps(
        "tap Layer_PotHouse/Button_Close\nwait 25\nsent Heros/Hire 1\nsent Heros/deleteHero 0\nholds 1 700\nholdings");
    const auto hired = firstThat(User->getHiredHeros(), &_character::isNormalHero);
    ASSERT_TRUE(hired);
    EXPECT_FALSE(hired->isInPotHouse());
}

TEST_F(HostTest, ATravellerWalksIntoTheTavernAndIsShownByItsNotice) {
    Ref<_character> traveller;
    // Which event the town gets is up to chance, so it asks again an hour later each time, forty
    // times at most.
    for (int poll = 0; poll < 40 && !traveller; ++poll) {
        // Old events are cleared so that they do not stand in the way of a new one.
        play.onServer([](server::Call& call) { call.player().events.clear(); });
        play.skip(3600);
        worldMap()->townEvents->sendServerHappenTownEvent();
        play.wait(0.2);
        traveller = firstThat(User->heros, &_character::isUnHired);
    }
    ASSERT_TRUE(traveller);
    ASSERT_TRUE(play.waitFor(30, [&] { return traveller->isWaitingToHire(); }));
    EXPECT_TRUE(traveller->isInPotHouse());

    // The restart loads the player again, so the test lets go of its figure from before it.
    traveller.reset();
    play.restart();
    play.wait(1.2);
    worldMap()->townEvents->showEventDetail(User->getEvents().front()->getPlayerEventId());
    // The traveller is the one guest of six places, and hiring it empties the tavern.
    steps("until Text_HeroNumber{1/6}\nguest 1\ntap Button_Sure\nuntil Text_HeroNumber{0/6}\nholdings");
}

TEST_F(HostTest, ABoughtPieceIsReceivedAndAShorterListHidesItsSpareCells) {
    Ref<_shopItem> offer;
    // Each visit comes just over two hours after the last, until the shop offers a piece of
    // equipment. The loop closes the shop before each new visit but not after the last, so it is
    // still open for the purchase.
    for (int visit = 0; visit < 20 && !offer; ++visit) {
        steps("if ShopLayer tap ShopLayer/Button_Close\nskip 7201\nnpc 39\nuntil Button_Dark");
        offer = firstThat(User->getShopData(), [](const _shopItem& item) { return item.equipId > 0; });
    }
    ASSERT_TRUE(offer);
    const size_t owned = User->getEquipments().size();
    // The purse gets exactly the price, which must be enough.
    steps(fmt::format("setitem {} {}\ntap Button_Dark\ntap Node_Goods{}/Button_Trade\nuntil Text_Over\nholdings",
                      offer->tradeForResourceId, offer->tradeForNum, offer->shopPosition));
    EXPECT_EQ(User->getEquipments().size(), owned + 1);

    // Copies the first offer into a list of one, then switches tabs so that the goods are drawn
    // again; the cells beyond the first must not show a trade button.
    User->setShopData({*User->getShopData().front()});
    steps("tap Button_Common\ntap Button_Dark\ncount Button_Trade 1");
}

TEST_F(HostTest, TheBagLeadsToWhereAnItemIsUsed) {
    const std::pair<int, const char*> cases[] = {{1002, "until Button_star 1\ntap btn_close"},
                                                 {1005, "until Panel_levelup 1\ntap btn_close"},
                                                 {711, "until Button_Dark 1\ntap ShopLayer/Button_Close"}};
    for (const auto& [id, arrival] : cases) {
        // The tab's name is part of both its button's name and its list's name.
        const auto tab = createResource(id)->getResourceType() == _RESOURCE_TYPE_ITEM ? "Props" : "Material";
        steps(fmt::format("setitem {0} 77\ntap Button_Bag\nif Image_{1}_Normal tap Image_{1}_Normal", id, tab));
        // The item is found in the list by its count, 77. Setting it to 0 afterwards leaves that
        // number free for the next item.
        steps(fmt::format("tap ListView_{}/{{77}}\ntap Button_Use\n{}\nsetitem {} 0", tab, arrival, id));
    }
}

TEST_F(HostTest, TheSlotOfADepartedHeroCountsAsEmpty) {
    // A reference into the player's own teams, so the line below changes the real team; the copy
    // keeps what it was.
    std::vector<int>& team = User->getTeams()[1];
    const std::vector<int> whole = team;
    // An id that no hero of the player has, as after a hero has left.
    team[0] = 99999;
    steps("tap Button_team\ntap heroFrame_1\ntap ListView_Main/Panel[1]\ngone ListView_Main");
    // Tapping the slot had to offer a choice, and the choice put the same hero back.
    EXPECT_EQ(team, whole);
    steps("tap Btn_close\ngone TeamLayer");
    // Closing the screen writes the team to the store, with the chosen hero and not the departed
    // id in first place.
    EXPECT_TRUE(store().getString("teamInfo").starts_with("[[" + std::to_string(whole[0]) + ","));
}

}  // namespace
}  // namespace tess
