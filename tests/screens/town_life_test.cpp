/*
 * Checks the town's lesser pastimes: the meal table, the notice board, the idle meadow, the
 * alchemy house, the well and the lessons. The fixture opens the artisan save in one fixed frame,
 * while tests of languages or screen widths make a playthrough for each case. Each test sets the
 * player, the store or the server record by hand, opens the screen through steps, and reads the
 * nodes back. Several close a screen while a reply is on its way, to check that the result still
 * reaches the player's holdings.
 */
#include <gmock/gmock.h>

#include "core/events.h"
#include "core/run_state.h"
#include "data/constants/town.h"
#include "data/texts.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "screens/buildings/alchimie_layer.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/hangup_layer.h"
#include "screens/town/meal_seats.h"
#include "screens/town/notice_board.h"
#include "screens/town/town_layer.h"
#include "server/player/player.h"
#include "tests/support/town_play_test.h"
#include "widgets/floating_label.h"

namespace tess {
namespace {

struct TownLifeTest : TownPlayTest {
    TownLifeTest() : TownPlayTest({.save = "artisan"}) {}
    TownLayer& town() { return *worldMap()->town; }
};

TEST_F(TownLifeTest, MalformedSeatsCountAsEmpty) {
    // An empty text, broken JSON, a bare number, an object, and a list whose entries are not valid
    // ids; each must load as empty seats and not fail.
    for (const auto stored : {"", "[", "7", R"({"a":1})", R"(["x",null,-3,[1]])"}) {
        store().setString("eatHeros", stored);
        for (const auto seat : MealSeats::load().seats) EXPECT_EQ(seat.playerHeroId, 0) << stored;
    }
    // Well formed this time, but the id belongs to no hero, so the table must offer nobody to take
    // off it.
    store().setString("eatHeros", "[99999,0,0,0]");
    steps("npc 49\ncount Button_Cancel 0");
}

TEST_F(TownLifeTest, NamesOnTheBoardAreNeitherMarkupNorPlaceholders) {
    // The first names are themselves the words used as placeholders, the second looks like picture
    // markup, and the third stands for hero 4, who is shown as Marina. The last message has an id
    // with no text, so three of the four are listed.
    User->setPlayerEventMessageData({{.eventMessageId = 11, .heroName = "point", .point = "name"},
                                     {.eventMessageId = 21, .Tname = "|richImg#ui/star.png"},
                                     {.eventMessageId = 12, .heroName = "#4", .point = "dusk"},
                                     {.eventMessageId = 9999, .Tname = "lost"}});
    steps(R"(building notice
tap Button_mess
count Panel_bg 3
expect ListView_2 "Marina was driven back at dusk."
expect ListView_2 "|richImg#ui/star.png has filled your order."
expect ListView_2 "point has explored the land at name.")");
    EXPECT_EQ(Panel_System->at<ListView>("ListView_2").item(0)->at("Image_c").children()[0]->shownText(), "An ambush");
    steps("tap Button_world\ncount Panel_bg 0");
}

// World bosses allow three a day, and two more may be bought.
TEST_F(TownLifeTest, TheBoardOffersAnAttackThenAPurchaseThenNothing) {
    const struct {
        int battleNum, buyNum;
        const char *button, *limit;
    } cases[] = {
        {0, 0, "Attack", "/3"}, {3, 0, "Buy", "/3"}, {3, 1, "Attack", "/4"}, {4, 1, "Buy", "/4"}, {5, 2, "", "/5"}};
    // The limit shown is 3 plus the attacks bought. Below it the button attacks; at it the button
    // sells, until two have been bought. So 3 fought and 1 bought gives Attack with /4, while 5
    // and 2 gives no button at all.
    for (const auto& each : cases) {
        User->updateEventCountBattleNum(_GATETYPE_WORLDMONSTER,
                                        BattleCount{.battleNum = each.battleNum, .buyNum = each.buyNum});
        // Made anew for each case, after the counts are set, so that the row is filled from them.
        const auto board = createEventCountLayer(false);
        // Found by its place in the list, so its title is checked before anything else is read
        // from it.
        Node& row = *board->at<ListView>("ListView_cell").item(3);
        ASSERT_EQ(row.at<Text>("Text_EventName").shownText(), "World Bosses");
        EXPECT_EQ(row.at<Text>("Text_EventState1").shownText(), each.limit) << each.battleNum;
        const Node& button = row.at("Btn_Attack");
        // A hidden button counts as having no words, whatever its label still says.
        EXPECT_EQ(button.visible() ? button.at<Text>("nameStr").shownText() : "", each.button) << each.battleNum;
    }
}

TEST_F(TownLifeTest, IdleHeroesAreThereAfterLoginAndAreSteppedOnceAFrame) {
    // The heroes are set to playing in the server's record, so the client can learn of it only by
    // logging in again.
    play.onServer([](server::Call& call) {
        for (const int heroId : {1, 2, 4, 11}) {
            HeroRecord& hero = *call.player().findHeroOf(heroId);
            hero.taskState = _HERO_TASK_PLAYING;
            hero.taskStartTime = hero.lastPlayTime = call.now();
        }
    });
    // Four players need two pages of three. The button to the left is there once the second page
    // has been reached.
    steps("restart\nwait 1.2\nnpc 42\ntap Button_Toright\nwait 1.1\ncount Button_Toleft 1");
    const auto hero = User->getHeroByHeroId(1);
    ASSERT_EQ(hero->atLayer, town().hangUpLayer.get());

    const Vec2 start = hero->getPosition();
    EXPECT_TRUE(play.waitFor(40, [&] { return hero->getPosition() != start; })) << "it strolls";
    for (const bool onTheMeadow : {true, false}) {
        // The hero's own counter must keep pace with the town's. If both the town and the meadow
        // stepped it, it would run ahead and this difference would shrink.
        const int lead = town().ms - hero->action.timernum;
        play.wait(0.5);
        EXPECT_EQ(town().ms - hero->action.timernum, lead);
        if (!onTheMeadow) break;
        // Long enough for the time at play to run out, so the heroes walk back and the same check
        // is made in the town.
        steps("skip 100");
        ASSERT_TRUE(play.waitFor(30, [&] { return hero->atLayer == &town(); }));
    }
    // With nobody at play the meadow is back to one page, and the view must not stay where the
    // second was.
    EXPECT_EQ(town().townNode.at("Panel_Scene").x(), 0) << "the second page is gone";
}

TEST_F(TownLifeTest, SlotsStayFilledAsFarAsThereIsMoreAndAReplyMeltsWhatWasSent) {
    steps("setitem 702 7");
    // Fills the first of the five slots and opens the house, so the tap below finds four slots
    // empty.
    town().showMelting(createResource(702));
    const auto house = worldMap()->alchimieLayer;
    steps("tap Button_melting\nuntil \"{Fill all five slots first.}\" 1");
    for (int slot = 2; slot <= 5; ++slot) house->showMelting(createResource(702));
    // The second tap must send nothing more. Five of the seven are melted, which leaves two.
    steps("tap Button_melting\ntap Button_melting\nholds 702 2\nsent Resources/meltingResource 1");
    // Two are left, so two slots stay filled, the fourth and the fifth, and the third is empty.
    steps("count Node_icon3 0\ncount Node_icon4 1\ncount Node_icon5 1");
    // Both remaining pieces lie in slots already, so a third cannot be put in.
    house->showMelting(createResource(702));
    steps("until \"{All that you have of it is in already.}\" 1");

    // Another item fills the three empty slots, so the house can melt again with the two left
    // over.
    for (int slot = 1; slot <= 3; ++slot) house->showMelting(createResource(101));
    // The house is closed before the delayed reply arrives. The reply must still take away the two
    // pieces that were sent.
    steps("delay 2\ntap Button_melting\nwait 1.1\ntap Btn_back\ntap Btn_back\nholds 702 0\nholdings");
}

TEST_F(TownLifeTest, CraftingAndTheWellCountAfterTheirScreensHaveClosed) {
    steps("building room\ntap Button_equip\ntap \"ListView_5/{Iron Sword}\"\ndelay 2\ntap Btn_Creat\nwait 0.8");
    // The screens close while the reply is still held back, and the cost is counted all the same.
    // The delay is then lifted so that it does not slow the comparison.
    steps("tap Btn_back\ntap Btn_back\nholds 125 28\ndelay 0\nholdings");
    steps("building fountain\nuntil Button_Feed\ndelay 2\ntap Button_Feed\ntap ListView_Rewards/Panel[2]\ntap 50% 30");
    steps("holds 701 29\nholdings");
}

TEST_F(TownLifeTest, NoMoreHeatIsAskedForThanMayBeGiven) {
    // The limit for the day is used up beforehand, so the button must not lead to the question
    // that would send the call.
    User->setAlchemyBehelpLimit(systemPar("AlchemyBehelpLimit"));
    steps("building room\ntap Button_item\ntap Button_up\nwait 0.2\ncount Button_sure 0");
}

TEST_F(TownLifeTest, HelpMovesBothThermometersAndStopsAtTheTop) {
    const auto help = [] {
        // What the chat would deliver when another player named Bo adds 8 degrees to this player's
        // furnace.
        SendEventDispatcher(EVENT_CHAT_MESS_LIANJIN, FurnaceHeated{User->getUid(), "Bo", 8}.write());
    };
    // 87 and 8 make 95 while the house is closed; a further 8 would make 103 and must stop at 100.
    User->setTemperature(87);
    help();
    steps("until \"{Bo heated your furnace by 8 degrees}\" 1");
    town().showAlchimieHouse();
    help();
    steps("expect Image_temperature 100");
    const auto& column = worldMap()->alchimieLayer->at<LoadingBar>("wenduBar_1");
    // The figure in words jumps to 100 at once, while the column still stands at 95 and climbs to
    // 100 within 0.3 seconds.
    EXPECT_EQ(column.percent(), 95);
    play.wait(0.3);
    EXPECT_EQ(column.percent(), 100);
}

TEST_F(TownLifeTest, TheThermometerStepsWholeDegreesAndNamesItsBand) {
    struct Case {
        double before, after, column;
        const char* band;
        std::string change;
    };
    // The column moves from the old value in whole degrees and stops before it would pass the new
    // one: from 30 towards 32.5 it ends at 32, from 50 towards 48.9 at 49. The band goes by the
    // exact new value, changing at 24, 49 and 89, so 48.9 is still in the middle one. No change is
    // written as +0 and coloured as a gain.
    const Case cases[] = {{.before = 30, .after = 35, .column = 35, .band = "Txt_zhongdeng", .change = "+5"},
                          {.before = 30, .after = 32.5, .column = 32, .band = "Txt_zhongdeng", .change = "+2.5"},
                          {.before = 40, .after = 37, .column = 37, .band = "Txt_zhongdeng", .change = "-3"},
                          {.before = 23.9, .after = 23.9, .column = 23.9, .band = "Txt_di", .change = "+0"},
                          {.before = 24, .after = 24, .column = 24, .band = "Txt_zhongdeng", .change = "+0"},
                          {.before = 50, .after = 48.9, .column = 49, .band = "Txt_zhongdeng", .change = "-1.1"},
                          {.before = 49, .after = 49, .column = 49, .band = "Txt_gao", .change = "+0"},
                          {.before = 88.9, .after = 88.9, .column = 88.9, .band = "Txt_gao", .change = "+0"},
                          {.before = 89, .after = 89, .column = 89, .band = "Txt_jigao", .change = "+0"}};
    steps("building room\ntap Button_item");
    AlchimieLayer& house = *worldMap()->alchimieLayer;
    auto& column = house.at<LoadingBar>("wenduBar_1");
    for (const Case& test : cases) {
        // The player already holds the new temperature, and the view is told only the old one.
        User->setTemperature(test.after);
        house.showTemperatureView(test.before);
        play.wait(0.3);
        EXPECT_DOUBLE_EQ(column.percent(), test.column) << test.before << " to " << test.after;
        EXPECT_EQ(house.at<Text>("webdu_type").text(), L(test.band)) << test.after;
        // The label of the latest change is the column's last child, since labels from earlier
        // cases may still be there.
        const auto& label = dynamic_cast<const Text&>(*column.children().back());
        EXPECT_EQ(label.text(), L("Txt_tempAddText") + test.change) << test.before << " to " << test.after;
        EXPECT_EQ(label.textColour(), test.change[0] == '-' ? kLossColour : kGainColour);
    }
    // This gauge is not empty at zero. It runs from 16 to 100, so t degrees stand at 16 + 0.84 t:
    // 50 degrees give 58.
    for (const auto& [temperature, gauge] : {std::pair{0.0, 16.0}, {50.0, 58.0}, {100.0, 100.0}}) {
        User->setTemperature(temperature);
        house.showTemperatureView();
        EXPECT_DOUBLE_EQ(house.at<LoadingBar>("Image_temperature/LoadingBar").percent(), gauge) << temperature;
    }
}

// Nobody wears a brewed item: its card marks the place with a slash in either language.
TEST(AlchemyCards, ShowAWearingLevelOnlyForEquipment) {
    for (const auto& [language, nobody] : {std::pair{"en", "/"}, {"cn", "/"}}) {
        drive::Playthrough play{{.language = language, .save = "artisan"}};
        drive::runSteps(play, "wait 1.2\nbuilding room\ntap Button_item");
        // The same label serves both tabs, so the reference stays good after the switch to
        // equipment.
        const auto& level = worldMap()->alchimieLayer->at<Text>("EquipmentInfo/level");
        EXPECT_EQ(level.text(), nobody) << language;
        drive::runSteps(play, "tap Btn_back\ntap Button_equip");
        EXPECT_THAT(level.text(), testing::StartsWith(L("Txt_use_lv"))) << language;
    }
}

// The two portraits take a smaller share of a wider screen, and the product's cell a larger one.
TEST(AlchemyRooms, FollowTheScreensWidth) {
    for (const double wide : {1440.0, 1920.0, 2500.0}) {
        drive::Playthrough play{{.frame = {wide, 1080}, .save = "artisan"}};
        drive::runSteps(play, "wait 1.2\nbuilding room");
        const Node& house = *worldMap()->alchimieLayer;
        const Node& alchemist = house.at("Alchimie_Main/Panel_character/Image_Portrait");
        // Read right after opening, before the portrait grows from 1400 to 1450 over the screen's
        // width: at 1440 from about 0.97 to 1.01.
        EXPECT_DOUBLE_EQ(alchemist.scaleX(), 1400 / wide) << wide;
        play.wait(3.5);
        // Looser than the other checks, because the growth is an animation that has to come to
        // rest.
        EXPECT_NEAR(alchemist.scaleX(), 1450 / wide, 0.002) << wide;
        EXPECT_DOUBLE_EQ(house.at("Panel_melting/Panel_character/Image_Portrait").scaleX(), 1450 / wide) << wide;
        drive::runSteps(play, "tap Button_item");
        // One child only: the cell is not stacked on another when the room is filled.
        const auto& cells = house.at("EquipmentInfo/Panel_icon").children();
        ASSERT_EQ(cells.size(), 1u) << wide;
        // 176 on a screen of 1920, so 132 on one of 1440. The height follows the width too, which
        // keeps the cell square although the screen's height stays the same.
        EXPECT_DOUBLE_EQ(cells.front()->width(), 176 * wide / 1920) << wide;
        EXPECT_DOUBLE_EQ(cells.front()->height(), 176 * wide / 1920) << wide;
    }
}

// The well's guide stands at the foot of her panel, smaller on a wider screen, with her words above her.
TEST(WellGuide, FollowsTheScreensWidth) {
    for (const double wide : {1440.0, 1920.0, 2500.0}) {
        drive::Playthrough play{{.frame = {wide, 1080}, .save = "artisan"}};
        drive::runSteps(play, "wait 1.2\nbuilding fountain\nuntil Button_Feed");
        const Node& panel = *drive::select("Panel_Image").at(0);
        const Node& guide = panel.at("Image_Portrait");
        // 1000 over the width: about 0.69 at 1440 and 0.4 at 2500.
        EXPECT_DOUBLE_EQ(guide.scaleX(), 1000 / wide) << wide;
        const Rect picture = guide.worldBounds(), frame = panel.worldBounds();
        // Middle on middle and foot on foot, measured on the screen, so that the scale is
        // included.
        EXPECT_NEAR(picture.x + picture.width / 2, frame.x + frame.width / 2, 1e-6) << wide;
        EXPECT_NEAR(picture.y, frame.y, 1e-6) << wide;
        // Heights count upwards, so the lower edge of her words must not lie below the top of her
        // picture.
        EXPECT_GE(drive::select("Panel_Portrait_Words").at(0)->worldBounds().y, picture.top() - 1e-6) << wide;
    }
}

TEST_F(TownLifeTest, ACallThatWasNotSentIsNotReportedAsSent) {
    // Without a connection the call cannot go out, so the notice must say so and not claim
    // success.
    ChatWebSocketCoon = nullptr;
    steps(R"(building room
tap Button_item
tap Button_up
tap Button_sure
until "{The chat cannot be reached, so nobody heard your call.}" 1)");
}

// A lesson of six minutes reads "6 min" where it is chosen and where its experience is collected, in both languages.
TEST(IdleLessons, NameTheirMinutesRightAfterTheCount) {
    for (const std::string language : {"en", "cn"}) {
        drive::Playthrough play{{.language = language, .save = "artisan"}};
        drive::runSteps(play, "wait 1.2\nnpc 38\ntap Button_choice\ntap Panel_list/Image_bg\nwait 1");
        // The space between the right edge of the number and the left edge of its unit. It checks
        // on the way that the number is 6.
        const auto gap = [](std::string_view count, std::string_view unit) {
            const Node& shown = *drive::select(count).at(0);
            EXPECT_EQ(drive::textIn(shown), "6");
            return drive::select(unit).at(0)->worldBounds().x - shown.worldBounds().right();
        };
        EXPECT_NEAR(gap("Text_r_2_v", "Text_r_2_v_0"), 0, 1) << language;
        drive::runSteps(play, "tap Button_reward_exp");
        EXPECT_NEAR(gap("Text_costtime_v", "Text_costtime_unit"), 0, 1) << language;
    }
}

// Three at play to a page, each as wide as the screen up to a backdrop's width; training has one.
TEST(IdlePages, FollowThePlayersAndTheScreensWidth) {
    drive::Playthrough play{{.frame = {1440, 1080}, .save = "artisan"}};
    // The layer exists although the meadow has not been opened, so its pages can be counted
    // without going there.
    play.wait(1.2);
    HangupLayer& meadow = *worldMap()->town->hangUpLayer;
    const auto heroes = User->getHiredHeros();
    const auto backdrops = [&] { return meadow.getCharacterLayer()->parent()->at("Panel_ImgBg").children(); };
    // Pages are the players divided by three, rounded up, and at least one: 4 need two and 7 need
    // three.
    for (const auto& [playing, pages] : {std::pair{0, 1}, {1, 1}, {3, 1}, {4, 2}, {7, 3}}) {
        for (int i = 0; i < std::ssize(heroes); ++i) {
            // The rest are set idle each time, so that players of the case before do not count.
            i < playing ? heroes[i]->setTaskState(_HERO_TASK_PLAYING) : heroes[i]->setNoneTask();
        }
        meadow.refreshBg();
        // The screen is narrower than a backdrop, so a page is 1440 wide while the backdrops still
        // lie 1920 apart, as the last one's place shows.
        EXPECT_EQ(HANGUP_MOVE_MAXX, pages * 1440) << playing;
        ASSERT_EQ(std::ssize(backdrops()), pages);
        EXPECT_EQ(backdrops().back()->x(), (pages - 1) * 1920);
    }
    // Seven heroes are still at play, yet training keeps to one page. Switching back brings the
    // three pages that the step to the right needs.
    meadow.setHangupType(_HERO_TASK_TRAINING);
    EXPECT_EQ(HANGUP_MOVE_MAXX, 1440);
    meadow.setHangupType(_HERO_TASK_PLAYING);
    drive::runSteps(play, "npc 42\ntap Button_Toright\nwait 1.1");
    EXPECT_EQ(meadow.getCharacterLayer()->parent()->x(), -1440);
}

}  // namespace
}  // namespace tess
