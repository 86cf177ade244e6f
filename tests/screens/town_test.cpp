/*
 * Checks the town street and the heroes who live on it: scrolling, labels that keep clear of each
 * other, walks, trades, meals, gatherings for a task and talks with the server. The fixture starts
 * from the newcomer save and gives short ways to the town, a hero and a task near the town. Tests
 * put figures, states or the frame counter where a case begins, then let the game run and wait for
 * the outcome with a time limit. Replies are delayed, refused or rewritten to see how a hero's
 * state comes through. One table test needs no game and feeds rectangles straight to the label
 * rule.
 */
#include <limits>

#include <gmock/gmock.h>

#include <set>

#include "app/in_process_network.h"
#include "core/clock.h"
#include "core/events.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "data/json.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/figure/labels_in_a_crowd.h"
#include "model/figure/rig.h"
#include "model/player/user.h"
#include "model/town/hero_requests.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"
#include "server/player/player.h"
#include "tests/support/figure_test.h"
#include "tests/support/town_play_test.h"

namespace tess {
namespace {

struct TownTest : TownPlayTest {
    TownTest() : TownPlayTest({.save = "newcomer"}) {}
    TownLayer& town() { return *worldMap()->town; }
    _character& hero(int heroId) { return *User->getHeroByHeroId(heroId); }
    // Fails after forty seconds of game time and does not wait for ever.
    bool becomes(_character& figure, HeroTaskState state) {
        return play.waitFor(40, [&] { return figure.isInTask(state); });
    }
    Ref<_task> exploration() {
        // A goal 45 to the side of the town, so near that the task costs little.
        return createTask(_TASK_TYPE_EXPLORE, User->townPoint(), User->townPoint() + Vec2{45, 0});
    }
};

TEST_F(TownTest, TheStreetFollowsTheFingerToBothEndsWithParallax) {
    EXPECT_EQ(town().moveX(), -480);
    // The street starts 480 to the left and follows the finger one to one, so 100 more to the left
    // make -580.
    steps("drag 500 900 400 900");
    EXPECT_NEAR(town().moveX(), -580, 0.2);
    // The hills have moved less far left than the road, which makes them look distant.
    EXPECT_GT(town().root.at("hills").x(), town().scenery->road().x());
    // Two pulls of 1600 are more than the street has left, so it must stop exactly where its right
    // end meets the edge of a 1920 screen.
    steps("repeat 2 drag 1800 1040 200 1040 0.1");
    EXPECT_EQ(town().moveX(), 1920 - TOWN_WIDTH);
    steps("repeat 3 drag 300 900 1300 900 0.1");
    EXPECT_EQ(town().moveX(), 0);
}

// Those who wait about the square, or read the board, stand where the board does not cover their feet.
TEST_F(TownTest, TheNoticeBoardHidesNobodyWhoWaitsOrReadsThere) {
    // In the road's own coordinates, the same as those of the figures' feet, so the street's
    // scrolling plays no part.
    const Rect board = town().scenery->road().at("notice").bounds();
    const auto hidden = [&](Vec2 feet) {
        return board.x < feet.x && feet.x < board.right() && board.y < feet.y && feet.y < board.top();
    };
    // The spot is drawn at random, so many draws are needed to find one that lies behind the
    // board.
    for (int draw = 0; draw < 200; ++draw) {
        const Vec2 spot = *town().getRandomWaitPosition();
        EXPECT_FALSE(hidden(spot)) << spot.x << ", " << spot.y;
    }
    for (_character* reader : {&hero(1), &hero(2)}) {
        reader->goToWatchTask();
        // Leaving the walking state means that the reader has arrived, or has given up on the way;
        // either way the place where it stands is checked.
        ASSERT_TRUE(play.waitFor(40, [&] { return !reader->isInTask(_HERO_TASK_GOTO_WATCH_TASK); }));
        EXPECT_FALSE(hidden(reader->getPosition())) << reader->getPositionX() << ", " << reader->getPositionY();
    }
}

// Townsfolk who stroll behind the board pass far enough back for it to leave their names in sight.
TEST_F(TownTest, TheNoticeBoardCoversNoStrollersName) {
    const Node& board = town().scenery->road().at("notice");
    for (const auto& stroller : town().npcs) {
        // One who has the same start and end does not stroll.
        if (stroller->getPatrolStartPosition() == stroller->getPatrolEndPosition()) continue;
        const Vec2 from = stroller->getPatrolStartPosition(), to = stroller->getPatrolEndPosition();
        // The figure is set down at each hundredth of its way and not left to walk it, which
        // covers the whole stretch without waiting.
        for (double share = 0; share <= 1; share += 0.01) {
            stroller->setPosition(from + (to - from) * share);
            // Feet lower on the screen are nearer to the viewer, so this figure passes in front of
            // the board and cannot be covered.
            if (stroller->getPositionY() <= board.y()) continue;
            const Rect name = stroller->root->nameLabel->worldBounds();
            EXPECT_FALSE(name.overlaps(board.worldBounds()))
                << stroller->getName() << " at " << stroller->getPositionX();
        }
    }
}

TEST(StreetLabels, EachRisesClearOfThoseInFront) {
    struct Case {
        std::vector<Rect> frontFirst;
        std::vector<double> lifts;
    };
    // The gap asked for is 4. In the second case the front label's top is at 30, so the next must
    // start at 34, and from 10 that is a lift of 24. In the third, the second label then reaches
    // up to 64, so the last must start at 68, which from 20 is 48.
    const Case cases[] = {
        {.frontFirst = {{0, 0, 100, 30}, {300, 0, 100, 30}}, .lifts = {0, 0}},
        {.frontFirst = {{0, 0, 100, 30}, {50, 10, 100, 30}}, .lifts = {0, 24}},
        // The third clears the second where the second has gone, not where it was.
        {.frontFirst = {{0, 0, 100, 30}, {50, 10, 100, 30}, {120, 20, 100, 30}}, .lifts = {0, 24, 48}},
        // A wide bubble in front lifts two names that stood clear of each other.
        {.frontFirst = {{0, 0, 400, 80}, {0, 60, 100, 30}, {200, 70, 100, 30}}, .lifts = {0, 24, 14}},
        {.frontFirst = {{0, 200, 100, 30}, {0, 0, 100, 30}}, .lifts = {0, 0}},
        // Beyond measure, a label cannot be risen above, and the others stop trying.
        {.frontFirst = {{0, 0, 100, std::numeric_limits<double>::infinity()}, {0, 10, 100, 30}}, .lifts = {0, 0}},
        {.frontFirst = {{0, 1e20, 100, 30}, {0, 1e20, 100, 30}}, .lifts = {0, 0}},
    };
    // At a height of 1e20 adding 30 changes nothing in a double, so no lift could ever clear the
    // label. The rule must return 0 there and not go on for ever.
    for (const Case& c : cases) EXPECT_EQ(liftsClearOf(c.frontFirst, 4), c.lifts);
}

// Heroes who bunch up and all speak at once keep their names and bubbles apart, and they come back down after.
TEST_F(TownTest, NamesAndBubblesInACrowdDoNotCoverEachOther) {
    // Each figure's labels, as one figure's mark of new goods stands on its own name.
    const auto labelsOf = [this] {
        std::vector<std::pair<const _character*, Rect>> found;
        for (const auto& figure : town().walkers()) {
            // Figures without a picture, or hidden ones, have nothing on the street to cover.
            if (!figure->root || !figure->root->showing()) continue;
            for (const auto& label : figure->root->labels->children())
                if (label->showing() && label->opacity() > 0 && !label->worldBounds().empty())
                    found.emplace_back(figure.get(), label->worldBounds());
        }
        return found;
    };
    const auto overlapping = [](const std::vector<std::pair<const _character*, Rect>>& all) {
        // Counts pairs of labels from different figures. Labels of the same figure may touch, as a
        // mark does on its own name.
        int count = 0;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                count += all[i].first != all[j].first && all[i].second.overlaps(all[j].second);
        return count;
    };
    // The heroes gather around somebody already on the street, so a fourth figure's name is in the
    // crowd as well.
    const Vec2 spot = town().walkers().front()->getPosition();
    int step = 0;
    for (int heroId : {1, 2, 4}) {
        // A few pixels apart, far less than a name is wide, so that names and bubbles would
        // overlap if nothing raised them.
        hero(heroId).setPosition(spot + Vec2{25.0 * step, 12.0 * step});
        hero(heroId).showSayContent("Has anybody seen my other boot?", {.holdTime = 3});
        ++step;
    }
    play.wait(0.5);
    EXPECT_EQ(overlapping(labelsOf()), 0);
    // Somebody's labels must have risen; otherwise the check above could pass merely because
    // nothing had met.
    EXPECT_TRUE(std::ranges::any_of(town().walkers(),
                                    [](const auto& figure) { return figure->root && figure->root->labels->y() > 0; }));

    // Heroes 2 and 4 go 1200 and 2400 away. The five seconds outlast the three of the bubbles, so
    // hero 1 has nothing left to clear and its labels must come back to 0.
    for (int heroId : {2, 4}) hero(heroId).setPosition(spot + Vec2{600.0 * heroId, 0});
    play.wait(5);
    EXPECT_EQ(overlapping(labelsOf()), 0);
    EXPECT_EQ(hero(1).root->labels->y(), 0);

    // One who stands at the side of the screen keeps the whole name on it.
    _character& shopkeeper = *town().businessman;
    // The street's shift is taken off to turn a place on the screen into one on the street: 30 on
    // the screen with a shift of -480 is 510.
    shopkeeper.setPosition({30 - town().moveX(), shopkeeper.getPosition().y});
    play.wait(0.25);
    // His feet are still on the screen, so it is the name that had to move in and not the figure.
    ASSERT_GT(shopkeeper.root->toWorld({0, 0}).x, 0);
    EXPECT_GE(shopkeeper.root->nameLabel->worldBounds().x, 0);
}

TEST_F(TownTest, ABuildingOpensOnATapButNotAfterADrag) {
    // The guild's answer to a newcomer is a notice that fades, so it is looked for as soon as the finger is up.
    const auto answered = [] { return !drive::select("{Come back at level 3.}").empty(); };
    const auto dragFromGuild = [&](double across, double seconds) {
        // Found again for each drag, since the one before may have moved the street and the guild
        // with it.
        const Vec2 guild = town().root.at("townhouse_light").worldBounds().centre();
        play.drag(guild, guild + Vec2{across, 0}, seconds);
    };
    // Sideways travel and seconds: far, slow creeps just past the tap distance, and one step just past it.
    const std::pair<double, double> drags[] = {{60, 1}, {12, 1}, {-8, 2}, {6, 0}};
    for (const auto& [across, seconds] : drags) {
        dragFromGuild(across, seconds);
        EXPECT_FALSE(answered()) << across << " px in " << seconds << " s";
        // The light that a touch puts on the building must go out as well when the touch turns
        // into a drag.
        steps("count townhouse_light 0");
    }
    // Comes last, because its notice would make the checks after the drags fail.
    dragFromGuild(5, 0);
    EXPECT_TRUE(answered());
}

TEST_F(TownTest, ABuildingCarriesOneMarkForNews) {
    // The second message about the mailbox must not add a second mark, and a name that no building
    // has must add none.
    for (const auto name : {"mailbox_light", "mailbox_light", "nothing"})
        SendEventDispatcher(EVENT_EVENTPOINT_SHOW, name);
    steps("count NewMark 1");
    // Taking back a mark that the notice board does not have must do no harm.
    for (const auto name : {"notice_light", "mailbox_light"}) SendEventDispatcher(EVENT_EVENTPOINT_UNSHOW, name);
    steps("count NewMark 0");
}

TEST_F(TownTest, TheMarkOfNewGoodsStandsOverTheShopkeepersNameAtHalfHisWidth) {
    // Without new goods there would be no mark to measure, so the save has to offer them.
    ASSERT_TRUE(User->isShopNew());
    const _character& keeper = *town().businessman;
    const Node* mark = keeper.root->find("newShopSprite");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->position(), (Vec2{keeper.getWidth() / 2, keeper.getNameLableHeight()}));
    // The mark's lower edge lies at the height of the name, so it grows upwards from there.
    EXPECT_EQ(mark->bounds().y, keeper.root->nameLabel->position().y) << "it rises from the name";
}

TEST_F(TownTest, ADummyThatHasNotComeYetIsStoodInFor) {
    // The case under test: the second training dummy has not been set up on this save.
    ASSERT_FALSE(town().trainer2);
    EXPECT_EQ(town().getNearestScarecrow(hero(1)), town().trainer1->getPosition());
    // The target is drawn at random, so eight draws make it likely that a pick of the missing
    // dummy would show.
    for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(town().getTrainTarget(), town().trainer1);
    town().trainer1 = nullptr;
    // With neither dummy there, heroes are still given a place to walk to: the fixed training
    // point.
    EXPECT_EQ(town().getNearestScarecrow(hero(1)), TownLayer_TrainPoint);
}

TEST_F(TownTest, TheCartDrivesInAndTheGuardPatrols) {
    const auto guard = town().getNpc(_TEAM_TYPE_RESIDENT_MOVE_NPC, 41);
    constexpr int kTurnOfTheGuard = 2 * NPC_TODDLE_WAIT_CD + 41;
    // One frame before the guard's turn, so the patrol begins on the next frame and the test need
    // not sit through the whole pause.
    town().ms = kTurnOfTheGuard - 1;
    EXPECT_TRUE(play.waitFor(40, [&] { return guard->getPositionX() > guard->getPatrolEndPosition().x - 50; }));

    town().showMyExchangeGoods();
    EXPECT_TRUE(play.waitFor(20, [&] { return town().mache->getPositionX() > 1450; }));
}

TEST_F(TownTest, TheWaitressSpeedsUpOneGuestAtATime) {
    const auto served = [&] {
        return User->getHeroNum([](const _character& guest) { return guest.getStateById(_SPEEDUP_STATE) != nullptr; });
    };
    // The counter is set just before each mark and runs over it. The check at the top of the
    // second round shows that passing 1000 serves nobody; after passing 2000 exactly one has been
    // served.
    for (const int frame : {1000, 2000}) {
        EXPECT_EQ(served(), 0);
        // All the heroes stand equally near, so that distance does not decide and the single one
        // served is down to her rule.
        for (const auto& guest : User->heros) guest->setPosition(town().waitress->getPosition() - Vec2{100, 0});
        town().ms = frame - 2;
        play.wait(0.1);
    }
    EXPECT_EQ(served(), 1);
    EXPECT_TRUE(play.waitFor(3, [&] { return !town().waitress->isBusy(); }));
}

// Left alone, heroes try everything, and the server agrees with what they ask.
TEST_F(TownTest, HeroesLiveTheirDayByThemselves) {
    // States are gathered over the whole wait, since the three need not be seen at the same
    // moment.
    std::set<HeroTaskState> seen;
    steps("skip 400");
    const auto triedEverything = [&] {
        for (const auto& figure : User->heros) seen.insert(figure->getTaskState());
        return seen.contains(_HERO_TASK_RESTING) && seen.contains(_HERO_TASK_PLAYING) &&
               seen.contains(_HERO_TASK_TRAINING);
    };
    EXPECT_TRUE(play.waitFor(900, triedEverything));
    play.onServer([](server::Call& call) {
        for (const auto& figure : User->heros) {
            // The client works out energy and training time on its own as the hours pass, so they
            // are compared with the server's record at the end.
            const HeroRecord& stored = call.player().hero(figure->getPlayerHeroId());
            EXPECT_EQ(figure->getEnergy(), stored.energy);
            EXPECT_EQ(figure->getTaskTotalTime(_HERO_TASK_TRAINING), stored.totalTrainTime);
        }
    });
}

TEST_F(TownTest, OnlyAGrantedActivityCountsAndALateReplyLeavesANewerStateAlone) {
    steps("refuse Heros/heroAct HeroActInCD");
    // The server refuses this request, so the hero must go back to doing nothing and no playing
    // time may be booked.
    hero(1).goToPlay();
    ASSERT_TRUE(becomes(hero(1), _HERO_TASK_NONE));
    EXPECT_EQ(hero(1).getTaskTotalTime(_HERO_TASK_PLAYING), 0);

    steps("forget\ndelay 1");
    hero(2).goToPlay();
    // Waits until the request is on its way, so that the new task below reaches the hero before
    // the reply does.
    ASSERT_TRUE(play.waitFor(40, [&] { return hero(2).duty.isSendingServer; }));
    const auto task = exploration();
    hero(2).setPrepareTask(*task);
    play.wait(1.5);
    // The late reply must not pull the hero back to playing, nor hide it, although its cost and
    // its time are booked: 97 energy left and 90 seconds played.
    EXPECT_EQ(hero(2).getTaskState(), _HERO_TASK_PREPARE);
    EXPECT_TRUE(hero(2).isShowing());
    EXPECT_EQ(hero(2).getEnergy(), 97);
    EXPECT_EQ(hero(2).getTaskTotalTime(_HERO_TASK_PLAYING), 90);
}

TEST_F(TownTest, ATrainerComesBackFromTheTrainingGroundAndADinerFromTheTavern) {
    BareHost ground(town().root, LayerName::HangupLayer);
    _character &trainer = hero(1), &diner = hero(2);
    trainer.putInLayer(ground, {300, 100});
    trainer.setTaskState(_HERO_TASK_TRAINING);
    // Still on its way when its time runs out, so the return has to break off a walk.
    walkTo(trainer, {900, 100});
    town().refreshHeroLayers();
    diner.setTaskState(_HERO_TASK_EATING);
    // A diner is out of sight while it eats, so coming back also has to show it again.
    diner.showHide(true, true);

    // One second in the past, so both activities are over at the next look.
    trainer.duty.taskFinishTime = diner.duty.taskFinishTime = GetFixedClientTime() - 1;
    ASSERT_TRUE(trainer.isBusy());
    // Only the trainer is made to think by hand. The diner has to be noticed while the town runs.
    trainer.doAI(1);
    play.wait(2);
    for (const _character* back : {&trainer, &diner}) EXPECT_TRUE(back->isInTown() && back->isShowing());
    // It has walked well away from the training point and does not merely stand where it came in.
    EXPECT_LT(trainer.getPositionX(), TownLayer_TrainPoint.x - 100);
}

TEST_F(TownTest, ADismissedHeroWalksOffAndGivesUpItsSeats) {
    // A weak handle, so the test can see the figure go and does not keep it.
    const Weak<_character> leaver = &hero(2);
    // The hero holds the second and the fourth seat. Both must be cleared along with their energy,
    // while hero 7 keeps the first with its 10.
    store().setString("eatHeros", fmt::format("[7,{0},0,{0}]", leaver->getPlayerHeroId()));
    store().setString("eatEnergy", "[10,20,0,40]");
    steps("hero 2\ntap Button_3\ntap {OK}\nwait 1\nholdings");
    EXPECT_EQ(store().getString("eatHeros"), "[7,0,0,0]");
    EXPECT_EQ(store().getString("eatEnergy"), "[10,0,0,0]");
    // Sorting the heroes into their layers again must not drop the one who is still walking off,
    // as the check below shows.
    town().refreshHeroLayers();
    ASSERT_TRUE(leaver);
    EXPECT_TRUE(play.waitFor(40, [&] { return !leaver; }));
}

// The first time, before its panel has been made, and after.
TEST_F(TownTest, AHerosMenuLiesWhollyOnTheScreenAtEitherSide) {
    _character& fern = hero(2);
    for (const double onScreen : {40.0, VisibleSize.width - 40, VisibleSize.width - 430, 430.0}) {
        // From a place on the screen to one on the street. Both edges are tried, and points 430
        // from each, where the panel has less need to move.
        fern.setPosition({onScreen - town().moveX(), fern.getPosition().y});
        town().showCharacterTalk(fern);
        play.wait(0.1);
        const Rect panel = fern.getHeroTalkPanel()->worldBounds();
        EXPECT_GE(panel.x, 0) << onScreen;
        EXPECT_LE(panel.right(), VisibleSize.width) << onScreen;
        fern.unShowTalk();
    }
}

TEST_F(TownTest, ClosingTheGatheringForgetsItsCallbackAndAStuckHeroDoesNotHoldUpAnAttack) {
    bool confirmed = false;
    // This callback must go with the gathering. The attack started later would set confirmed if it
    // had been left behind.
    town().setHeroCharge(exploration(), [&] { confirmed = true; });
    town().heroChargeStart();
    ASSERT_TRUE(becomes(hero(1), _HERO_TASK_PREPARE));
    steps("expect Text_location 2\ntap HeroChargeNode/Button_Close");
    // Closing takes back everything at once: the task, the map panel behind it and the volunteers,
    // who are free again.
    EXPECT_FALSE(town().getCurrentTask() || worldMap()->Panel_Map.visible());
    EXPECT_TRUE(hero(1).isNoneTask());

    Span listener;
    int starts = 0;
    // The map no longer hears the event, so the attack is only counted here and no battle opens.
    stopListeningToEvents(*worldMap());
    listenToEvents(listener, [&](const EventMessage& event) { starts += event.msg_key == EVENT_ATTACK_START; });
    const auto attack = createTask(_TASK_TYPE_ATTACK, User->townPoint(), User->townPoint());
    town().setCurrentTask(attack);
    // Both are given the task by hand, so the attack does not have to wait for volunteers.
    for (const int heroId : {1, 2}) hero(heroId).takeTask(attack.get());
    // This hero cannot reach the gathering place, so waiting for all would hold the attack up
    // without end.
    hero(2).body.canMove = false;
    town().heroChargeGo();
    EXPECT_EQ(starts, 0);
    play.wait(4);
    // The attack starts without the stuck hero within four seconds, and only once.
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(confirmed);
}

TEST_F(TownTest, EachVolunteerIsListedOnceGoWaitsForTheGoldAndOnlyTheExplorerLeaves) {
    // The button stays the same node while the panel is filled again, so one reference serves the
    // whole test.
    const auto& go = Panel_System->at<Widget>("HeroChargeNode/Button_Go");
    const auto task = exploration();
    const int gold = User->getGold();
    // Without gold the button must stay off, however many have volunteered.
    steps("setitem 1 0");
    town().setHeroCharge(task);
    town().heroChargeStart();
    ASSERT_TRUE(play.waitFor(60, [&] { return task->getReadyHeros().size() >= 3; }));
    play.wait(0.6);
    // Fills the panel a second time with the same volunteers, who must not be listed twice.
    town().showHeroCharge();
    // A copy, since the task's own list shrinks to the chosen explorer when the party leaves.
    const Figures joined(task->getReadyHeros());
    steps(fmt::format("count Node_HeroCharge {}", joined.size()));
    EXPECT_FALSE(go.enabled() || go.bright());
    // The head cell shrinks to a smaller square, a usual one, and the painted head moves in with it from where it was
    // centred; a random hero's face, which lies where a usual cell has its middle, stays there.
    for (Node* cell : drive::select("Node_HeroCharge/Node_HeroHead/Panel")) {
        EXPECT_NEAR(cell->width(), 168, 0.01);
        EXPECT_EQ(cell->width(), cell->height());
        EXPECT_FALSE(dynamic_cast<Widget&>(*cell).touchEnabled());
        const Vec2 head = cell->at("Panel_HeadIcon/head").position();
        // About 65.1 and not 84, the middle of the cell: the place comes from the scaled size of a
        // usual cell, 0.6 * 0.84 * 168 / 0.65, of which this is half.
        EXPECT_NEAR(head.x, 0.6 * 0.84 * 168 / 0.65 / 2, 0.01);
        EXPECT_NEAR(head.y, 0.6 * 0.84 * 168 / 0.65 / 2, 0.01);
    }

    // The old amount of gold is put back, and the panel has to be shown again before the button
    // takes notice.
    steps(fmt::format("setitem 1 {}", gold));
    town().showHeroCharge();
    EXPECT_TRUE(go.enabled());
    // The second in the list is chosen, so that a rule which simply takes the first would be found
    // out.
    steps(fmt::format("tap Node_HeroCharge{{{}}}\ntap HeroChargeNode/Button_Go", joined[1]->getName()));
    EXPECT_THAT(task->getReadyHeros(), testing::ElementsAre(joined[1]));
    for (const auto& other : {joined[0], joined[2]}) EXPECT_TRUE(other->isNoneTask()) << other->getName();
}

TEST_F(TownTest, AGateThatThePlayerDoesNotKnowLeavesOnlyTheKindOfTask) {
    // The last number names a gate that this new player has not met, so no place may be shown
    // beside the kind of task.
    town().setHeroCharge(createTask(_TASK_TYPE_ATTACK, User->townPoint(), User->townPoint() + Vec2{300, 0}, 5));
    EXPECT_EQ(Panel_System->at<Text>("HeroChargeNode/Text_location").text(), L("Txt_Task_Type_Attack"));
}

TEST_F(TownTest, AHeroAsksOnceAtATimeAndAnAnswerWithoutServerTimeCountsAsNone) {
    // Replies take a second, so the first request is still open when the hero reaches its bed
    // again.
    steps("delay 1");
    hero(1).goToRest();
    for (int arrivals = 0; arrivals < 2; ++arrivals) sendServerHeroSleep(hero(1));
    EXPECT_EQ(play.http().timesSent("Heros/heroAct"), 1);

    _character& guest = hero(2);
    guest.setTaskState(_HERO_TASK_GOING_TO_POTHOUSE);
    // Success, but without the server's time, so the visit cannot be reckoned. The hero must be
    // sent out without a word and not be left waiting.
    play.http().answerNext("Player/heroEnterPotHouse", {.status = 200, .body = R"({"code":"success"})"});
    sendServerHeroEnterPotHouse(guest);
    ASSERT_TRUE(becomes(guest, _HERO_TASK_OUT));
    EXPECT_FALSE(guest.isSaying());
}

TEST_F(TownTest, APauseWithNothingPocketedShowsNothingAndWithoutAnActivityTheHeroStaysPut) {
    Node& pop = Panel_System->at("Panel_Pop");
    // No drops at all, and one entry whose count is nothing; both must look the same to the
    // player.
    for (const std::string drops : {"", "{{resourceId=1, num=0}}"}) {
        // The name hides the fixture's function from here on, so that function is called through
        // this.
        _character& hero = this->hero(1);
        hero.setTaskState(_HERO_TASK_GOTO_WATCH_TASK);
        const Vec2 standing = hero.getPosition();
        // Taken before the pause, since the layer may hold other pop-ups already.
        const size_t popups = pop.children().size();
        play.http().alterNext("Heros/heroPauseTask", [drops](HttpResponse& response) {
            Value reply = *parseJson(response.body);
            reply.set("drops", drops);
            response.body = toJson(reply);
        });
        hero.sendServerHeroPauseTask(std::nullopt);
        ASSERT_TRUE(becomes(hero, _HERO_TASK_NONE)) << drops;
        EXPECT_EQ(hero.getPosition(), standing) << drops;
        EXPECT_EQ(pop.children().size(), popups) << drops;
        // Time for anything that would rise from the hero a little later to have appeared.
        play.wait(1.5);
        EXPECT_THAT(hero.getBattleShowLayer()->children(), testing::IsEmpty()) << drops;
    }
}

TEST_F(TownTest, AStoryThatCannotBeResumedIsForgotten) {
    store().setInt("PlayingStoryId", 100);
    // The story is noted as playing and as finished too, so there is nothing to go on with. The
    // note must be wiped on the way to the map and back, or it would be tried again.
    User->addFinishedStorys(100);
    steps("tap Button_Map\ntap Button_back");
    EXPECT_EQ(store().getInt("PlayingStoryId"), 0);
}

TEST_F(TownTest, AHeroAtTheBoardTakesTheTaskOrSaysWhyNotAndStandsIdle) {
    _character& watcher = hero(1);
    const auto said = [&] { return watcher.speech.lastWord; };

    // First with no task on the board, then with one energy too few, then with exactly enough. A
    // refusal says its reason and leaves the hero idle.
    town().setCurrentTask(nullptr);
    watcher.watchTask();
    EXPECT_TRUE(watcher.isNoneTask());
    EXPECT_EQ(said(), watcher.getWord("canNotFindTask").text);

    const auto posted = exploration();
    town().setCurrentTask(posted);
    watcher.progress.energy = *posted->getNeedEnergy() - 1;
    watcher.watchTask();
    EXPECT_TRUE(watcher.isNoneTask());
    EXPECT_EQ(said(), watcher.getWord("notEnoughEnergy").text);
    EXPECT_TRUE(watcher.hasMind()) << "it walks off to wait at its next think";

    // The need itself is enough; the limit is not one above it.
    watcher.progress.energy = *posted->getNeedEnergy();
    watcher.watchTask();
    // The hero has taken the task, so it is neither idle nor still reading.
    EXPECT_FALSE(watcher.isNoneTask() || watcher.isWatchingTask());
}

}  // namespace
}  // namespace tess
