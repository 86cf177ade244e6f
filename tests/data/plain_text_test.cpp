/*
 * Checks the helpers for plain text: splitting, counting characters, the CSV dialects and the
 * wording of times. They share little but their kind of input, and many cases are edges such as
 * empty text, broken UTF-8, open quotes and missing files. The time texts need the shipped tables
 * for the Chinese words.
 */
#include <gmock/gmock.h>

#include "data/csv.h"
#include "data/strings.h"
#include "data/time_text.h"
#include "tests/support/tables.h"

namespace tess {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Split("a||b|", "|"), ElementsAre("a", "", "b", ""));
    // The separator is matched whole and literally: a "|" alone does not split, and "*" has no
    // special meaning.
    EXPECT_THAT(Split("a|*b|c", "|*"), ElementsAre("a", "b|c"));
    EXPECT_THAT(Split("", "|"), ElementsAre(""));
    EXPECT_THAT(Split("ab", ""), ElementsAre("ab"));
}

TEST(Strings, CountsCharactersEvenOfBrokenText) {
    // A cut-off character and stray bytes count as one each. The last text has seven bytes and
    // counts as two, so 0xff takes five more bytes with it.
    for (const auto& [text, count] :
         {std::pair{"", 0}, {"a火é", 3}, {"a\xe7", 2}, {"\x80\x80", 2}, {"\xffzzzzzz", 2}}) {
        EXPECT_EQ(utfstrlen(text), count) << text;
    }
}

TEST(Csv, PlainRowsStartOnTheThirdLineAndTheFinalLineFeedMakesNone) {
    // The first line names the columns and the second is skipped. A short row simply lacks its
    // last columns, and a line feed at the end must not add an empty row.
    for (const char* text : {"A,B\nskipped\n1,x\ny\n", "A,B\nskipped\n1,x\ny"}) {
        EXPECT_EQ(Value(parsePlainCsv(text)), StrToTable("{{A='1',B='x'},{A='y'}}"));
    }
    EXPECT_THAT(loadCsvFile("none.csv"), testing::IsEmpty());
}

TEST(Csv, StoryRowsKeepQuotedCellsWhole) {
    // The first column is called storyId whatever its heading. Quotes stay in the cell and protect
    // commas, and an open quote ends with its line. The last row is dropped because no line feed
    // closes it.
    EXPECT_EQ(Value(parseStoryCsv("?,a,b\n7,\"x,y\",\"{1,2}\"\n8,||,\"open,end\n9,unfinished")),
              StrToTable(R"({{storyId='7',a='"x,y"',b='"{1,2}"'},{storyId='8',a='||',b='"open,end'}})"));
    // A missing file can be told from an empty one here, unlike with the loader for plain rows.
    EXPECT_EQ(loadCsvFile2("none.csv"), std::nullopt);
}

TEST(Csv, StoryCellsBecomeWhatTheySpell) {
    const std::pair<const char*, Value> cases[] = {{" 12\r", 12},
                                                   {"0x10", 16},
                                                   {"TRUE", true},
                                                   {"FALSE", false},
                                                   {"\"{1,_MIND_SAY}\"", Value::list({1, 8})},
                                                   {"{1", {}},
                                                   {"_MIND_RUN", 1},
                                                   {"_nothing", {}},
                                                   {"\"word\"", "\"word\""},
                                                   {"", ""}};
    for (const auto& [cell, value] : cases) EXPECT_EQ(ConvertCsvCell(cell), value) << cell;
}

TEST(Csv, AWordCountsOnlyBeforeItsBar) {
    // No bar follows "c", so it is not a word, and the space after "b" is kept.
    EXPECT_THAT(parseWordList("a|b |c"), ElementsAre("a", "b "));
    EXPECT_THAT(loadCsvFile3("none.csv"), testing::IsEmpty());
}

TEST(TimeText, WritesDurations) {
    TestTables shipped;
    const std::tuple<double, const char*, const char*, const char*> cases[] = {
        {-5, "00:00", "", ""},
        {NAN, "00:00", "", ""},
        {59.9, "00:59", "00:59", "59秒"},
        {3599, "59:59", "59:59", "59分钟"},
        {3725, "01:02:05", "01:02:05", "1小时"},
        {360000, "100:00:00", "100:00:00", "4天"}};
    for (const auto& [seconds, clock, left, largestUnit] : cases) {
        EXPECT_EQ(ToTimeString(seconds), clock);
        EXPECT_EQ(GetLeftTimeStr(seconds), left);
        EXPECT_EQ(GetHeroLeftTimeStr(seconds), largestUnit);
    }
    EXPECT_EQ(ToTimeStr(93784.5), (TimeParts{1, 2, 3, 4}));
    // The arguments are start, length and now: 990+60-1000 leaves 50 seconds. With nothing left
    // the time counts as expired.
    EXPECT_EQ(ExpireTimeString(990, 60, 1000).text, "00:50");
    EXPECT_TRUE(ExpireTimeString(1000, 0, 1000).expired);
}

}  // namespace
}  // namespace tess
