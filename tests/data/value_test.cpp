/*
 * Checks the dynamic Value, its JSON form and the number helpers through their public calls. Fixed
 * cases pin the edges of reading, copying, parsing and rounding. One test instead applies random
 * changes to a Value and a std::map side by side and compares the two after each change.
 */
#include "data/value.h"

#include <gmock/gmock.h>

#include "base/random.h"
#include "data/json.h"
#include "data/literal.h"
#include "data/numbers.h"

namespace tess {
namespace {

TEST(Value, ReadersAreSafeOnAnything) {
    // Text is trimmed and cut, so " 12.9 " reads as 12, while 1e300 stops at the integer limits.
    // Zero differs by reader: flag() gives false, truthy() gives true.
    const Value reply = Value::record({{"n", " 12.9 "}, {"huge", 1e300}, {"nan", NAN}, {"word", "x"}, {"off", 0}});
    EXPECT_EQ(reply["n"].integer(), 12);
    EXPECT_EQ(reply["huge"].integer(), INT32_MAX);
    EXPECT_EQ(reply["huge"].integer64(), INT64_MAX);
    EXPECT_EQ(reply["nan"].integer(7), 7);
    EXPECT_EQ(reply["word"].optionalNumber(), std::nullopt);
    EXPECT_EQ(reply["word"]["deeper"][3].text("none"), "none");
    EXPECT_EQ(reply["off"].text(), "0");
    EXPECT_FALSE(reply["off"].flag(true));
    EXPECT_TRUE(reply["off"].truthy());
    EXPECT_THAT(reply["word"].items(), testing::IsEmpty());
}

TEST(Value, CopiesAreIndependent) {
    Value first;
    first.at("data").at("heros").push(1);
    Value second = first;
    second.at("data").at("heros").push(2);
    // The record goes into itself as it was before the call, so no cycle arises and printing ends.
    first.set("self", first);
    EXPECT_EQ(ToStringEx(first), "{data={heros={1}},self={data={heros={1}}}}");
    EXPECT_EQ(ToStringEx(second), "{data={heros={1,2}}}");
}

TEST(Value, AgreesWithAMapUnderAnyChanges) {
    Value record;
    std::map<int, int> model;
    for (int change = 0; change < 5000; ++change) {
        // Keys below 1 lie outside the list part but still count.
        const int key = dice().between(-3, 120);
        if (dice().between(1, 40) == 1) {
            record.erase(key);
            model.erase(key);
        } else {
            record.set(key, model[key] = change);
        }
        // size() is the unbroken run from 1: keys 1, 2 and 4 give size 2 but count 3.
        int length = 0;
        while (model.contains(length + 1)) ++length;
        ASSERT_EQ(record.size(), length);
        ASSERT_EQ(record.count(), std::ssize(model));
    }
    for (const auto& [key, value] : model) EXPECT_EQ(record[key], value);
    EXPECT_EQ(record.entries().size(), model.size());
}

TEST(Json, KeepsOrderNumbersAndEscapes) {
    const std::string text = R"({"z":[1,2.5,{"a":true}],"time":1766750000123,"say":"a\"b\\c/\n火","1":[]})";
    const auto value = parseJson(text);
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["say"], "a\"b\\c/\n火");
    EXPECT_EQ(toJson(*value), text);
    // A null leaves its index empty without shifting what follows, so 9 stays at 3.
    EXPECT_EQ(parseJson("[7,null,9]"), StrToTable("{7,3=9}"));
    EXPECT_EQ(toJson(Value::list({INFINITY, "\xff"})), "[null,\"\xef\xbf\xbd\"]");
}

TEST(Json, RefusesWhatIsMalformedOrTooDeep) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "{}x", "[1e999]", "\"\xff\"", deep}) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
    }
}

TEST(Numbers, CuttingMindsBinaryFractions) {
    // 1.15 * 100 is 114.99999999999999 in binary, so plain truncation would give 1.14. Cutting
    // goes towards zero, also below it.
    for (const auto& [number, cut] :
         {std::pair{1150 / 1000.0, 1.15}, {1.239, 1.23}, {-1.239, -1.23}, {2.999, 2.99}, {0.29, 0.29}}) {
        EXPECT_EQ(Round2(number), cut);
    }
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    EXPECT_EQ(Round(2.5, 0), 3);
    EXPECT_EQ(Round(-2.5, 0), -2);
    EXPECT_EQ(Round(1.005, 2), 1.01);
}

TEST(Numbers, DecimalTextIsTheShortestThatReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {8.75, "8.75"},    {1e15, "1000000000000000"}, {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},       {1e-4, "0.0001"},           {-1234.4625, "-1234.4625"},
        {INFINITY, "inf"}, {-INFINITY, "-inf"},        {-NAN, "nan"},
        {56, "56"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(decimalText(number), text);
        // NaN equals nothing, itself included, so non-finite numbers skip the way back.
        if (std::isfinite(number)) {
            EXPECT_EQ(parseNumber(text), number) << text;
        }
    }
}

}  // namespace
}  // namespace tess
