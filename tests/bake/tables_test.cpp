/*
 * Runs the "tables" step on sources held in strings and checks the baked table or the refusal. A
 * source is a .rows file of one table or a .txt file of texts, which end up in the table Text.
 * Tests of good input compare the parsed output, and tests of bad input look for a part of the
 * BakeError message, often with the file and line.
 */
#include "data/tables.h"

#include <gmock/gmock.h>

#include "bake/step.h"
#include "data/literal.h"

namespace tess::bake {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Runs every job of the step, not just the one for the wanted table, and reads the result back
// with the parser for table files. A BakeError from planning or from a job passes through to the
// caller.
Value baked(const Texts& sources, std::string_view table) {
    Content content;
    for (const auto& [path, text] : sources) content.add(path, text);
    Outputs outputs;
    for (const Job& job : std::ranges::find(registeredSteps(), "tables", &Step::name)->plan(content)) job.run(outputs);
    return parseTableFile(table, outputs.files.at(tableFilePath(table))).value();
}

void expectRefused(const Texts& sources, const std::string& message) {
    // Asking for AI is enough even where the bad source belongs to Heros, Gates or the texts,
    // since all sources are baked before AI is looked up.
    EXPECT_THAT([&] { baked(sources, "AI"); }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(message)))
        << message;
}

TEST(BakingTables, JoinsFilesWithTheirOwnDefaults) {
    const Texts sources{
        {"tables/Skills/a.rows", "defaults {cd=5} -- note\n{id=1,e=_BULLET_ETYPE_FIRE},\n{id=2,cd=false}"},
        {"tables/Skills/b.rows", "{id=3}"},
        {"tables/SkillUp/a.rows", "{id=1}"}};
    // The defaults of a.rows reach only its own rows that lack the column: row 1 gets cd=5, row 2
    // keeps its false, and row 3 from b.rows has no cd. The same id in SkillUp does not clash, and
    // a table without sources bakes to an empty list.
    EXPECT_EQ(baked(sources, "Skills"), StrToTable("{{id=1,e=5,cd=5},{id=2,cd=false},{id=3}}"));
    EXPECT_EQ(baked(sources, "SayWords"), Value::list());
}

TEST(BakingTables, NumbersTextsOnFromTheFixedOnes) {
    // The comment and the blank line take no number, so the text gets 8, one more than the fixed
    // 7. In the source \s stands for a space that would otherwise be lost at the end, \n stands
    // for a line feed, and the final carriage return is dropped.
    const Texts sources{{"tables/Text/a.rows", "{id=7,code='a',en='A',cn='甲'}"},
                        {"texts/b.txt", "-- note\n\nsay it :: \"%d\":\\s :: %d\\n个\r\n"}};
    EXPECT_EQ(baked(sources, "Text")[2], StrToTable(R"({id=8,code='say it',en='"%d": ',cn='%d\n个'})"));
}

TEST(BakingTables, TakesPlainEnglishAndTheWordsOfTheNumberedTexts) {
    // These come close to what is refused elsewhere but must pass: a plain word equal to its key,
    // a bullet "·" at the start of a line, "×" before a count, and a "*" inside a formula. Five
    // texts result, one fixed and four numbered.
    const Texts sources{
        {"tables/Text/a.rows", "{id=12,code='no enough team member',en='no enough team member',cn='队伍成员不足'}"},
        {"texts/b.txt",
         "north :: north :: 北方\n"
         "Txt_Greet :: Welcome! |【001】| :: 欢迎！|【001】|\n"
         "Txt_Notes :: · Hire heroes.\\n· Mind the slimes. :: · 雇佣英雄。\\n· 小心史莱姆。\n"
         "Txt_Got :: Bought %s ×%d, Lv.%d :: 购买%s×%d，Lv.%d\n"},
        {"tables/Skills/a.rows", "{id=1,describe={en='Heals (x=(#maxStr#*18)) “Hush.”',cn='治疗'}}"}};
    EXPECT_EQ(baked(sources, "Text").size(), 5u);
    EXPECT_EQ(baked(sources, "Skills").size(), 1u);
}

TEST(BakingTables, SaysWhereASourceIsWrong) {
    const std::pair<Texts, const char*> cases[] = {
        {{{"tables/Heros/a.rows", "{heroId=1}"}, {"tables/Heros/b.rows", "\n{heroId=1}"}},
         "b.rows:2: heroId 1 is taken by content/tables/Heros/a.rows:1"},
        {{{"tables/AI/a.rows", "{id=1}\n{Id=2}"}}, "a.rows:2: the rows of AI are keyed by id"},
        {{{"tables/AI/a.rows", "{id=1,\nkind=_TYPO}"}}, "a.rows:2: _TYPO is no constant"},
        {{{"tables/AI/a.rows", "{{id=1}}"}}, "a.rows:1: expected a row"},
        {{{"tables/AI/a.rows", "{id=1,name={en='A'}}"}}, "both en and cn"},
        {{{"texts/a.txt", "k :: A"}}, "a.txt:1: expected Key"},
        {{{"texts/a.txt", "k :: %s %d :: %d %s"}}, "a.txt:1: the placeholders differ"},
        {{{"texts/a.txt", "k :: A :: 甲\nk :: A :: 甲"}}, "a.txt:2: the key \"k\" is taken"},
        {{{"texts/a.txt", "a :: A :: 甲\nwrong gate :: wrong gate :: 关卡无法挑战"}},
         "a.txt:2: the English of \"wrong gate\""},
        {{{"tables/Gates/a.rows", "{gateid=1,gateName={en='Lost?（Found）',cn='甲'}}"}}, "has the Chinese mark （"},
    };
    for (const auto& [sources, message] : cases) expectRefused(sources, message);
}

TEST(BakingTables, RefusesEnglishThatOnlyRepeatsItsKeyOrIsSetInOtherMarks) {
    // Each line breaks one rule for English. The mark "，" counts as wrong there though the Chinese
    // half has it too, and both "*%d" and "x3" are refused as times signs.
    const std::pair<const char*, const char*> lines[] = {
        {"Txt_A :: Txt_A :: 甲", "the English of \"Txt_A\" is only its key"},
        {"k :: (%d，%d) :: (%d，%d)", "has the Chinese mark ，"},
        {"k :: Town Squire·Rowan :: 小镇侍从·罗文", "joins words with \"·\""},
        {"k :: Wishing Well  Lv.%d :: 许愿井 Lv.%d", "has two spaces in a row"},
        {"k :: Parting gift *%d :: 临别赠礼*%d", "a times sign other than \"×\""},
        {"k :: Bought x3 :: 买了3个", "a times sign other than \"×\""},
    };
    for (const auto& [line, message] : lines) expectRefused({{"texts/a.txt", line}}, message);
}

}  // namespace
}  // namespace tess::bake
