/*
 * Plays short made-up stories on a real story layer and checks when their acts start, end and
 * leave the stage. The play helper writes acts into the Storys and Story_acts tables, clears the
 * layer, shows story 1 and runs it for a tenth of a second; the tests then let time pass, tap, and
 * ask the acts for their state. The fixture's listener counts end events and clears the layer. The
 * last test reads the acts of stored stories instead and compares their commands with a list of
 * exceptions.
 */
#include "engine/ui/panel.h"
#include "model/figure/character.h"
#include "model/story/story_hero_node.h"
#include "screens/story/story_layer.h"
#include "tests/support/user_test.h"
#include "widgets/dialogs.h"

namespace tess {
namespace {

// Stories of a few acts on the story stage, with this test in the world map's place.
struct StoryPlayerTest : UserTest {
    // Members are built in the order of their declaration, so the panel must stay above the layer
    // that is made from it.
    Panel& panel = root().add<Panel>(VisibleSize);
    const Ref<StoryLayer> layer = make<StoryLayer>(panel);
    // Held by the test too, so that acts can still be asked for their state after the layer has
    // dropped the story.
    Ref<_story> story;
    // A running total over all the plays of one test; play does not reset it.
    int ends = 0;

    StoryPlayerTest() {
        GameState = GAME_STATE_STORY;
        listenToEvents(*layer, [this](const EventMessage& event) {
            if (event.msg_key != EVENT_STORY_END) return;
            ++ends;
            layer->unShow();
        });
    }

    // Each act waits for the one before unless it says otherwise.
    void play(std::initializer_list<std::string> acts, const std::string& columns = "") {
        std::string rows;
        int index = 0;
        for (const std::string& act : acts) {
            // Read before the increment below: the first act gets preActIndex=0, which waits for
            // nothing, and the second gets 1, the number of the first.
            const std::string after = act.find("preActIndex") == act.npos ? fmt::format("preActIndex={},", index) : "";
            rows += fmt::format("{{storyId=1,storyActIndex={},{}{}}},", ++index, after, act);
        }
        tables.put("Storys", "{storyId=1," + columns + "}");
        tables.put("Story_acts", rows);
        // Clears what the previous play left on the stage. This does not count as an end, so ends
        // stays the same between plays.
        layer->unShow();
        layer->show(story = createStory(1));
        // The times in the tests therefore count from a tenth of a second into the story.
        run(0.1);
    }
    bool isPlaying(int index) const { return story->getAct(index)->isPlaying(); }
    // Stays true once the act is over, where isPlaying turns false again.
    bool hasStarted(int index) const { return !story->getAct(index)->isUnStart(); }
    static void tapScreen() { tap(Vec2{960, 700}); }
};

// Each piece that others are appended to ends in a comma. kWait lasts 60 seconds, longer than a
// test runs on after it has begun, so it marks that the act before it has ended without ending
// itself.
const std::string kPip = "teamId=1,teamIndex=5,", kPipEnters = kPip + "act=_MIND_CREATE_CHARACTER,heroId=14,fromy=300",
                  kWait = "act=_MIND_STOP,duration=60", kEnd = "act=_MIND_ACT,content='end'";

TEST_F(StoryPlayerTest, ActsEndByThemselves) {
    // Each act with the seconds it should last. A line given duration=0 takes its time from its
    // text: ten characters make one second.
    const std::pair<std::string, double> cases[] = {
        {"act=_MIND_STOP,duration=2", 2},
        {"act=_MIND_SAY,content='Ten letter',duration=3", 3},
        {"act=_MIND_SAY,content='Ten letter',duration=0", 1},
        {kPip + "act=_MIND_SAY,content='Hi',isPop=1", 3.6},
        {"act=_MIND_SAY,content='Hi',isPop=1", 3.3},
        {"act=_MIND_SCREEN_WHITE,content='start'", 0.5},
        {"act=_MIND_SCREEN_WHITE,content='end'", 0},
        {"act=_MIND_ACT,content='shake'", 0.6},
        {"act=_MIND_ADD_RESOURCES,content='401'", 1},
        {"act=_MIND_MOVE_RESOURCES,content='401',duration=5", 0},
        {"act=_MIND_RUN,teamId=1,teamIndex=9", 0},
        {"act=_MIND_CREATE_CHARACTER,soldierId=20,teamIndex=3", 0},
        {"act=_MIND_FOLLOW", 0},
    };
    for (const auto& [act, seconds] : cases) {
        play({kPipEnters, act, kWait});
        while (!hasStarted(2)) run(1.0 / 60);
        // The act must end between 0.1 seconds before its time and 0.2 after: for 2 seconds, act 3
        // is still waiting at 1.9 and has started by 2.2. An act of 0 seconds is checked in the
        // very frame it was seen to start.
        if (seconds > 0) run(seconds - 0.1);
        EXPECT_FALSE(hasStarted(3)) << act;
        run(0.3);
        EXPECT_TRUE(hasStarted(3)) << act;
    }
}

// Effect 1042 plays once, in about a third of a second.
TEST_F(StoryPlayerTest, AnEffectThatHasPlayedStaysForTheActsOnItsId) {
    const std::string burst = "content='1042',fromx=500,fromy=300";
    play({"act=_MIND_CREATE_ANIMATION," + burst, kWait});
    run(0.5);
    EXPECT_TRUE(hasStarted(2)) << "the act ends with the effect";
    // Looks the effect up afresh at each call, since the delete act takes the node away in
    // between.
    const auto burstOnStage = [&] { return layer->getCharacterLayer()->child("ani1042"); };
    EXPECT_TRUE(burstOnStage());

    // The effect ends at about 0.3 seconds, the move at 2.3 and the stop at 3.3, when the delete
    // act runs. The checks fall at 1.6, 2.8 and 4.8.
    play({"act=_MIND_CREATE_ANIMATION," + burst, "act=_MIND_MOVE_ANIMATION,content='1042',tox=800,toy=300,duration=2",
          "act=_MIND_STOP,duration=1", "act=_MIND_DELETE_ANIMATION,content='1042'", kWait});
    run(1.5);
    EXPECT_FALSE(hasStarted(3)) << "the move takes its time";
    run(1.2);
    EXPECT_TRUE(hasStarted(3));
    ASSERT_TRUE(burstOnStage());
    EXPECT_EQ(burstOnStage()->position(), Vec2(800, 300));
    run(2);
    EXPECT_TRUE(hasStarted(5));
    EXPECT_FALSE(burstOnStage()) << "the delete act takes it away";
}

TEST_F(StoryPlayerTest, OneTapShowsALineWholeAndTheNextEndsIt) {
    // With and without a speaker on the stage, and each of these as a pop-up and not.
    for (const std::string& where : {kPip, kPip + "isPop=1,", std::string(), std::string("isPop=1,")}) {
        play({kPipEnters, where + "act=_MIND_SAY,content='A line of some length',duration=2,needConfirm=true", kWait});
        run(0.5);
        tapScreen();
        // Five times the line's duration: with needConfirm it must wait for the second tap however
        // long that takes.
        run(10);
        EXPECT_TRUE(isPlaying(2)) << where;
        tapScreen();
        run(0.1);
        EXPECT_TRUE(isPlaying(3)) << where;
    }
}

TEST_F(StoryPlayerTest, ALineThatHasEndedDoesNotEndTheNext) {
    for (const std::string where : {"", "isPop=1,"}) {
        // The line and the gesture both follow act 1, and act 4 follows the line. So the line's
        // end at about 1 second must start act 4 and then leave both it and the nine-second
        // gesture alone.
        play({kPipEnters, where + "act=_MIND_SAY,content='Longer than its time',duration=1",
              kPip + "act=_MIND_ACT,content='WIN',duration=9,preActIndex=1", "preActIndex=2," + kWait});
        const auto pip = layer->getNpc(_TEAM_LEFT, 5);
        run(0.3);
        pip->pause();
        run(4);
        EXPECT_TRUE(isPlaying(4)) << where;
        EXPECT_TRUE(isPlaying(3)) << where;
    }
}

TEST_F(StoryPlayerTest, EndsOnceAndStartsNothingAfterwards) {
    // The second act waits for nothing, yet must not start, because the first has already ended
    // the story.
    play({kEnd, "preActIndex=0,act=_MIND_SCREEN_WHITE,content='start'"});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(hasStarted(2));

    // The target is not on the stage, so the attack does not start and only totalTime can end the
    // story: not yet at 1.9 seconds, but by 4.9.
    play({kPip + "act=_MIND_ATTACK,targetTeamId=2,targetTeamIndex=1"}, "totalTime=3");
    run(1.8);
    EXPECT_FALSE(hasStarted(1));
    EXPECT_EQ(ends, 1);
    run(3);
    EXPECT_EQ(ends, 2);

    // Ending the last line ends the story within the tap itself, with no further frame run.
    play({"act=_MIND_SAY,content='The last words'"});
    tapScreen();
    EXPECT_EQ(ends, 3);
}

TEST_F(StoryPlayerTest, NothingOutlivesTheStory) {
    // Acts 2 to 4 wait for nothing, so a figure, a line, a white screen and a timer are all under
    // way when the story is taken down.
    play({kPipEnters, "preActIndex=0,act=_MIND_SAY,content='Hush',isPop=1",
          "preActIndex=0,act=_MIND_SCREEN_WHITE,content='start'", "preActIndex=0,act=_MIND_STOP,duration=1"});
    // A weak handle, so that the test does not itself keep the figure alive.
    const Weak<_character> pip = layer->getNpc(_TEAM_LEFT, 5);
    ASSERT_TRUE(pip && showing("white") && GetShowingAsideWord());
    layer->unShow();
    run(5);
    EXPECT_FALSE(pip || showing("white") || GetShowingAsideWord());
    // Its single second passed long ago, but a story that has been taken down no longer runs its
    // timers.
    EXPECT_FALSE(story->getAct(4)->isPlayed());
}

TEST_F(StoryPlayerTest, TheListenerIsShadedAndASpeakerKeepsOnePortrait) {
    const std::string imp = "teamId=2,teamIndex=5,", says = "act=_MIND_SAY,content='Hm',duration=1,";
    // The three lines take a second each. The first check, at 1.7 seconds, falls in the second
    // line, and the next one, at 2.7, in the third, which has the same speaker as the second.
    play({kPipEnters, imp + "act=_MIND_CREATE_CHARACTER,soldierId=31,preActIndex=0", kPip + says,
          imp + says + "faceTo=_FACETO_LEFT", imp + says, kWait});
    run(1.6);
    EXPECT_NE(node("storyChatLayer/left").colour(), kWhite);
    EXPECT_EQ(node("storyChatLayer/right").colour(), kWhite);
    run(1);
    EXPECT_EQ(node("storyChatLayer/Panel_Mask").children().size(), 1u);
    EXPECT_LT(node("storyChatLayer/left").scaleX(), 0);
}

TEST_F(StoryPlayerTest, SceneryScrollsAtItsOwnRates) {
    play({"act=_MIND_STORY_SCENE_MOVE,tox=400,content='50'", kWait}, "bgImgs={{objectId='105',px=100},{objectId=7}}");
    EXPECT_EQ(panel.at("Map_Road").children().at(1)->x(), 100 + 1920);
    run(4.1);
    // Where each layer stands after a move of 400: the figures go the whole way, the front 1.5
    // times as far, the two backs 0.5 and 0.15 times, and the effects stay.
    const std::pair<const char*, double> moved[] = {
        {"Map_Front", -600}, {"Map_Characters", -400}, {"Map_Back", -200}, {"Map_FarBack", -60}, {"EffectBg", 0}};
    for (const auto& [name, x] : moved) EXPECT_NEAR(panel.at(name).x(), x, 0.01) << name;
}

TEST_F(StoryPlayerTest, ATaskPanelHoldsTheStoryAndComesBackAtOnce) {
    User->setStoryHeroData({{.heroId = 1, .nodeId = 2, .storying = 1}});
    NowStoryHeroNode = {.heroId = 1, .nodeId = 2};
    // The end act waits for act 1 only, so it could run beside the act that opens the panel; the
    // story must be held instead.
    play({"act=_MIND_FALLBACK", "act=_MIND_FALLBACK,openTaskPanel=1", "preActIndex=1," + kEnd});
    run(1);
    EXPECT_EQ(StoryHeroNodePanelShow, 1);
    EXPECT_EQ(ends, 0);

    // Put back by hand, so that the next check cannot pass on the value left from the first play.
    StoryHeroNodePanelShow = 0;
    play({"act=_MIND_FALLBACK"});
    EXPECT_EQ(StoryHeroNodePanelShow, 1);
    EXPECT_FALSE(hasStarted(1));
}

// tests/play/stories/ plays these.
TEST_F(StoryPlayerTest, TheFirstStoriesUseEveryCommand) {
    std::set<int> used;
    for (const int storyId : {100, 101, 102, 1030, 1031, 1032}) {
        for (const StoryActRow& act : actsOfStory(storyId)) used.insert(act.act);
    }
    const std::set<int> noCommands{_MIND_FOLLOW, _MIND_STAY,          _MIND_WAIT, _MIND_WIN,
                                   _MIND_RUNTO,  _MIND_EFFECT_SWITCH, 29};
    // The two answers must differ: a command is either used by these stories or listed above, and
    // not both. One that a story begins to use must leave the list.
    for (int command = _MIND_RUN; command <= _MIND_SCREEN_WHITE; ++command)
        EXPECT_NE(used.contains(command), noCommands.contains(command)) << MINDSNAME(command);
}

}  // namespace
}  // namespace tess
