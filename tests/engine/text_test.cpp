/*
 * Checks how text is broken into lines, measured, aligned, shrunk and drawn, from the bare line
 * breaker up to widgets that mix letters with pictures. Drawing is judged by the number of quads
 * in a draw list, layout by sizes and character boxes. The last test writes its own small files
 * and puts their folder first on the shared search path, which it must restore.
 */
#include "engine/ui/text.h"

#include <fstream>

#include "base/files.h"
#include "base/locations.h"
#include "engine/text/characters.h"
#include "engine/ui/painted_text.h"
#include "engine/ui/rich_text.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

size_t quadsOf(Node& node) {
    DrawList list;
    list.begin({1920, 1080});
    node.drawTree(list, {Transform::translation({960, 540}), kWhite});
    return list.quadCount();
}

TEST(LineBreaks, FallBetweenWordsAndChineseCharacters) {
    const struct {
        std::string text;
        // Characters here are 1 wide, so this is a count of characters; 0 turns wrapping off. A
        // space may hang over the edge, as after "one two". A closing mark may not start a line,
        // so it takes the character before it along. A line takes at least one character even when
        // none fits, or breaking would never end.
        double width;
        std::string lines;
    } cases[] = {{"one two three", 7, "one two |three|"},
                 {"unbreakable", 4, "unbr|eaka|ble|"},
                 {"go unbreakable", 5, "go un|break|able|"},
                 {"go on unbreakable", 7, "go on u|nbreaka|ble|"},
                 {"你好，世界。", 2, "你|好，|世|界。|"},
                 {"a\n\nb\n", 0, "a\n|\n|b\n||"},
                 {"ab", 0.5, "a|b|"},
                 {"", 3, ""}};
    for (const auto& [text, width, expected] : cases) {
        const std::u32string codes = toCodePoints(text);
        std::vector<Measured> measured;
        for (const char32_t code : codes) measured.push_back({code, 1});
        std::string lines;
        for (const TextLine& line : breakLines(measured, width))
            lines += fromCodePoints(codes.substr(line.begin, line.end - line.begin)) + '|';
        EXPECT_EQ(lines, expected);
    }
}

TEST(Text, TakesTheSizeOfItsTextUntilItHasABox) {
    Text text("你好世界", TextStyle{.size = 30, .font = "Res/fonts/speech.ttf"});
    EXPECT_EQ(text.size(), (Size{120, 36}));
    text.setSize({60, text.height()});
    // Two characters of 30 fit in 60, so the height grows to two lines of 36.
    EXPECT_EQ(text.size(), (Size{60, 72}));
    text.setText("你\xff");
    EXPECT_EQ(text.length(), 2);

    text.setBox({200, 100});
    text.setText("你好");
    text.setAlign(HAlign::Right, VAlign::Bottom);
    // The line is 60 wide in a box of 200, so it starts at 140; y counts upwards, so the bottom
    // line is at 0.
    EXPECT_EQ(text.characterRect(0), (Rect{140, 0, 30, 36}));
}

TEST(Text, ATabTakesTheRoomOfItsSpaces) {
    const TextStyle style{.size = 30};
    for (const size_t count : {1, 2}) {
        const std::string tabs(count, '\t'), spaces(count * Font::kTabWidth, ' ');
        const Text tabbed(tabs + "Go", style);
        // Rules out a match between two empty measurements.
        EXPECT_GT(tabbed.characterRect(static_cast<int>(count)).x, 0);
        EXPECT_EQ(tabbed.characterRect(static_cast<int>(count)).x,
                  Text(spaces + "Go", style).characterRect(static_cast<int>(spaces.size())).x);
        RichText rich, plain;
        rich.addText(tabs + "Go", style);
        plain.addText(spaces + "Go", style);
        EXPECT_EQ(rich.textSize(), plain.textSize());
    }
}

TEST(Text, ShrinksToFitOnlyWhenAsked) {
    Text text("Extraordinary courage", 40);
    text.setBox({200, 60});
    EXPECT_TRUE(text.overflows());
    text.setShrinksToFit(true);
    EXPECT_FALSE(text.overflows());
    text.setText("Go");
    // A line is 1.2 times the font size, so 48 means the short text is back at the full 40.
    EXPECT_EQ(text.lineHeight(), 48);
}

TEST(Text, LettersHideOneByOneAndSurviveSettingTheSameText) {
    Text text("a b", TextStyle{.outline = 2});
    // Two letters, with a quad for the outline and one for the fill; the space draws nothing.
    // Hiding a letter takes away both of its quads, and a clone starts with its letters shown.
    EXPECT_EQ(quadsOf(text), 4u);
    text.letters()[0]->setVisible(false);
    text.setText("a b");
    EXPECT_EQ(quadsOf(text), 2u);
    EXPECT_EQ(quadsOf(*text.clone()), 4u);
    text.setText("cd");
    EXPECT_TRUE(text.children().empty());
}

TEST(Text, PicturesAndPaintedLettersStandInTheLine) {
    const TemporaryFolder folder;
    // Restored by hand at the end. An early return in between would leave later tests searching a
    // deleted folder.
    const Files before = files();
    files().addSearchPathFront(folder.path());
    Bitmap{100, 50, std::vector<uint8_t>(100 * 50 * 4, 255)}.savePng(folder.path() / "strip.png");
    std::ofstream(folder.path() / "painted.fnt") << "info size=40\ncommon lineHeight=50\npage id=0 file=\"strip.png\"\n"
                                                    "char id=65 x=0 y=0 width=30 height=40 yoffset=5 xadvance=28\n";
    std::ofstream(folder.path() / "cut.fnt") << "info size=40\nchar id=65 x=";

    RichText rich;
    rich.setWrapWidth(150);
    rich.addText("你好", {.size = 30});
    rich.addPicture("strip.png");
    // The picture would end at 160, past the wrap width, so it gets a line of its own.
    EXPECT_EQ(rich.size(), (Size{150, 36 + 50}));

    DigitText digits;
    digits.setAtlas("strip.png");
    digits.setText("x207");
    // The strip is cut into ten digits, 10 wide; the x takes no room.
    EXPECT_EQ(digits.size(), (Size{30, 50}));

    EXPECT_NEAR(BitmapText("painted.fnt", "AA你").width(), 28 + 28 + 40, 2);
    BitmapText("cut.fnt", "A");
    expectFault("cut.fnt");
    std::ofstream(folder.path() / "junk.ttf") << "junk";
    EXPECT_GT(Text("A", {.font = "junk.ttf"}).width(), 0);
    expectFault("junk.ttf");

    files() = before;
    pictures().clear();
}

}  // namespace
}  // namespace tess
