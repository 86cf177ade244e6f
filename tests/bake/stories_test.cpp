/*
 * Bakes small story scripts held in strings and checks the act rows, the CSV files and the error
 * messages that result. Each script is the shared head plus the acts of one test, added to a
 * Content under the same path. One test reads the returned rows directly. Another goes on through
 * the "story lists" step, whose jobs write into an Outputs, and parses the CSV text found there.
 */
#include <gmock/gmock.h>

#include "bake/step.h"
#include "bake/stories/script.h"
#include "data/csv.h"
#include "data/literal.h"

namespace tess::bake {
namespace {

constexpr auto kHead = "cast pip hero=14\ncast imp soldier=31: Imp :: 小鬼\nstory 7\n";

StoryRows read(Content& content, const std::string& acts) {
    return readStoryScript(content.add("stories/a.story", kHead + acts));
}

TEST(BakingStories, ChainsActsAndClosesTheStory) {
    Content content;
    const StoryRows rows = read(content, R"(origin 1000
        & imp enters 300,200 left extra level=4
        pip enters 100,200
        pip runs 50,200
        pip: Look: an imp, here! :: 看：小鬼！
        imp poses NOD
        imp says for=2: Boo :: 哇)");
    // Places count from the origin: 1000+300 gives fromx=1300 and 1000+50 gives tox=1050.
    // preActIndex names the act to wait for, counted from 1. The act with & holds nothing up, so
    // pip's entry also has 0. The IDLE act and the speech both follow act 5, and the closing act
    // follows the speech, act 7.
    const char* expected[] = {
        "{preActIndex=0, act=_MIND_CREATE_CHARACTER, soldierId=31, teamIndex=231, fromx=1300, content='1|4||'}",
        "{preActIndex=0, act=_MIND_CREATE_CHARACTER, heroId=14, teamId=_TEAM_LEFT, faceTo=_FACETO_RIGHT, isMain=true}",
        "{preActIndex=2, act=_MIND_RUN, tox=1050}",
        "{preActIndex=3, needConfirm=true, faceTo=_FACETO_LEFT, content={en='Look: an imp, here!', cn='看：小鬼！'}}",
        "{preActIndex=4, act=_MIND_ACT, content='NOD'}",
        "{preActIndex=5, act=_MIND_ACT_REPEAT, content='IDLE'}",
        "{preActIndex=5, act=_MIND_SAY, isPop=1, duration=2}",
        "{preActIndex=7, act=_MIND_ACT, content='end'}"};
    ASSERT_EQ(rows.acts.size(), std::size(expected));
    for (size_t i = 0; i < rows.acts.size(); ++i) {
        // Only the columns spelled out in the expected row are compared, so an act may have more
        // of them.
        for (const auto& [column, value] : StrToTable(expected[i]).entries())
            EXPECT_EQ(rows.acts[i].columns[column], value) << "act " << i + 1 << ", " << column;
    }
    EXPECT_EQ(rows.stories.front().columns["finishUnShowNpcs"], "2*231");
}

TEST(BakingStories, WritesListsThatTheGameReads) {
    Content content;
    read(content, "scenery 101 102\ntitle: A tale :: 故事");
    Outputs outputs;
    for (const Job& job : std::ranges::find(registeredSteps(), "story lists", &Step::name)->plan(content))
        job.run(outputs);
    // The rows of the parsed file count from 0, but the list in bgImgs counts from 1, so [2] is
    // the second scenery id, 102.
    const Value row = parseStoryCsv(outputs.files.at("res/storys.csv")).at(0);
    EXPECT_EQ(row["title"], "故事");
    EXPECT_EQ(ConvertCsvCell(row["canJump"].text()), Value(true));
    EXPECT_EQ(ConvertCsvCell(row["bgImgs"].text())[2]["objectId"], Value(102));
    EXPECT_EQ(parseStoryCsv(outputs.files.at("res/story_acts.csv")).size(), 1u);
}

TEST(BakingStories, SaysWhichLineIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"bob: Hi :: 嗨", "a.story:4: there is no such act"},
        {"pip: Hi", "expected English :: Chinese"},
        {"pip runs 100", "expected a point"},
        {"pip hides four=1", "no setting four"},
        {"dark: Night :: 夜", "need a \"dark start\""},
        {"choose pip: A#1|B#2 :: 甲#1|乙#3", "different amounts"},
        {"choose pip: A#1|B#1|C#1|D#1 :: 甲#1|乙#1|丙#1|丁#1", "three answers at most"},
        {"choose pip: A#1 :: 甲#1\nchoose pip: A#1 :: 甲#1", "a.story:5: a story has one choice"}};
    for (const auto& [acts, message] : cases) {
        Content content;
        // Every case needs its own Content because read adds the same path each time.
        const std::string text = acts;
        EXPECT_THAT([&] { read(content, text); }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace tess::bake
