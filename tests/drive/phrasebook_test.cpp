/*
 * Checks how English text is matched against pairs of English and Chinese patterns and turned into
 * the readings a player could see. The first test asks a hand-made Phrasebook directly. The second
 * goes through the global language setting and game tables, and also follows the notes that
 * shownFor leaves for takeReadingNotes to collect.
 */
#include "drive/phrasebook.h"

#include "data/texts.h"
#include "tests/support/tables.h"

namespace tess::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

Phrasebook smallBook() {
    Phrasebook book;
    // The pairs cover placeholders, plural choices, optional beginnings, pieces divided by bars
    // and joining patterns. "Locked" is there twice with different translations, and both must
    // survive.
    for (const auto& [english, chinese] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Give a gift", "送礼"},
             {"Rowan", "罗文"},
             {"%s has %d energy", "%s当前体力：%d"},
             {"%s gains %d energy", "%s恢复了%d点体力"},
             {"Wave %02d", "第%d波"},
             {"%s has lent you a hero", "%s借给你一位英雄"},
             {"east", "东方"},
             {"%s, %s", "%s%s"},
             {" %{mile|miles}", "里"},
             {"Ultimate: ", "奥义·"},
             {"Starfall", "群星坠落"},
             {"s", "秒"},
             {"Exploring", "探索中"},
             {":", "："},
             {" fight won", "战斗胜利"},
             {"title|Chapter One|The Four Lost Tiles", "title|第一章|失落的四块基石"},
             {"Hello, neighbour! |【002】|", "你好呀，邻居！|【002】|"},
             {"Locked", "已锁定"},
             {"Locked", "未解锁"},
             {"%s%{? has found|Found} a nest", "%s发现了巢穴"},
         }) {
        book.add(english, chinese);
    }
    return book;
}

TEST(Phrasebook, ReadsATextAsTheGameWouldShowItInItsLanguage) {
    // An empty unknown list is a demand too: the whole text must have been read.
    struct Case {
        const char* english;
        std::vector<std::string> shown, unknown;
    };
    // Patterns nest: "east, 21 miles" splits at "%s, %s", then "east" becomes 东方 and "21 miles"
    // becomes 21里. Numbers are formatted anew by the Chinese pattern, so "Wave 03" gives 第3波
    // without its zero. "lots of" is no number, so it cannot fill %d and the text stays whole.
    const Case cases[] = {
        {"Give a gift", {"送礼"}},
        {"Rowan has 100 energy", {"罗文当前体力：100"}},
        {"Wave 03", {"第3波"}},
        {"east, 21 miles", {"东方21里"}},
        {"east, 1 mile", {"东方1里"}},
        {"Ultimate: Starfall", {"奥义·群星坠落"}},
        {"9s", {"9秒"}},
        {"Exploring: fight won", {"探索中:战斗胜利", "探索中：战斗胜利"}},
        {"Chapter One", {"第一章"}},
        {"Rowan has found a nest", {"罗文发现了巢穴"}},
        {"Found a nest", {"发现了巢穴"}},
        {"Hello, neighbour!", {"你好呀，邻居！"}},
        {"Locked", {"已锁定", "未解锁"}},
        // A player's name is no text of the game and stays as it is, as do numbers.
        {"Bob has lent you a hero", {"Bob借给你一位英雄"}, {"Bob"}},
        {"100", {"100"}},
        {"1, 2", {"1, 2"}},
        {"黏糊糊", {"黏糊糊"}},
        // A piece of a longer text has no translation of its own.
        {"lent you", {"lent you"}, {"lent you"}},
        {"Rowan has lots of energy", {"Rowan has lots of energy"}, {"Rowan has lots of energy"}},
    };
    const Phrasebook book = smallBook();
    for (const Case& test : cases) {
        const Phrasebook::Reading& reading = book.read(test.english);
        // Several readings may be right at once, and their order does not matter.
        EXPECT_THAT(reading.texts, testing::UnorderedElementsAreArray(test.shown)) << test.english;
        EXPECT_EQ(reading.unknown, test.unknown) << test.english;
    }
}

TEST(Phrasebook, FindsTheTextsOfEveryTableAndTellsWhatItCouldNotRead) {
    TestTables tables({{"Text", "{id=1,code='Txt_UseItem_Hero',en='%s has %d energy',cn='%s当前体力：%d'}"},
                       {"Heros", "{heroId=1,name={en='Rowan',cn='罗文'},title={en='Town Squire',cn='小镇侍从'}}"}});
    setGameLanguage("cn");
    EXPECT_THAT(shownFor("Rowan has 97 energy"), ElementsAre("罗文当前体力：97"));
    EXPECT_THAT(shownFor("Town Squire"), ElementsAre("小镇侍从"));
    // Without its beginning the text fits no pattern, since "%s has %d energy" needs something
    // before " has". It comes back unchanged and is noted as unread.
    EXPECT_THAT(shownFor("has 97 energy"), ElementsAre("has 97 energy"));
    const std::string notes = takeReadingNotes();
    EXPECT_THAT(notes, HasSubstr("\"Rowan has 97 energy\" reads as \"罗文当前体力：97\""));
    EXPECT_THAT(notes, HasSubstr("no text of the game is \"has 97 energy\""));
    // Taking the notes empties them, so a second call finds nothing.
    EXPECT_THAT(takeReadingNotes(), IsEmpty());

    // In English the text already is what the player sees, so it is returned as it stands and
    // leaves no note.
    setGameLanguage("en");
    EXPECT_THAT(shownFor("Rowan has 97 energy"), ElementsAre("Rowan has 97 energy"));
    EXPECT_THAT(takeReadingNotes(), IsEmpty());
}

}  // namespace
}  // namespace tess::drive
