/*
 * Checks the markup that rich text is written in, from single segments up to wrapped lines and
 * typed letters. A bar separates the segments, and hash signs separate the fields of one: colour,
 * words, size. The first tests call the parsing and line-placing functions alone; the rest build
 * nodes from markup and read back their text, lines and positions.
 */
#include "widgets/rich_text.h"

#include "engine/ui/text.h"
#include "tests/support/game_test.h"
#include "widgets/markup.h"

namespace tess {
namespace {

using namespace testing;

constexpr Colour kGreen{0, 255, 0};

// A size is held between 8 and 120, and one that is no number counts as not given. A first field
// that is neither empty nor a colour makes the whole segment plain words, so "we are #1" keeps its
// hash sign.
TEST(Markup, Segments) {
    const std::pair<const char*, RichSegment> cases[] = {
        {"plain", {"plain"}},
        {"00FF00#Go", {"Go", kGreen}},
        {"00ff00ff#Go#40#ignored", {"Go", kGreen, 40}},
        {"#Go#30", {"Go", {}, 30}},
        {"00FF00#Go#big", {"Go", kGreen}},
        {"00FF00#Go#1e300", {"Go", kGreen, 120}},
        {"00FF00#Go#-5", {"Go", kGreen, 8}},
        {"we are #1", {"we are #1"}},
        {"-0FF00#Go", {"-0FF00#Go"}},
        {"richImg#a/b.png", {.text = "a/b.png", .isImage = true}},
    };
    for (const auto& [segment, expected] : cases) EXPECT_EQ(GetRichElements(segment), expected) << segment;
    EXPECT_THAT(readMarkup("|"), ElementsAre(RichSegment{}, RichSegment{}));
    EXPECT_EQ(HexToC3B("FF8000"), (Colour{255, 128, 0}));
    for (const char* text : {"F80", "FF80000", "GG8000", ""}) EXPECT_EQ(HexToC3B(text), LabelDefaultColor);
}

// Heights run upwards. Three lines of 40 in a box of 200 form a block of 120 around 100, with
// centres at 140, 100 and 60; from the top, the first centre is 200 - 20 = 180.
TEST(Markup, LineCentres) {
    EXPECT_THAT(GetMidAlignPos(40, 200, 2), ElementsAre(120, 80));
    EXPECT_THAT(GetMidAlignPos(40, 200, 3), ElementsAre(140, 100, 60));
    EXPECT_THAT(GetTopAlignPos(40, 200, 3), ElementsAre(180, 140, 100));
}

using RichTexts = GameTest;

// The length is 7 for six characters because ui/rays.png counts as one. The other three pictures
// add nothing, and the text around them stays.
TEST_F(RichTexts, APlayersMarkupCannotBreakTheRestOfTheText) {
    const auto text = CreateRichText(
        "a|richImg#absent.png|richImg#../res/ui/kit.png|richImg#shader/Red.fsh|zz#b|richImg#ui/rays.png|FF0000#c", 24);
    EXPECT_EQ(text->shownText(), "azz#bc");
    EXPECT_EQ(text->length(), 7);
    EXPECT_LT(text->height(), 100);
}

TEST_F(RichTexts, WrapUnlessTheSizeIsIgnored) {
    const auto markup = "FF6040#Danger#40|, beware of |richImg#ui/star.png| falling stars on the road";
    auto& wrapped = root().addChild(CreateRichText(markup, 28, Size{400, 200}));
    wrapped.setPosition(VisibleSize.centre());
    shot("rich-text");
    EXPECT_GT(wrapped.lineCount(), 1);
    EXPECT_EQ(CreateRichText(markup, 28, Size{400, 200}, true)->lineCount(), 1);
}

class Typewriting : public GameTest {
protected:
    // The lines of markup typed at size 40, where a Chinese character is 40 wide.
    std::vector<std::string> type(std::string_view markup, double width) {
        box.removeAllChildren();
        box.setSize({width, 400});
        letters = TypewriterRichText(box, markup, {.fontSize = 40});
        // Keyed by negated height, so the map's ascending order gives the topmost line first.
        // Labels at equal height join into one line.
        std::map<double, std::string> byDepth;
        for (const auto& label : box.children()) byDepth[-label->y()] += label->shownText();
        std::vector<std::string> lines;
        for (const auto& [depth, line] : byDepth) lines.push_back(line);
        return lines;
    }

    Node& box = root().add();
    std::vector<Ref<Node>> letters;
};

// Both "n" and "N" as a segment's words end the line, with or without a colour. At width 119 three
// characters of 40 still share a line, though they need 120. A width of 10 still takes one
// character per line, so the breaking always moves on.
TEST_F(Typewriting, BreaksLines) {
    const struct {
        const char* markup;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"|", 200, {}},
        {"Hello|n|World|FF0000#N|!", 400, {"Hello", "World", "!"}},
        {"一二三四五六七八", 119, {"一二三", "四五六", "七八"}},
        {"一二|00FF00#三四五", 119, {"一二三", "四五"}},
        {"一二三", 10, {"一", "二", "三"}},
        {"Keep every lantern burning", 280, {"Keep every ", "lantern ", "burning"}},
        {"Keep the |FF0000#lanterns| lit", 250, {"Keep the ", "lanterns lit"}},
        {"\x80\x80\xff", 1, {"\x80\x80\xff"}},
    };
    for (const auto& test : cases) EXPECT_EQ(type(test.markup, test.width), test.lines) << test.markup;
}

TEST_F(Typewriting, AWrappedPieceKeepsItsStyleAndLettersComeInReadingOrder) {
    type("一|00FF00#二三四五#30", 100);
    const auto& last = dynamic_cast<Text&>(*box.children().back());
    EXPECT_EQ(last.textColour(), kGreen);
    EXPECT_EQ(last.fontSize(), 30);
    ASSERT_THAT(letters, SizeIs(5));
    EXPECT_LT(letters[0]->toWorld({}).x, letters[1]->toWorld({}).x);
    EXPECT_GT(letters[1]->toWorld({}).y, letters[4]->toWorld({}).y);
}

// "Hello|" has a second, empty segment, and twenty characters of 40 need 800 of the 600 available,
// so both start at the left edge.
TEST_F(Typewriting, OnlyALoneShortSegmentIsCentred) {
    type("Hello", 600);
    EXPECT_EQ(box.children()[0]->bounds().centre(), (Vec2{300, 200}));
    for (const char* markup : {"Hello|", "一二三四五六七八九十一二三四五六七八九十"}) {
        type(markup, 600);
        EXPECT_EQ(box.children()[0]->x(), 0);
    }
}

}  // namespace
}  // namespace tess
