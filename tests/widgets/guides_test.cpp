/*
 * Places guides over a bare scene and checks what they let through: taps by the actions that run,
 * light by the pixels of a screenshot. Progress is a single number, the last step finished, which
 * the fixture keeps in a field of its own in place of the player's. Holes, arrows and text boxes
 * are given as fractions of the screen, whereas the nodes' bounds are in its units. The last test
 * turns to the letterbox of the story scenes.
 */
#include "widgets/guides.h"

#include "engine/draw/sprite.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "tests/support/game_test.h"
#include "widgets/letterbox.h"

namespace tess {
namespace {

// The progress hooks are global and capture this fixture, so the destructor must put the old ones
// back. They are saved by a member initializer, which runs before the constructor's body replaces
// them.
class Guides : public GameTest {
protected:
    Guides() {
        guideProgress() = {[this] { return step; }, [this](int finished) { step = finished; }};
    }
    ~Guides() override { guideProgress() = playersProgress; }

    GuideProgress playersProgress = guideProgress();
    // Nothing is finished yet, so step 0 is due.
    int step = -1;
};

TEST_F(Guides, OnlyTheHoleAnswersAndItsActionMayPlaceTheNextStep) {
    root().add<Panel>(VisibleSize).onTap([] { ADD_FAILURE() << "a tap went through the guide"; });
    const Guide second{.onTap = [] { FinishGuide(4); }, .hole = {0.88, 0.095}};
    // The next guide is created while the first is still answering its tap, so closing the first
    // must leave the new one alone.
    CreateGuide({.onTap = [&] { FinishGuide(2), CreateGuide(second); }, .hole = {0.62, 0.25}});
    // The second hole is not open yet, so this tap must neither act nor reach the panel below.
    tap(VisibleSize.at(second.hole));
    EXPECT_TRUE(guideIsDue(0));
    tap(VisibleSize.at({0.62, 0.25}));
    EXPECT_FALSE(HasFinishGuide(3));
    tap(VisibleSize.at(second.hole));
    // Finishing 4 counts for 3 as well, because earlier steps are included.
    EXPECT_TRUE(HasFinishGuide(3) && HasFinishGuide(4));
    EXPECT_FALSE(showing("Panel_Guide"));
}

TEST_F(Guides, NoneIsDueWhenTheyAreOff) {
    tables.put("SystemPar", R"({id="ShowGuide", par=0})");
    EXPECT_FALSE(guideIsDue(0));
}

// Also when it is offered again while it shows, as the first notice is each time the column is laid out.
TEST_F(Guides, TheScreenIsDarkEverywhereButInTheHole) {
    root().add<ColourLayer>(kWhite);
    for (int offers = 0; offers < 2; ++offers) {
        CreateGuide({.hole = {0.8, 0.5}, .arrow = {0.8, 0.7}, .textBox = {0.3, 0.3}});
        // The second round lays the guide over itself; a second layer of dark would bring the
        // pixel well below 105.
        const Bitmap screen = screenshot(stage(), 0.5);
        // At half size the hole's centre, 0.8 x 1920 by 0.5 x 1080, is pixel (768, 270).
        EXPECT_EQ(*screen.pixel(768, 270), 255) << offers;
        EXPECT_NEAR(*screen.pixel(900, 270), 255 - 150, 1) << offers;
    }
}

// As the first notice's: all of it shows undarkened and takes the tap, up to its ends.
TEST_F(Guides, AHoleOverAControlLaysAllOfItOpen) {
    root().add<ColourLayer>(kWhite);
    int taps = 0;
    const Rect notice{1400, 800, 420, 104};
    CreateGuide({.onTap = [&] { ++taps; }, .hole = screenFraction(notice.centre()), .holeSize = notice.size()});
    const Bitmap screen = screenshot(stage(), 1);
    const auto brightness = [&](Vec2 point) {
        // Stage points count y from the bottom, rows of the picture from the top.
        return *screen.pixel(std::lround(point.x), std::lround(VisibleSize.height - point.y));
    };
    const Vec2 corners[] = {notice.origin() + Vec2{2, 2}, {notice.right() - 2, notice.top() - 2}};
    for (const Vec2 corner : corners) {
        EXPECT_GT(brightness(corner), 240) << corner.x;  // the ring's glow may just reach it
        tap(corner);
    }
    EXPECT_EQ(taps, 2);
    // 80 away is clear of the ring's glow, so only the plain darkening is measured.
    for (const Vec2 outside : {Vec2{notice.x - 80, notice.centre().y}, Vec2{notice.centre().x, notice.top() + 80}})
        EXPECT_NEAR(brightness(outside), 255 - 150, 1) << outside.x;
    tap({notice.x - 80, notice.centre().y});
    EXPECT_EQ(taps, 2);
}

// As the boss's, whose head stands high above the hole at its feet: the words and the girl cover neither.
TEST_F(Guides, TheTextBoxAndTheGirlKeepOffTheHoleTheHandAndTheTarget) {
    const Rect boss{500, 300, 260, 420};
    const Vec2 hole = screenFraction({630, 330});
    // The text box is asked for at about (576, 540), in the middle of the boss, so it has to give
    // way.
    CreateGuide({.hole = hole, .arrow = {hole.x, hole.y + 0.12}, .textBox = {0.3, 0.5}, .target = boss});
    const Node& box = node("Panel_Guide/Image_Bg");
    // One rectangle around both, which is stricter than testing the box and the girl apart.
    const Rect covered = box.worldBounds().united(node("Panel_Guide/Node_Girl").children().at(0)->worldBounds());
    shot("guide-clear-of-boss");
    for (const Rect taken : {boss, node("Panel_Guide/Panel_Touch").worldBounds(), node("Image_Hand").worldBounds()})
        EXPECT_FALSE(covered.overlaps(taken)) << taken.x << "," << taken.y;
    EXPECT_EQ(covered.intersection({0, 0, VisibleSize.width, VisibleSize.height}), covered);
}

TEST_F(Guides, EveryTextFitsItsBoxInBothLanguages) {
    root().add<ColourLayer>(Colour::hex(0x8fc7e8));
    for (const char* language : {"en", "cn"}) {
        setGameLanguage(language);
        for (int number = 0; number <= 10; ++number) {
            CreateGuide({.hole = {0.915, 0.115},
                         .arrowRotation = -90,
                         .arrow = {0.8, 0.105},
                         .textBox = {0.457, 0.248},
                         .text = L(fmt::format("guide{}", number))});
            const auto& text = node<Text>("Panel_Guide/Text_Info");
            // A text shrunk to fit would have a smaller line height than a fresh one of the same
            // style.
            EXPECT_EQ(text.lineHeight(), Text("unshrunk", text.style()).lineHeight()) << number;
            shot(fmt::format("guide{}-{}", number, language));
            UnShowGuide();
        }
    }
}

TEST_F(Guides, TheLetterboxFramesItsLayersAndLeavesOnlyTheFirstGuideToTap) {
    const Node &top = node("Panel_MaskTop"), &bottom = node("Panel_MaskBottom");
    const Node& layer = *CreateLayerInPlot(node("Panel_Story"), "System/TouchMaskLayer.csb", "plot");
    PanelSystemShowStoryStart();
    run(1.1);
    shot("letterbox");
    // The layer fills exactly the gap between the two bars once they have slid in.
    EXPECT_NEAR(layer.worldBounds().y, bottom.worldBounds().top(), 1e-6);
    EXPECT_NEAR(layer.worldBounds().top(), top.worldBounds().y, 1e-6);

    // Starting again while the bars are in, and ending soon after, must still take them wholly off
    // the screen.
    PanelSystemShowStoryStart();
    run(0.5);
    PanelSystemShowStoryEnd();
    run(1);
    EXPECT_EQ(top.worldBounds().y, VisibleSize.height);
    EXPECT_EQ(bottom.worldBounds().top(), 0);
    EXPECT_FALSE(showing("plot"));
    EXPECT_TRUE(showing("TouchMaskLayer"));
}

}  // namespace
}  // namespace tess
