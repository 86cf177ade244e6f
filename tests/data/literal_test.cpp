/*
 * Checks the reader for Lua-like literals and its writers. Texts are read into a Value and written
 * in compact form, which must then read back to the same text. There are two readers, and they
 * differ in what they give for bad input. Other writers put one entry on a line, for counts and
 * for the log.
 */
#include "data/literal.h"

#include <gmock/gmock.h>

#include "base/log.h"

namespace tess {
namespace {

TEST(Literal, ReadsEveryFormAndWritesTheCompactOne) {
    const std::pair<const char*, const char*> cases[] = {
        {" {1;2, 3,} -- three", "{1,2,3}"},
        {"{a=1,a=2,x=nil,y=_NO_SUCH}", "{a=2}"},
        {"{[2]=5,7}", "{7,5}"},
        {"{[1]=5,7}", "{7}"},
        {"{7,nil,9}", "{7,3=9}"},
        {"{[1]=7,x=1,[3]=9}", "{7,x=1,3=9}"},
        {"{\n101=3,\n102=1}", "{101=3,102=1}"},
        {"{['1']=1,['a b']=2,[-0.5]=3}", R"({["1"]=1,["a b"]=2,-0.5=3})"},
        {"{_MIND_SAY,sex=_Sex_Male,true,at=TownLayer_RestPoint}", R"({8,true,sex="_Sex_Male",at={x=850,y=530}})"},
        {"{0x1F,-.5,5.,1E2,1e20,1e14,123456789012345,1e-5,0.333333333333333333,1e999}",
         "{31,-0.5,5,100,1e+20,100000000000000,123456789012345,1e-05,0.33333333333333,1e999}"},
        {R"('it\'s \65 "q" \\ -- \0001')", R"("it's A \"q\" \\ -- \0001")"},
        {"'a\\\nb\\r'", R"("a\nb\r")"},
    };
    for (const auto& [text, compact] : cases) {
        EXPECT_EQ(ToStringEx(StrToTable(text)), compact) << text;
        EXPECT_EQ(ToStringEx(StrToTable(compact)), compact);
    }
}

TEST(Literal, AMalformedTextGivesEachReadersFailure) {
    // Closed correctly, yet nested too deep, so it must fail like the broken texts.
    const std::string deep = std::string(100000, '{') + std::string(100000, '}');
    for (const char* text :
         {"{a=1",   "{a=1}}", "{,}",     "{1 2}", "{'a'=1}", "{[nil]=1}", "{[{}]=1}", "{a=}",  "1 2", "'open",
          "'a\nb'", "'\\q'",  "'\\256'", "1e",    "0x",      "-",         ".",        "{1+1}", "f()", deep.c_str()}) {
        // One reader reports failure with an empty Value, the other with an empty record, so
        // callers of the second can look up keys without a check.
        EXPECT_EQ(StrToTable(text), Value()) << text;
        EXPECT_EQ(GetTableFroString(text), Value::record()) << text;
    }
}

TEST(Literal, TheLenientReaderTakesAnyField) {
    // A table is passed through as it is, and a bare number is no table. The text "5" is a valid
    // literal and gives 5, and a blank text gives an empty Value and not the empty record.
    EXPECT_EQ(GetTableFroString(Value::list({1})), Value::list({1}));
    EXPECT_EQ(GetTableFroString(5), Value::record());
    EXPECT_EQ(GetTableFroString("5"), 5);
    EXPECT_EQ(GetTableFroString(" "), Value());
    EXPECT_EQ(StrToTable(5), Value());
    EXPECT_EQ(TableToStr({}), "");
}

TEST(Literal, CountsTravelInLines) {
    const Value counts = Value::record({{1, 2}, {12, 2.5}});
    // The two forms differ only in the comma after the last entry. A line feed inside a string is
    // written as a backslash and a real line feed.
    EXPECT_EQ(serialize(counts), "{\n1=2,\n12=2.5,\n}");
    EXPECT_EQ(serializeNew(counts), "{\n1=2,\n12=2.5}");
    EXPECT_EQ(StrToTable(serializeNew(counts)), counts);
    EXPECT_EQ(serialize("a\"\nb"), "\"a\\\"\\\nb\"");
}

TEST(Literal, PrintsATreeToTheLog) {
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line, bool) { lines.emplace_back(line); });
    print_r(StrToTable("{{n='x'},none={}}"), "reply");
    // The sink refers to the local lines, so it must be taken away before they go.
    setLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre("reply = {", "|  [1] = {", "|  |  n = \"x\"", "|  }", "|  none = {}", "}"));
}

}  // namespace
}  // namespace tess
