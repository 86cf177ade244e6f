/*
 * Plays the world map from the newcomer save and checks its fog, camera, markers, events, rewards,
 * flag, journeys and announcements. A test changes the player's data through User or the server's
 * through play.onServer, tells the screen with SendEventDispatcher, then reads the scene's parts
 * or runs scripted steps. The client and the server hold their own records, and several tests add
 * something to User alone to see what happens when the server does not know it. Movements and
 * replies need game time, so checks on them come after a wait or an until step.
 */
#include <gmock/gmock.h>

#include "app/in_process_network.h"
#include "core/events.h"
#include "data/constants/items.h"
#include "data/constants/screen.h"
#include "data/json.h"
#include "data/literal.h"
#include "data/texts.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/ui/widget.h"
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "model/expedition/path.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/user.h"
#include "rules/records/boss_party.h"
#include "rules/records/item_records.h"
#include "screens/map/camera.h"
#include "screens/map/expeditions.h"
#include "screens/map/flag.h"
#include "screens/map/fog.h"
#include "screens/map/global_notices.h"
#include "screens/map/launch.h"
#include "screens/map/markers.h"
#include "screens/map/town_events.h"
#include "screens/map/trails.h"
#include "screens/map/world_map_scene.h"
#include "server/happenings.h"
#include "server/player/player.h"
#include "tests/support/faults.h"
#include "tests/support/town_play_test.h"
#include "widgets/guides.h"
#include "widgets/notices.h"

namespace tess {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct WorldMapTest : TownPlayTest {
    WorldMapTest() : TownPlayTest({.save = "newcomer"}) {}
    // Asks worldMap() anew on every call, so a test that goes on after play.restart() does not
    // keep a reference to the scene from before it.
    WorldMapScene& scene() { return *worldMap(); }
    // Adds the event on both sides. The server goes first because the record it returns carries
    // the id; User then gets that same record, so a later confirmation names an event the server
    // knows. The refresh comes last, when the list already holds the event.
    int addEvent(EventRecord record) {
        play.onServer([&](server::Call& call) { record = call.player().addEvent(record); });
        User->addEvent(toValue(record));
        SendEventDispatcher(EVENT_REFRESH_EVENTS);
        return record.id;
    }
};

TEST_F(WorldMapTest, TheTownButtonsButChatShrinkWhenPressed) {
    const std::pair<const char*, double> buttons[] = {{"Button_Map", -0.1},  {"Button_Bag", -0.1},
                                                      {"Button_team", -0.1}, {"Button_StoryGame", -0.1},
                                                      {"Button_back", -0.1}, {"Button_chat", 0}};
    for (const auto& [name, zoom] : buttons)
        EXPECT_DOUBLE_EQ(scene().Panel_UI.at<Widget>(name).pressZoom(), zoom) << name;
}

TEST_F(WorldMapTest, WhatWasSeenStaysClearAfterARestart) {
    // Both points lie 600 to the left of the town, and the 450 between them must exceed what
    // revealing the first one clears, or the last check would fail.
    const Vec2 seen = User->townPoint() + Vec2{-600, 0}, unseen = User->townPoint() + Vec2{-600, -450};
    EXPECT_FALSE(scene().fog->covers(User->townPoint()));
    EXPECT_TRUE(scene().fog->covers(seen));
    // With the see box stretched beforehand, revealing lays no new clouds.
    scene().fog->addSeePoint(seen, PointEyeshot);
    // Counted after the box has been stretched, so that a lower count later can only come from the
    // reveal.
    const size_t clouds = scene().fog->cloudCount();
    scene().fog->reveal(seen, PointEyeshot);
    play.wait(1.2);
    EXPECT_LT(scene().fog->cloudCount(), clouds);

    play.restart();
    EXPECT_FALSE(scene().fog->covers(seen));
    EXPECT_TRUE(scene().fog->covers(unseen));
}

TEST_F(WorldMapTest, TheLandRoundAWonStageStaysClearAfterARestart) {
    constexpr int kFirstStage = 1;
    const Vec2 stage = User->getGateById(kFirstStage)->position();
    std::vector<Vec2> round;
    // Twelve points on a circle of radius 105. A step of 0.5236 radians is 30 degrees, so i = 3
    // gives about (0, 105) and twelve steps go once round.
    for (int i = 0; i < 12; ++i) round.push_back(stage + Vec2{std::cos(i * 0.5236), std::sin(i * 0.5236)} * 105);
    // Calls scene() each time it runs, so the same check serves before and after the restart.
    const auto clear = [&] { return std::ranges::none_of(round, [&](Vec2 at) { return scene().fog->covers(at); }); };
    scene().launch->addGate(kFirstStage);
    play.wait(1.2);
    ASSERT_TRUE(clear());

    play.onServer([&](server::Call& call) {
        // Finishing needs the gate, so removal comes second. Both happen on the server alone, and
        // the client learns of them through the restart. With the gate gone from User, no live
        // marker can be what keeps the land clear.
        call.player().finishGate(call.player().gate(kFirstStage));
        call.player().removeGate(kFirstStage);
    });
    play.restart();
    ASSERT_FALSE(User->getGateById(kFirstStage));
    EXPECT_TRUE(clear());
}

TEST_F(WorldMapTest, TheCloudsReachAsFarAsTheScreenCanBeScrolled) {
    const Vec2 afar = User->townPoint() + Vec2{1800, 1200};
    scene().fog->reveal(afar, PointEyeshot);
    scene().camera->lockOn({MapMaxX, MapMaxY});
    // Subtracting the panel's position turns a screen point into a map point. With the panel at
    // (-1000, -500), the screen's upper right corner is (2920, 1580) on the map.
    EXPECT_TRUE(scene().fog->covers(Vec2{1920, 1080} - scene().Panel_Map.position()));
    EXPECT_FALSE(scene().fog->covers(afar));
}

TEST_F(WorldMapTest, TheCameraKeepsToWhatWasSeenAndToTheMap) {
    // Six drags of 900 to the right pull the map far enough to run into its left limit.
    steps("tap Button_Map\nrepeat 6 drag 600 500 1500 500 0.1");
    // 960 is half the screen's width, so the left side is the map's x at the middle of the screen.
    // It stops exactly at the edge of the see box.
    EXPECT_EQ(960 - scene().Panel_Map.x(), scene().fog->seeBox().minX);
    scene().fog->addSeePoint({100, 4000}, PointEyeshot);
    scene().camera->lockOn({100, 4000});
    // Centring on x = 100 would put the panel at 960 - 100 = 860 and leave bare screen beside the
    // map, so x is held at 0. In the same way the map's top edge is held at the top of the screen.
    EXPECT_EQ(scene().Panel_Map.position(), (Vec2{0, 1080 - MapMaxY}));
}

TEST_F(WorldMapTest, TheFirstStagesGuideWaitsUntilItsNewMarkerHasComeOutOfTheClouds) {
    constexpr int kFirstStage = 1;
    // Set before the map opens, so that opening it finds the guide at this step.
    User->setGuideSetp(1);
    scene().launch->addGate(kFirstStage);
    steps("tap Button_Map\nwait 0.5");
    // Half a second in, the marker is still under the clouds, and the guide must not point at it
    // yet.
    EXPECT_FALSE(shownGuideHole());
    EXPECT_FALSE(scene().markers->gateIconIsClear(kFirstStage));

    steps("until Panel_Guide 4");
    EXPECT_TRUE(scene().markers->gateIconIsClear(kFirstStage));
    // The hole stands on the icon's place, and the stage's name and star show whole in it.
    const Rect hole = *shownGuideHole();
    const Node& icon = *scene().markers->gateIcon(kFirstStage);
    EXPECT_NEAR(hole.centre().x, icon.toWorld({0, 0}).x, 0.5);
    EXPECT_NEAR(hole.centre().y, icon.toWorld({0, 0}).y, 0.5);
    for (const char* part : {"Image_Bg1", "star_1"}) {
        const Rect shown = icon.at(part).worldBounds();
        // An upright rectangle lies wholly inside another when two of its opposite corners do, so
        // two points are enough.
        EXPECT_TRUE(hole.contains(shown.origin()) && hole.contains({shown.right(), shown.top()})) << part;
    }
    steps("guide Panel_Gate\nuntil {heroes who will fight}");
}

TEST_F(WorldMapTest, ANewStageBurstsFromCloudsThatDriftToTheCornersAndMostlyAway) {
    constexpr int kFirstStage = 1;
    scene().launch->addGate(kFirstStage);
    const Node& icon = *scene().markers->gateIcon(kFirstStage);
    const Node& picture = icon.at("Image_Gate");
    // Late enough for the puffs to have reached their ends, early enough for them still to be
    // children of the icon.
    play.wait(2.05);

    std::vector<Vec2> drifts;
    for (const auto& child : icon.children()) {
        // The children come in the order in which they were added, so each drift is compared with
        // the corner of the same index. Drifts are measured from the middle of the picture.
        if (child->name() == kCloudPuff) drifts.push_back(child->position() - picture.bounds().centre());
    }
    // The full size as a vector. Taken from the centre it reaches twice as far as the picture's
    // own corner: a picture of 100 by 80 has its corner at (50, 40), and the puff ends at (100,
    // 80).
    const Vec2 size = picture.size().at({1, 1});
    // The first four puffs take one corner each, and the last four all go to the upper right.
    const Vec2 corners[] = {{-size.x, -size.y}, {-size.x, size.y}, size, {size.x, -size.y}, size, size, size, size};
    ASSERT_EQ(drifts.size(), std::size(corners));
    for (size_t i = 0; i < drifts.size(); ++i) EXPECT_LT(drifts[i].distanceTo(corners[i]), 0.01) << "puff " << i + 1;
    play.wait(1.1);
    EXPECT_FALSE(icon.child(kCloudPuff));
}

// The map was left looking far from the first stage, and the tutorial's progress has been lost since.
TEST_F(WorldMapTest, TheFirstStagesGuideBringsItsMarkerOntoTheScreen) {
    const Vec2 afar = User->townPoint() + Vec2{1800, 1200};
    // The camera keeps to what has been seen, so the far land must be revealed before the camera
    // can be locked on it.
    scene().fog->reveal(afar, PointEyeshot);
    steps("tap Button_Map\nwait 1");
    scene().camera->lockOn(afar);
    steps("tap Button_back\nwait 1");
    // Changed while the town is shown, so the next opening of the map starts the guide with the
    // camera still far away.
    User->setGuideSetp(1);
    steps("tap Button_Map\nuntil Panel_Guide\ntap Panel_Guide/Panel_Touch\nuntil {heroes who will fight}");
}

TEST_F(WorldMapTest, AnEventHasOneMarkerAndIsConfirmedOnce) {
    const Vec2 place = User->townPoint() + Vec2{-120, 120};
    Ref<_event> unlisted =
        User->addEvent(toValue(EventRecord{.id = 900, .eventId = _EVENT_ID_SCOURGE, .mapX = place.x, .mapY = place.y}));
    SendEventDispatcher(EVENT_REFRESH_EVENTS);
    // The second refresh finds a marker already there and must not add another.
    SendEventDispatcher(EVENT_REFRESH_EVENTS);
    steps("tap Button_Map\ncount Button_Event 1");

    // The server has never heard of it.
    SendEventDispatcher(EVENT_SHOW_DIALOG, 900);
    // Asked again before any game time has passed, so the first confirmation is still unanswered;
    // only one request may go out.
    SendEventDispatcher(EVENT_SHOW_DIALOG, 900);
    // The event leaves the map and User although the server had no such event to confirm.
    steps("sent Events/confirmTownEvent 1\ncount Button_Event 0");
    EXPECT_FALSE(User->getEvent(900));
}

// Whatever its code, a poll that brings more messages lights the notice board; only a success brings happenings, and
// of those only items that succeeded and have a kind. A rumour is only told, and one kept out of the list still brings
// its stage.
TEST_F(WorldMapTest, APollAddsWhatEachHappeningBrings) {
    // Sends one poll and rewrites its real reply on the way back, so everything but the code, the
    // data and the messages stays as the server wrote it.
    const auto poll = [this](const std::string& code, const std::string& happenings) {
        play.http().alterNext("Events/happenTownEvent", [=](HttpResponse& response) {
            Value reply = *parseJson(response.body);
            reply.set("code", code);
            reply.set("data", StrToTable(happenings));
            Value messages = Value::list({});
            // The condition is <=, so the reply holds one message more than the player has: one
            // when there are none, three when there are two.
            for (size_t held = 0; held <= User->getPlayerEventMessageData().size(); ++held)
                messages.push(Value::record({{"eventMessageId", 1}}));
            reply.set("pemessDB", messages);
            response.body = toJson(reply);
        });
        scene().townEvents->sendServerHappenTownEvent();
        // Gives the reply time to arrive, so the checks after each poll see its effect.
        play.wait(0.6);
    };
    const double lastPoll = User->getLastTownEventTime();
    poll("HappenEvent_NumOverflow", R"({{code="success", isShowInList="TRUE", peDB={id=900, eventId=3}}})");
    EXPECT_FALSE(User->getEvent(900));
    // A poll that did not succeed leaves the time of the last one as it was, even though its
    // messages are taken.
    EXPECT_EQ(User->getLastTownEventTime(), lastPoll);
    steps("count NewMark 1");

    const Vec2 near = User->townPoint() + Vec2{150, 0};
    // This text goes through fmt::format, hence the doubled braces, and both places use {0} and
    // {1}. Of the items, 901 brings only its gate, 902 brings event and gate, 903 fails by its
    // code, 904 has kind 0, and 905 is the rumour that is told but not kept.
    poll("success", fmt::format(R"({{
        {{code="success", isShowInList="FALSE", peDB={{id=901, eventId=2}}, pgDB={{playerGateId=701, gateId=101, x={0}, y={1}}}}},
        {{code="success", isShowInList="TRUE", peDB={{id=902, eventId=3}}, pgDB={{playerGateId=702, gateId=101, x={0}, y={1}}}}},
        {{code="Err_Sys", isShowInList="TRUE", peDB={{id=903, eventId=2}}, pgDB={{playerGateId=703, gateId=101}}}},
        {{code="success", isShowInList="TRUE", peDB={{id=904, eventId=0}}, pgDB={{playerGateId=704, gateId=101}}}},
        {{code="success", isShowInList="TRUE", peDB={{id=905, eventId=12}}}}}})",
                                near.x, near.y));
    EXPECT_GT(User->getLastTownEventTime(), lastPoll);
    EXPECT_FALSE(User->getEvent(901));
    EXPECT_TRUE(User->getGateById(701));
    ASSERT_TRUE(User->getEvent(902));
    // The event's own record names no gate; the link is made from the gate that came in the same
    // item.
    EXPECT_EQ(User->getEvent(902)->getPlayerGateId(), 702);
    for (const int dropped : {903, 904, 905}) EXPECT_FALSE(User->getEvent(dropped)) << dropped;
    for (const int dropped : {703, 704}) EXPECT_FALSE(User->getGateById(dropped)) << dropped;
    steps("count \"Button_Show{A rival's banner}\" 1");
}

TEST_F(WorldMapTest, ARefusedConfirmationKeepsItsNotice) {
    // Added on both sides, so once the single refusal is used up the second tap can succeed.
    const int id = addEvent({.eventId = _EVENT_ID_FIND_ENEMY});
    steps(
        "wait 1\nrefuse Events/confirmTownEvent Err_Sys\ntap Button_Show{rival}\nwait 1\ncount Button_Show{rival} "
        "1\ntap Button_Show{rival}\ngone Button_Show{rival}");
    EXPECT_FALSE(User->getEvent(id));
}

// A new list from the server replaces the player's rewards, but only a pick-up takes an icon off the map.
TEST_F(WorldMapTest, TheIconOfARewardThatTheServerNoLongerListsStays) {
    const Vec2 place = User->townPoint();
    // Given to User alone, so the list that the server sends back does not contain it.
    User->addReward(
        {.playerRewardId = 77, .rewardType = RewardTypeMap, .x = place.x, .y = place.y, .resourceId = 1, .num = 5});
    SendEventDispatcher(EVENT_REFRESH_REWARDS);
    ASSERT_TRUE(scene().markers->rewardIcon(77));
    scene().markers->sendServerRefreshRewards();
    play.wait(0.2);
    EXPECT_FALSE(User->getRewardById(77));
    // Still on the map, and in the list that travellers pick from.
    const Node* icon = scene().markers->rewardIcon(77);
    // Stops the test here when there is no icon, since the next line dereferences it.
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->parent());
}

TEST_F(WorldMapTest, AFlagStandsOnlyWhereAJourneyMayGoAndRunsOutAfterFiveSeconds) {
    scene().closeTown();
    const Vec2 town = User->townPoint();
    // A vector of length 1, so away * 249 is a point exactly 249 from the town.
    const Vec2 away = (Vec2{3072, 2048} - town).normalised();
    struct Case {
        Vec2 point;
        bool planted, told;
    };
    // Only a ring beyond the farthest that a newcomer's title allows is explained.
    const Case cases[] = {{.point = town + away * 249, .planted = false, .told = false},
                          {.point = town + away * 251, .planted = true, .told = false},
                          {.point = town + away * 1000, .planted = false, .told = true}};
    Node& flag = scene().Panel_Map.at("Panel_Flag");
    const Node& notices = *mapNoticePanel();
    for (const Case& c : cases) {
        // Taken anew for each case, since only an increase shows that this call gave a notice.
        const size_t before = notices.children().size();
        scene().flag->readyToPutFlag(c.point);
        EXPECT_EQ(flag.visible(), c.planted) << c.point.x << "," << c.point.y;
        EXPECT_EQ(notices.children().size() > before, c.told) << c.point.x << "," << c.point.y;
    }
    // The last case left no flag standing. Planting one here starts its time, which is checked at
    // 4.8 and at 5.3 seconds.
    scene().flag->readyToPutFlag(town + away * 251);
    play.wait(4.8);
    EXPECT_TRUE(flag.visible());
    play.wait(0.5);
    EXPECT_FALSE(flag.visible());
    // The previewed trail goes together with its flag.
    EXPECT_FALSE(scene().trails->point(Trails::kPreview, 1));
}

TEST_F(WorldMapTest, AHighlightWalksThePreviewToTheFlagAndStartsAgain) {
    scene().closeTown();
    const Vec2 town = User->townPoint();
    scene().flag->readyToPutFlag(town + (Vec2{3072, 2048} - town).normalised() * 300);
    const int marks = static_cast<int>(scene().flag->tempPath->getAllPoints().size());
    std::vector<int> walked;
    // The loop has to end before the flag runs out, because point() then finds no mark and the
    // dereference below would fail.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        play.tick();
        for (int index = 1; index <= marks; ++index) {
            // The highlighted mark is the one drawn at exactly twice its width.
            if (scene().trails->point(Trails::kPreview, index)->scaleX() != 2) continue;
            // A mark stays highlighted for several frames and is noted once, so walked lists the
            // changes and not the frames.
            if (walked.empty() || walked.back() != index) walked.push_back(index);
        }
    }
    // More entries than marks + 1 means that the highlight must have passed the last mark and
    // begun again.
    ASSERT_GT(std::ssize(walked), marks + 1);
    // The remainder leads from the last mark back to the first: with 10 marks, 3 is followed by 4
    // and 10 by 1.
    for (size_t step = 1; step < walked.size(); ++step) EXPECT_EQ(walked[step], walked[step - 1] % marks + 1) << step;
}

TEST_F(WorldMapTest, AHeroTakesWhatLiesWithinReachAndInformationOnlyNearTheEnd) {
    scene().closeTown();
    const Vec2 town = User->townPoint();
    scene().flag->readyToPutFlag(town + (Vec2{3072, 2048} - town).normalised() * 600);
    // The rewards are placed round the fifth mark of the preview, the same one that getPoint is
    // given below.
    const Vec2 point = scene().trails->point(Trails::kPreview, 5)->position();
    // Height counts √3 times: 30 to the side is within 40, 30 above is not.
    User->addReward({.playerRewardId = 901, .rewardType = RewardTypeMap, .x = point.x + 30, .y = point.y, .num = 1});
    // Here 30 counts as 30 * 1.73, about 52, which is beyond 40.
    User->addReward({.playerRewardId = 902, .rewardType = RewardTypeMap, .x = point.x, .y = point.y + 30, .num = 1});
    User->addReward({.playerRewardId = 903, .rewardType = RewardTypeInformation, .x = point.x + 10, .y = point.y});
    SendEventDispatcher(EVENT_REFRESH_REWARDS);
    const auto found = [this] {
        std::map<int, bool> taken;
        for (const auto& icon : scene().markers->mapResourceNodes) {
            // Leaves out rewards with lower ids, so that only the three added here are compared.
            // The map sorts them by id, which gives ElementsAre its order.
            if (icon.playerRewardId > 900) taken[icon.playerRewardId] = icon.hasBeenFound;
        }
        return taken;
    };
    // Without the third argument the hero is not near the end, so the information stays although
    // it lies only 10 away.
    scene().expeditions->getPoint(Trails::kPreview, 5);
    EXPECT_THAT(found(), ElementsAre(Pair(901, true), Pair(902, false), Pair(903, false)));
    // The same mark again, now near the end: 903 is taken, 901 stays taken and 902 is still out of
    // reach.
    scene().expeditions->getPoint(Trails::kPreview, 5, true);
    EXPECT_THAT(found(), ElementsAre(Pair(901, true), Pair(902, false), Pair(903, true)));
    // The server knows no traveller there: what was taken stays, and is not asked for again.
    play.wait(0.5);
    EXPECT_TRUE(scene().markers->rewardIcon(901) && scene().markers->rewardIcon(903));
    EXPECT_THAT(found(), ElementsAre(Pair(901, true), Pair(902, false), Pair(903, true)));
}

TEST_F(WorldMapTest, AnnouncementsCrossOneAtATimeAndLaterOnesAreDropped) {
    GlobalNotices& bar = *scene().globalNotices;
    // An announcement to be shown zero times must not even open the bar.
    bar.showGlobalNotice(StrToTable(R"({{content="never", num=0}})"));
    EXPECT_FALSE(bar.anelGlobalNoticeShow());
    bar.showGlobalNotice(StrToTable(R"({{content="one", num=2}, {content="two", num=1}})"));
    bar.showGlobalNotice(StrToTable(R"({{content="late", num=1}})"));
    // num is the number of repeats: "one" twice, then "two" once. "late" came while the bar was
    // busy and is missing.
    EXPECT_EQ(drive::textIn(*drive::select("Panel_gn")[0]), "one one two");
    play.wait(36);
    EXPECT_TRUE(bar.anelGlobalNoticeShow());
    // The bar closes between 36 and 36.2 seconds, so any change in how long an announcement takes
    // to cross needs new numbers here.
    play.wait(0.2);
    EXPECT_FALSE(bar.anelGlobalNoticeShow());
}

TEST_F(WorldMapTest, TheAnnouncementBarDropsBelowTheItemsOfAChestAndComesBack) {
    // The bar must still be up when the chest has been closed, or there would be nothing to
    // compare with its first place.
    scene().globalNotices->showGlobalNotice(StrToTable(R"({{content="news", num=2}})"));
    const Node& bar = *drive::select("Panel_gn")[0];
    const Rect home = bar.worldBounds();
    steps("reward 101 110 1\nuntil ChestShow/Panel 8\nready Panel_Get/Panel_Mask");
    const Rect dropped = bar.worldBounds();
    // Only the height changes, and the bar must not sink below the bottom of the screen.
    EXPECT_EQ(dropped.x, home.x);
    EXPECT_LT(dropped.y, home.y);
    EXPECT_GE(dropped.y, 0);
    for (const auto& cell : drive::select("ChestShow/Panel")) EXPECT_FALSE(cell->worldBounds().overlaps(dropped));
    steps("tap 5% 50%\ngone Panel_Get 1");
    EXPECT_EQ(bar.worldBounds(), home);
}

// The window may be resized while the game runs: the bar stays in the middle, whether it hangs or has dropped.
TEST_F(WorldMapTest, TheAnnouncementBarStaysInTheMiddleOfAWindowThatChangesWidth) {
    scene().globalNotices->showGlobalNotice(StrToTable(R"({{content="news", num=3}})"));
    const Node& bar = *drive::select("Panel_gn")[0];
    // Copied before the first resize, because VisibleSize follows the window; the last step goes
    // back to this width.
    const double height = bar.worldBounds().y, width = VisibleSize.width;
    const auto resize = [&](double wide) {
        stage().setVisibleSize({wide, VisibleSize.height});
        play.tick();
        EXPECT_NEAR(bar.worldBounds().centre().x, wide / 2, 0.01) << wide;
    };
    resize(2500);
    // A change of width alone must not move the bar up or down while it hangs.
    EXPECT_EQ(bar.worldBounds().y, height);
    steps("reward 101 110 1\nuntil ChestShow/Panel 8\nready Panel_Get/Panel_Mask");
    resize(1440);
    // Still dropped after the resize, so centring the bar anew has not sent it home while the
    // chest is open.
    EXPECT_LT(bar.worldBounds().y, height);
    steps("tap 5% 50%\ngone Panel_Get 1");
    resize(width);
    EXPECT_EQ(bar.worldBounds().y, height);
}

TEST_F(WorldMapTest, TheLockButtonFollowsThePieceInEitherLanguage) {
    const auto piece = User->getEquipments().front();
    // Locks first and then unlocks, so each tap starts from the state that the one before has
    // left.
    for (const bool locked : {true, false}) {
        SendEventDispatcher(EVENT_SHOW_EQUIP_TIPS, piece->getId());
        steps("tap Button_lock\ngone Node_ItemTips");
        EXPECT_EQ(piece->getLock(), locked);
    }
    SendEventDispatcher(EVENT_LOCK);
    // The event sent without a piece must make no request, so the two taps above remain the only
    // ones.
    steps("sent Equipments/playerEquipLock 2");
}

TEST_F(WorldMapTest, AHornRefusedForASecondBossSaysSoAndIsKept) {
    User->addResource(kWorldBossItemId, 1);
    // Applies to the next such request, so it has to be set before the horn is used.
    play.http().refuseNext("Player/useItemOpenWorldBoss", kOnlyOneBoss);
    SendEventDispatcher(EVENT_USE, kWorldBossItemId);
    steps(fmt::format("expect Text_info {}", L("Txt_OnlyOneBoss")));
    // The horn must still be counted after the refusal has come back.
    EXPECT_EQ(User->getResourceNum(kWorldBossItemId), 1);
}

// The horn's nest is the player's own doing, so its notice names no finder; a nest found on a journey names its hero.
TEST_F(WorldMapTest, ANestIsFoundByTheHeroWhoFoundItAndAHornsByNobody) {
    const auto notices = [] {
        std::vector<std::string> shown;
        for (const auto& notice : mapNoticePanel()->children()) shown.push_back(drive::textIn(*notice));
        return shown;
    };
    steps(fmt::format("setitem {} 1\nhorn\nwait 1", kWorldBossItemId));
    // Exactly one notice, with no hero's name in it.
    EXPECT_THAT(notices(), ElementsAre("Found a monsters' nest!"));
    const auto hero = User->getHiredHeros().front();
    addFoundGate(StrToTable("{playerGateId=9001, gateId=101}"), hero->getPlayerHeroId());
    // Contains rather than ElementsAre, since the horn's notice may still be in the panel.
    EXPECT_THAT(notices(), testing::Contains(hero->getName() + " has found a monsters' nest!"));
}

// On the narrowest screen, in the longer language: news about places under the world's buttons and lists, or at the
// screen's edges, moves until all of it shows.
TEST(WorldMapNews, LiesWhollyOnTheScreen) {
    drive::Playthrough play{{.language = "cn", .frame = {1440, 1080}, .save = "newcomer"}};
    play.wait(1.2);
    // Sends a hero on a journey, so that the list of heroes' states has a panel and the map shows
    // its buttons and lists as in real play.
    drive::runSteps(play, R"(tap Button_Map
                             tapmap -600 -150
                             tap Panel_Flag/Button_OK
                             until Node_HeroCharge
                             wait 1
                             tap Node_HeroCharge[1]
                             tap HeroChargeNode/Button_Go
                             until ListView_HeroStates/Panel_MapTaskShow)");
    // Collects the nodes afresh on each call, since notices may come and go in between.
    const auto hud = [] {
        std::vector<const Node*> parts;
        for (const char* name :
             {"Node_User/Panel_title", "Panel_Gold", "Panel_Coin", "Button_back", "ListView_HeroStates"})
            parts.push_back(&worldMap()->root().at(name));
        for (const auto& notice : worldMap()->Panel_UI.at("Panel_Notice").children()) parts.push_back(notice.get());
        return parts;
    };
    // Five widgets are named, so a sixth proves that the notice panel has something in it too.
    ASSERT_GE(hud().size(), 6u);
    Node& news = *mapNoticePanel();
    const std::string line = L("Txt_explore_get_rew", "金币29枚 清泉水2个 亚麻布1个");
    for (const Node* part : hud()) {
        // Each line is put at the middle of a widget, the worst place for it. The point is turned
        // into the panel's own coordinates before it is handed over.
        const Rect box = part->worldBounds();
        ShowNoticeTip(&news, news.toLocal(box.centre()), line, kUsualNotice);
    }
    // Only 20 from the left edge, where a long line has to move to be read whole.
    ShowNoticeTip(&news, news.toLocal({20, 500}), line, kUsualNotice);
    const Rect screen{0, 0, VisibleSize.width, VisibleSize.height};
    // The waits add up, so the lines are checked after 0.05, 0.55 and 2.05 seconds.
    for (const double seconds : {0.05, 0.5, 1.5}) {
        play.wait(seconds);
        for (const auto& notice : news.children()) {
            if (notice->name() != "FloatTextInfo") continue;
            const Rect ground = notice->at("Image_Bg").worldBounds();
            // Cutting a box to the screen leaves it unchanged only if all of it was inside: one
            // from -10 to 190 would come back as 0 to 190.
            EXPECT_EQ(ground.intersection(screen), ground) << seconds;
        }
    }
}

}  // namespace
}  // namespace tess
