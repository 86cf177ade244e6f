/*
 * Drives a story through its rules alone: which acts may start, when the story is finished, and
 * when its time is up. A test loads rows for the story and its acts, then starts or finishes acts
 * by index and asks the story what is left to play. Finishing an act is what opens those that name
 * it as their preAct. Times are passed in by the caller for acts, but the limit of the whole story
 * follows the running clock.
 */
#include "model/story/story.h"
#include "engine/io/platform.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

// The course of a story as its acts are started and played, without a stage.
struct StoryCourse : UserTest {
    // Puts new rows in both tables on each call, and always creates story 1. Without columns the
    // row ends in a comma, which still loads.
    Ref<_story> load(const std::string& acts, const std::string& columns = "") {
        tables.put("Storys", "{storyId=1," + columns + "}");
        tables.put("Story_acts", acts);
        return createStory(1);
    }
};

TEST_F(StoryCourse, AnActWaitsUntilItsPreActIsPlayed) {
    const auto story = load(
        "{storyId=1,storyActIndex=1,act=_MIND_STOP},"
        "{storyId=1,storyActIndex=2,preActIndex=1,act=_MIND_STOP},"
        "{storyId=1,storyActIndex=3,preActIndex=2,act=_MIND_STOP},"
        "{storyId=1,storyActIndex=4,preActIndex=9,act=_MIND_STOP},"
        "{storyId=1,storyActIndex=5,act=_MIND_STOP},"
        "{storyId=2,storyActIndex=6,act=_MIND_STOP}");
    // Acts 2, 3 and 4 wait for a preAct, and act 6 belongs to another story.
    EXPECT_EQ(story->getCanPlayStoryActIndexs(), (std::vector<int>{1, 5}));
    story->playAct(0, 1);
    // A started act is no longer offered, but act 2 stays closed until act 1 is finished.
    EXPECT_EQ(story->getCanPlayStoryActIndexs(), (std::vector<int>{5}));
    EXPECT_FALSE(story->finishStoryAct(1, 1));
    EXPECT_EQ(story->getCanPlayStoryActIndexs(), (std::vector<int>{2, 5}));
    for (const int index : {2, 5}) story->finishStoryAct(2, index);
    EXPECT_EQ(story->getCanPlayStoryActIndexs(), (std::vector<int>{3}));
    // One that names an act the story lacks never starts.
    story->finishStoryAct(3, 3);
    EXPECT_EQ(story->getCanPlayStoryActIndexs(), std::vector<int>{});
    // Act 4 can never start, yet it still counts as unplayed.
    EXPECT_EQ(story->getUnPlayedStoryActIndex(), 4);
}

TEST_F(StoryCourse, TheClosingActOrTheLastUnplayedOneFinishesTheStory) {
    const auto story = load(
        "{storyId=1,storyActIndex=1,act=_MIND_STOP},"
        "{storyId=1,storyActIndex=2,act=_MIND_STOP},"
        "{storyId=1,storyActIndex=3,act=_MIND_ACT,content='end'}");
    // Act 7 does not exist, so finishing it changes nothing and does not end the story.
    EXPECT_FALSE(story->finishStoryAct(1, 7));
    EXPECT_FALSE(story->finishStoryAct(1, 1));
    // The act whose content is 'end' closes the story although act 2 is still unplayed.
    EXPECT_TRUE(story->finishStoryAct(1, 3));
    // By now act 2 is the last unplayed one, which finishes the story by the other rule.
    EXPECT_TRUE(story->finishStoryAct(1, 2));

    const auto empty = load("");
    EXPECT_EQ(empty->getUnPlayedStoryActIndex(), 0);
    EXPECT_FALSE(empty->finishStoryAct(1, 1));
    EXPECT_EQ(empty->getAct(1), nullptr);
}

TEST_F(StoryCourse, ItsEventSaysWhatItsRowSays) {
    const auto story = load("", "npcHeadImg=7, npcName='Pip', storyDescription='A lantern waves.', needDialog=true");
    EXPECT_EQ(story->getNpcHeadImg(), "HeroHeadIcon/7.png");
    EXPECT_EQ(story->getNpcName(), "Pip");
    EXPECT_EQ(story->getDescription(), "A lantern waves.");
    EXPECT_TRUE(story->needShowDialog());
    // A head image of 0 means the same as none given.
    for (const std::string columns : {"npcHeadImg=0", ""}) {
        const auto plain = load("", columns);
        EXPECT_EQ(plain->getNpcHeadImg(), "");
        EXPECT_FALSE(plain->needShowDialog());
    }
}

TEST_F(StoryCourse, AnActPlayedAndStartedAgainIsBoth) {
    const auto story = load("{storyId=1,storyActIndex=1,act=_MIND_STOP,duration=2}");
    const auto act = story->getAct(1);
    act->setPlayed(1);
    story->playAct(3, 1);
    EXPECT_TRUE(act->isPlayed());
    EXPECT_TRUE(act->isPlaying());
    // Started at 3 with a duration of 2, the act has had its time from exactly 5 on.
    EXPECT_FALSE(act->isEnoughTime(4.5));
    EXPECT_TRUE(act->isEnoughTime(5));
}

TEST_F(StoryCourse, OnlyAStartedStoryWithATimeLimitRunsOutOfTime) {
    // The first story keeps its limit of 10 although the second load puts a row without one in the
    // table.
    const auto limited = load("", "totalTime=10"), endless = load("");
    // These 20 seconds exceed the limit but pass before the start, so they do not count.
    run(20);
    EXPECT_FALSE(limited->isOverTime());
    limited->setStart();
    endless->setStart();
    run(9);
    EXPECT_FALSE(limited->isOverTime());
    run(2);
    EXPECT_TRUE(limited->isOverTime());
    run(1000);
    EXPECT_FALSE(endless->isOverTime());
}

TEST_F(StoryCourse, EndingForgetsTheStoryToResume) {
    setPlayingStoryId(42);
    // The stored id is cleared even though it is 42 and the story that ends is 1.
    load("")->setEnd();
    EXPECT_EQ(store().getInt("PlayingStoryId"), 0);
}

}  // namespace
}  // namespace tess
