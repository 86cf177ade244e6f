/*
 * Draws small scenes on a 100 by 100 stage and checks single pixels of a screenshot, or the calls
 * and quads in a DrawList. Coloured squares made from one-pixel textures stand for real pictures,
 * so an expected colour tells which node was drawn on top. The last tests turn to texture memory
 * and damaged files.
 */
#include <fstream>

#include "base/files.h"
#include "base/locations.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "engine/draw/window.h"
#include "engine/scene/stage.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

constexpr Colour kRed{255, 0, 0};

Picture solid(Colour colour) {
    return Picture::whole(make<Texture>(Bitmap{1, 1, {colour.r, colour.g, colour.b, colour.a}}));
}

struct Drawing : testing::Test {
    Stage stage{{100, 100}};
    Ref<Node> root = make<Node>();

    Drawing() {
        stage.replaceScene(root);
        stage.tick();
    }
    template <class T = Sprite>
    Ref<T> square(const Picture& picture, Rect where) {
        auto sprite = make<T>(picture);
        sprite->setSize(where.size());
        sprite->setPosition(where.centre());
        return sprite;
    }
    Colour seenAt(int x, int y) {
        const Bitmap shot = screenshot(stage);
        // Scene y grows upwards but bitmap rows run downwards, so y = 10 is row 89 of 100.
        const uint8_t* pixel = shot.pixel(x, shot.height - 1 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }
};

TEST_F(Drawing, StencilsNestInsideARectangleClip) {
    Node& box = root->add();
    box.setSize({70, 100});
    box.setClips(true);
    // The window spans 20 to 80 and the inverted clip cuts 40 to 60 out of it. The box ends at x =
    // 70, so (75, 30) lies inside the window and is still cut off.
    auto& window = box.add<StencilClip>(square(solid(kWhite), {20, 20, 60, 60}));
    window.add<StencilClip>(square(solid(kWhite), {40, 40, 20, 20}), true).add<ColourLayer>(kRed);
    EXPECT_EQ(seenAt(30, 30), kRed);
    EXPECT_EQ(seenAt(10, 10), kBlack) << "outside the stencil";
    EXPECT_EQ(seenAt(50, 50), kBlack) << "in the hole";
    EXPECT_EQ(seenAt(75, 30), kBlack) << "beyond the clip";
}

TEST_F(Drawing, FillsGrowTheWayTheyAreTold) {
    using enum FillSprite::Direction;
    // At 30 percent a straight fill covers 30 units from its starting edge. A round one covers 108
    // degrees from the top: (90, 45) lies about 97 degrees clockwise and is filled, (60, 10) about
    // 166 and is not.
    const struct {
        FillSprite::Direction direction;
        int filledX, filledY, emptyX, emptyY;
    } cases[] = {{Rightward, 20, 50, 40, 50},
                 {Downward, 50, 80, 50, 60},
                 {Clockwise, 90, 45, 60, 10},
                 {Anticlockwise, 10, 90, 90, 90}};
    auto& fill = root->addChild(square<FillSprite>(solid(kRed), {0, 0, 100, 100}));
    fill.setPercent(30);
    for (const auto& c : cases) {
        fill.setDirection(c.direction);
        EXPECT_EQ(seenAt(c.filledX, c.filledY), kRed);
        EXPECT_EQ(seenAt(c.emptyX, c.emptyY), kBlack);
    }
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhenItCascades) {
    root->add<ColourLayer>(kRed);
    root->setOpacity(128);
    EXPECT_EQ(seenAt(5, 5), kRed);
    root->setCascadeOpacity(true);
    EXPECT_NEAR(seenAt(5, 5).r, 128, 1);
}

TEST_F(Drawing, SmallPicturesShareCallsAndKeepTheirOwnTextures) {
    const auto shade = [](int step) { return Colour{static_cast<uint8_t>(10 * step), 0, 255}; };
    for (int step = 0; step < 20; ++step) root->addChild(square(solid(shade(step)), {4.0 * step, 0, 20, 20}));
    DrawList list;
    stage.draw(list);
    EXPECT_EQ(list.drawCalls(), 3);
    // Each square starts 4 units after the last and covers it, so at 4 * step + 2 the square of
    // that step is the topmost.
    for (int step = 0; step < 20; ++step) EXPECT_EQ(seenAt(4 * step + 2, 10), shade(step));
}

TEST_F(Drawing, BatchingCullsAndNeverReordersWhatOverlaps) {
    const Picture red = solid(kRed), white = solid(kWhite);
    // The column at x = 500 is off the stage, leaving three columns of two squares: six quads.
    for (const double x : {0, 30, 60, 500}) {
        root->addChild(square(red, {x, 0, 20, 20}));
        root->addChild(square(white, {x, 10, 20, 20}));
    }
    DrawList list;
    stage.draw(list);
    EXPECT_EQ(list.drawCalls(), 1);
    EXPECT_EQ(list.quadCount(), 6);
    // This square lies on the last white one. Grouping it with the earlier reds by texture would
    // hide it.
    root->addChild(square(red, {60, 20, 5, 5}));
    EXPECT_EQ(seenAt(62, 22), kRed);
}

TEST_F(Drawing, TheOldestPicturesLeaveTheGpuAndComeBackWhenDrawn) {
    const TemporaryFolder folder;
    constexpr int kSide = 2048, kBytes = kSide * kSide * 4;
    Bitmap{kSide, kSide, std::vector<uint8_t>(kBytes, 255)}.savePng(folder.path() / "white.png");
    std::vector<Picture> large;
    // Each picture takes 2048 * 2048 * 4 bytes, or 16 MiB, and the loop ends as soon as together
    // they exceed the budget.
    while (large.size() * kBytes <= Renderer::kTextureBudget)
        large.push_back(Picture::whole(Texture::fromFile(folder.path() / "white.png")));
    // By the time the first picture is drawn again its texture has had to make room, so this draw
    // must bring it back.
    large.push_back(large.front());
    for (const Picture& picture : large) {
        root->removeAllChildren();
        root->addChild(square(picture, {0, 0, 50, 50}));
        EXPECT_EQ(seenAt(5, 5), kWhite);
        EXPECT_LE(Renderer::residentBytes(), Renderer::kTextureBudget);
    }
}

TEST_F(Drawing, BadPicturesAndSheetsAreNamedAndHarmless) {
    const TemporaryFolder folder;
    const Files before = files();
    files().addSearchPathFront(folder.path());
    Bitmap{64, 64, std::vector<uint8_t>(64 * 64 * 4, 200)}.savePng(folder.path() / "cut.png");
    // A PNG's signature and header take 33 bytes, so 40 keep the stated size but not the pixels.
    std::filesystem::resize_file(folder.path() / "cut.png", 40);
    std::ofstream(folder.path() / "junk.png") << "junk";
    std::ofstream(folder.path() / "junk.plist") << "sheet cut.png\nframe\t0\t0\tnan";

    for (const std::string name : {"cut.png", "junk.png", "absent.png"}) {
        root->addChild(square(pictures().get(name), {0, 0, 50, 50}));
        EXPECT_EQ(seenAt(5, 5), kBlack);
        expectFault(name);
    }
    EXPECT_FALSE(pictures().loadSheet("junk.plist"));
    expectFault("junk.plist");
    files() = before;
    // The cache outlives this test, so the names tried here are dropped from it.
    pictures().clear();
}

}  // namespace
}  // namespace tess
