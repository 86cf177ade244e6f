/*
 * Tries the helpers that lay out widgets and the shaders that tint them, by calling each one and
 * then reading back sizes, positions or pixels. Both suites are plain aliases of GameTest, so each
 * test gets a fresh stage. Several tests measure loose nodes that are on no scene, while those
 * that need time, visible texts or a picture put theirs under root() first.
 */
#include "widgets/arranging.h"

#include "engine/draw/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "tests/support/game_test.h"
#include "widgets/list_filling.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

using namespace testing;
using Arranging = GameTest;
using Shaders = GameTest;

// The first panel ends at 10 + 100 = 110. The second is 40 wide at half scale, so 20, and its
// centred anchor puts it at 110 + 10 = 120. The third already stands further right and keeps its
// x, taking only the line's y.
TEST_F(Arranging, WidgetsOnOneLineOnlyMoveRight) {
    Panel first({100, 20}), second({40, 20}), third({40, 20});
    first.setPosition(10, 50);
    second.setAnchor({0.5, 0.5});
    second.setScale(0.5);
    third.setX(500);
    SetWidgetsOneLine(first, {second, third});
    EXPECT_EQ(second.position(), (Vec2{120, 50}));
    EXPECT_EQ(third.position(), (Vec2{500, 50}));
}

TEST_F(Arranging, AGroundGrowsByTheExtraCharacters) {
    const struct {
        // At size 20, four characters add 3 x 20 to a ground of 60, as the first is not extra. A
        // ground of 110 already holds their 80 and stays.
        const char* text;
        double before, after;
    } cases[] = {{"一二三四", 60, 120}, {"一二三四", 110, 110}, {"一", 10, 10}, {"", 0, 0}};
    for (const auto& test : cases) {
        Panel ground({test.before, 30});
        SetImgWidthByTxt(Text(test.text, 20), ground);
        EXPECT_NEAR(ground.width(), test.after, 0.01) << test.text;
    }
}

TEST_F(Arranging, AGatesPlateGrowsOnlyForALongName) {
    // A name of 180 widens both grounds to 240, which leaves 60 around it; with 140 the same
    // margin just fits the 200 they have.
    for (const auto& [nameWidth, ground] : {std::pair{140.0, Size{200, 50}}, {180, {240, 50}}}) {
        Node plate;
        for (const char* name : {"Txt_GateName", "Image_Bg1", "Image_Bg2"})
            plate.add<Panel>(Size{200, 50}).setName(name);
        plate.at("Txt_GateName").setSize({nameWidth, 30});
        GateNameBgResolution(plate);
        EXPECT_EQ(plate.at("Image_Bg1").size(), ground);
        EXPECT_EQ(plate.at("Image_Bg2").size(), ground);
    }
}

TEST_F(Arranging, NarrowScreensAreNoticedAsTheWindowChanges) {
    stage().setVisibleSize({1740, 1080});
    EXPECT_TRUE(NeedResolution());
    stage().setVisibleSize({1760, 1080});
    EXPECT_FALSE(NeedResolution());
    // The panel has followed the second resize without a call from the test.
    EXPECT_EQ(Panel_System->at("Panel_Pop").width(), 1760);
}

TEST_F(Arranging, AListIsRefilledFromAPatternThatItHolds) {
    auto& list = root().add<ListView>(Size{200, 300});
    // The pattern is itself an item of the list, so refilling has to copy from it before its row
    // goes.
    Node& pattern = list.pushItem(make<Panel>(Size{200, 50}));
    pattern.add<Text>().setName("Text_Name");
    GetResolutionListView(
        [](Node& cell, Size room) {
            cell.setSize({room.width, room.height / 3});
        },
        list, pattern, std::vector{"Rowan", "Fern"},
        [](const char* name, Node& cell) { cell.at<Text>("Text_Name").setText(name); });
    // A pattern left in the list would show up here as a third text.
    EXPECT_THAT(shownTexts(list), ElementsAre("Rowan", "Fern"));
    EXPECT_EQ(list.item(1)->height(), 100);
}

TEST_F(Arranging, AProgressTimerCoversItsBar) {
    auto& bar = root().add<LoadingBar>("ui/bar_green.png");
    bar.setSize({400, 30});
    CreateProgressTimerForLoadingBar(bar).run(act::fillFromTo(1, 0, 80));
    // Slightly more than the one second of the fill, so that it has surely ended.
    run(1.1);
    // The bar's own fill is emptied, or it would show beneath the timer's.
    EXPECT_EQ(bar.percent(), 0);
    EXPECT_EQ(bar.at<FillSprite>("progressTimer").percent(), 80);
    EXPECT_EQ(bar.at("progressTimer").worldBounds(), bar.worldBounds());
}

TEST_F(Shaders, ANodeRemembersItsShadersName) {
    Node tree;
    Node& leaf = tree.add().add();
    SetShaderRecursive(&tree, "Gray");
    EXPECT_FALSE(tree.shader() || leaf.parent()->shader());
    const auto gray = leaf.shader();
    ASSERT_TRUE(gray);
    SetShader(leaf, "Normal", true);
    EXPECT_THAT(leaf.shader(), AllOf(NotNull(), Ne(gray)));
    // Asking for the same name again takes the shader off.
    SetShader(leaf, "Normal", true);
    EXPECT_FALSE(leaf.shader());
}

TEST_F(Shaders, EachHasALookOfItsOwn) {
    const char* names[] = {"Normal", "Gray",   "Red",   "Fire", "white", "Blue",
                           "Ice",    "Poison", "Stone", "Gold", "Shadow"};
    std::vector<Vec2> places;
    for (const char* name : names) {
        auto& sprite = root().add<Sprite>("ui/icon_chest.png");
        // The size is read before the new place is added, so the first sprite stands at 160 and
        // the eleventh at 1760.
        sprite.setPosition(places.emplace_back(Vec2{160.0 * (places.size() + 1), 540}));
        SetShader(sprite, name);
    }
    shot("shaders");
    // Taken apart from shot(), which makes no picture unless a folder is named.
    const Bitmap screen = screenshot(stage(), 0.5);
    std::set<std::vector<uint8_t>> looks;
    for (const Vec2 place : places) {
        // The picture is half size, so the first sprite at (160, 540) is sampled at (70, 280), a
        // little off its centre.
        const uint8_t* pixel = screen.pixel(place.x / 2 - 10, place.y / 2 + 10);
        looks.emplace(pixel, pixel + 3);
    }
    EXPECT_EQ(looks.size(), std::size(names));
}

}  // namespace
}  // namespace tess
