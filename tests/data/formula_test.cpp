/*
 * Checks the evaluator for formulas kept in the data and the functions built on it for skills and
 * buffs. The evaluator gives no result for a text it cannot read, and the functions on top turn
 * that into 0. Values are passed by name, either bare or between # signs.
 */
#include "data/formula.h"

#include <gmock/gmock.h>

#include "tests/support/tables.h"

namespace tess {
namespace {

TEST(Formula, FollowsTheRulesOfArithmetic) {
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7}, {"(1 + 2) * 3", 9}, {"8-3-2", 3},  {"8/4/2", 1},     {"7%3", 1},
        {"-7%3", 2},  {"2^3^2", 512},     {"-2^2", -4},  {"2^-3", 0.125},  {"3*-2", -6},
        {"5--3", 8},  {"1.5e1+.5", 15.5}, {"LV*S1", -6}, {"1/0", INFINITY}};
    for (const auto& [text, result] : cases) EXPECT_EQ(EvalFormulaText(text, {{"LV", 3}, {"S1", -2}}), result) << text;
}

TEST(Formula, AnythingElseFails) {
    // Nesting this deep must be refused and not use up the stack.
    const std::string deep = std::string(100000, '(') + '1' + std::string(100000, ')');
    const std::string negated = std::string(100000, '-') + '1';
    for (const char* text : {"", "(1", "1)", "1 2", "1+", "+1", "0x10", "max(1,2)", "S2", "#S2#*2", "#LV", "##",
                             "2#LV#", deep.c_str(), negated.c_str()}) {
        EXPECT_EQ(EvalFormulaText(text, {{"LV", 3}}), std::nullopt) << text;
        EXPECT_EQ(GetSkillsStr(text, {{"LV", 3}}), 0) << text;
        EXPECT_EQ(GetStateStr(text, {{"LV", 3}}), 0) << text;
    }
}

TEST(Formula, APlaceholderIsOneOperandBoundAnewEachTime) {
    // The value goes in as one operand: (-3)^2 + -3 is 6, whereas pasting in the text would give
    // -3^2 + -3, which is -12. The second call must not reuse what the first one bound.
    EXPECT_EQ(GetSkillsStr("#a_str#^2+#a_str#", {{"a_str", -3}}), 6);
    EXPECT_EQ(GetSkillsStr("#a_str#^2+#a_str#", {{"a_str", 10}}), 110);
}

TEST(Formula, SkillsAndBuffsDiffer) {
    TestTables tables({{"SystemPar", "{id='state_burn',par=4}, {id='plain',par=9}"}});
    const std::tuple<Value, double, double> cases[] = {
        {"（#a_lv#+1）*3", 15, 0}, {5, 0, 5}, {{}, 0, 0}, {"#state_burn#+1", 101, 5}, {"#plain#", 0, 0}};
    const FormulaValues values{{"a_lv", 4}, {"state_burn", 100}};
    for (const auto& [formula, skill, buff] : cases) {
        EXPECT_EQ(GetPassiveskillsStr(formula, values), skill) << formula;
        EXPECT_EQ(GetStateStr(formula, values), buff) << formula;
    }
}

}  // namespace
}  // namespace tess
