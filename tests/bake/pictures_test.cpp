/*
 * Draws small pictures from text and checks single pixels, error messages, sheets and the atlas.
 * The fixture holds a palette and a file of parts, and each drawing is wrapped into a test file
 * that imports those parts. The tests then either draw directly or run the registered pictures
 * step with its jobs first and its gathering last, as the gathering works from the notes that the
 * jobs leave.
 */
#include "bake/pictures/pictures.h"

#include <gmock/gmock.h>

#include "bake/pictures/art.h"

namespace tess::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Colour kRed = Colour::hex(0xff0000), kBlue = Colour::hex(0x0000ff), kClear{0, 0, 0, 0};

class PicturesTest : public testing::Test {
protected:
    PicturesTest() {
        content.add("art/shared.svg", R"(<art><palette red="#f00" blue="#00f"/></art>)");
        // The part "loop" draws itself, which is an error only once something uses it.
        content.add("art/parts.svg", R"(<art>
            <part name="dot" c="red"><box d="0 0 10 10" fill="c"/></part>
            <part name="hair-dot"><dot c="hair"/></part>
            <part name="moved"><g at="10 0"><children/></g></part>
            <part name="loop"><loop/></part></art>)");
    }

    // The body starts on line 2.
    const Source& file(const std::string& body) {
        // Tests call this repeatedly with the same path, so each call has to take the place of the
        // drawing before it.
        return content.add("art/test.svg", "<art><import file=\"parts.svg\"/>\n" + body + "</art>");
    }
    Bitmap draw(const std::string& drawing) {
        return drawPictures(content, file(R"(<picture path="x.png" size="40">)" + drawing + "</picture>")).at(0).bitmap;
    }

    Content content;
};

TEST_F(PicturesTest, ShorthandPutsTheRightColourInTheRightPlace) {
    // The dot covers 0 to 10 both ways unless it is moved. In a width of 40, {W-5*2} is 30 and
    // {2+3*6} is 20, so that dot covers 35,25. Two nested "moved" shift it by 20, and the mirror
    // at 20 takes x=5 to x=35. The repeat counts i from 0 to 3 and draws for 1 and 3 only, so 35
    // is red and 25 stays clear.
    const struct {
        const char* drawing;
        int x, y;
        Colour seen;
    } cases[] = {
        {R"(<dot/>)", 5, 5, kRed},
        {R"(<dot c="blue"/>)", 5, 5, kBlue},
        {R"(<with c="blue"><dot/></with>)", 5, 5, kRed},
        {R"(<with hair="blue"><hair-dot/></with>)", 5, 5, kBlue},
        {R"(<with red="red~blue:100"><dot/></with>)", 5, 5, kBlue},
        {R"(<dot c="red/50"/>)", 5, 5, kRed.withAlpha(128)},
        {R"(<moved><moved><dot/></moved></moved>)", 25, 5, kRed},
        {R"(<dot at="{W-5*2} {2+3*6}"/>)", 35, 25, kRed},
        {R"(<dot mirror="20"/>)", 35, 5, kRed},
        {R"(<repeat n="4" step="10 0"><dot if="i%2"/></repeat>)", 35, 5, kRed},
        {R"(<repeat n="4" step="10 0"><dot if="i%2"/></repeat>)", 25, 5, kClear},
        {R"(<each p="0 0; 0 20" k="red blue"><dot at="$p" c="$k"/></each>)", 5, 25, kBlue},
        {R"(<oval d="20 20 20" fill="blue"><box d="0 0 40 40" fill="red"/></oval>)", 1, 1, kClear},
        {R"(<g outline="blue 4"><dot/></g>)", 12, 5, kBlue},
        {R"(<box d="5 5 30 30" c="red" ink="blue"/>)", 20, 20, kRed},
        {R"(<box d="5 5 30 30" c="red" ink="blue"/>)", 5, 20, kBlue},
    };
    // A part's own default wins over a value set around it: the dot stays red inside c="blue",
    // while "hair", which has no default there, comes from outside.
    for (const auto& [drawing, x, y, seen] : cases) EXPECT_EQ(draw(drawing).at(x, y), seen) << drawing;
}

TEST_F(PicturesTest, LightFallsFromTheUpperLeft) {
    const Bitmap square = draw(R"(<box d="0 0 40 40" c="#808080" line="0"/>)");
    // Both points lie one pixel inside an edge. Without shading they would keep the 0x80 of the
    // fill.
    EXPECT_GT(square.at(20, 1).g, 0x80);
    EXPECT_LT(square.at(20, 38).g, 0x80);
}

TEST_F(PicturesTest, ASeededScatterDoesNotShiftWhenSomethingIsDrawnBeforeIt) {
    const std::string forest = R"(<scatter n="5" d="0 0 30 30" seed="7"><dot/></scatter>)";
    // The extra element calls rand before the scatter does. The picture stays the same only if a
    // seeded scatter has its own sequence of numbers.
    EXPECT_EQ(draw(forest).png(), draw(R"svg(<with unused="{rand(9)}"/>)svg" + forest).png());
    EXPECT_NE(draw(forest).png(), draw(R"(<scatter n="5" d="0 0 30 30" seed="8"><dot/></scatter>)").png());
}

TEST_F(PicturesTest, ABadDrawingNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<tree/>", "art/test.svg:3: no part is called \"tree\""},
        {"<g>\n\n<box d='0 0 1 1' c='mauve'/></g>", "art/test.svg:4: no colour is called \"mauve\""},
        {"<box d='0 0 1'/>", "art/test.svg:2: \"0 0 1\" needs 4 numbers"},
        {"<path d='M0 0Z 5'/>", "art/test.svg:2: bad path data"},
        {"<dot at='{1/0} 0'/>", "art/test.svg:2: cannot work out"},
        {"<each a='1 2' b='1'/>", "art/test.svg:2: the lists differ"},
        {"<g>\n</with>", "art/test.svg:3: "},
        {"<loop/>", "art/parts.svg:5: a part draws itself"},
    };
    for (const auto& [drawing, error] : cases) {
        EXPECT_THAT([&] { draw(drawing); }, ThrowsMessage<BakeError>(HasSubstr(error)));
    }
}

TEST_F(PicturesTest, ADistinctSheetHoldsNoTwoPicturesOfOneThing) {
    const auto sheet = [](const std::string& path, const std::string& ids, const std::string& emblems) {
        return "<sheet path=\"" + path + "\" size=\"10\" distinct=\"emblem\"><each id=\"" + ids + "\" emblem=\"" +
               emblems + "\">\n<picture path=\"$id.png\"><use part=\"$emblem\"/></picture></each></sheet>";
    };
    // Each sheet is judged by itself: "dot" may appear once in s and once in t, but not twice in
    // s.
    EXPECT_EQ(
        drawPictures(content, file(sheet("s.plist", "1 2", "dot moved") + sheet("t.plist", "3 4", "dot moved"))).size(),
        4u);
    EXPECT_THAT([&] { drawPictures(content, file(sheet("s.plist", "1 2", "dot dot"))); },
                ThrowsMessage<BakeError>(HasSubstr("art/test.svg:3: 2.png has the emblem dot of 1.png")));
}

TEST_F(PicturesTest, SheetsAndLoosePicturesAreListedForTheGame) {
    const Source& source = file(R"(
        <sheet path="ui/s.plist" size="10"><picture path="a.png b.png" slice="2 3"><dot/></picture></sheet>
        <picture path="c.png" size="20 10" slice="1 2 3 4"/><picture path="d.jpg" size="8"/>)");
    const Step& step = *std::ranges::find(registeredSteps(), "pictures", &Step::name);
    Outputs made;
    for (const Job& job : step.plan(content)) {
        job.run(made);
        // The step plans jobs for the other art files too. They all run into the same outputs, but
        // only this source's inputs are compared.
        if (job.inputs.front() != &source) continue;
        EXPECT_THAT(job.inputs, ElementsAre(&source, content.find("art/parts.svg"), content.find("art/shared.svg")));
    }
    step.gather(content, Baked{.notes = made.notes}, made);

    // Both names share one place on the sheet because they come from one drawing. The slice "2 3"
    // is written out for four sides as 2 3 2 3.
    EXPECT_EQ(made.files["res/ui/s.plist"],
              "sheet s.png\na.png\t2\t2\t10\t10\t2\t3\t2\t3\nb.png\t2\t2\t10\t10\t2\t3\t2\t3\n");
    EXPECT_EQ(made.files["res/pictures.index"],
              "slice\tc.png\t1\t2\t3\t4\nframe\ta.png\tui/s.plist\nframe\tb.png\tui/s.plist\n");
    // JPEG data begins with these two bytes, so the ending of the path decides the format.
    EXPECT_TRUE(made.files["res/d.jpg"].starts_with("\xff\xd8"));
    EXPECT_FALSE(made.files.contains("res/a.png"));
}

TEST(Atlas, KeepsEveryBitmapWholeWithItsEdgeRepeatedRoundIt) {
    std::vector<Bitmap> bitmaps;
    // The sizes vary from 1 to 40 by 1 to 50, and each bitmap has a red of its own, so an overlap
    // would show in the comparison.
    for (uint8_t i = 1; i <= 30; ++i) bitmaps.emplace_back(i * 7 % 40 + 1, i * 13 % 50 + 1, Colour{i, 0, 0});
    const Atlas atlas = packAtlas(bitmaps);
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const auto [x, y, width, height] = atlas.places[i];
        // Cut out with one more pixel on each side, the place must equal a plain bitmap two pixels
        // larger, which holds only if the edge is repeated all round.
        EXPECT_EQ(atlas.page.cropped({x - 1, y - 1, width + 2, height + 2}).png(),
                  Bitmap(bitmaps[i].width() + 2, bitmaps[i].height() + 2, bitmaps[i].at(0, 0)).png());
    }
    EXPECT_THROW(packAtlas({Bitmap(5000, 1)}), std::runtime_error);
}

}  // namespace
}  // namespace tess::bake
