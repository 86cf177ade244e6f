/*
 * Runs two story effects on the test clock and checks their state midway and after the end.
 */
#include "tests/support/game_test.h"
#include "widgets/dialogs.h"
#include "widgets/shake.h"

namespace tess {
namespace {

using StoryEffects = GameTest;

TEST_F(StoryEffects, AnEarthquakeTakesOverTheNodeAndLeavesItAtTheOrigin) {
    Node& scenery = root().add();
    scenery.setPosition(40, 40);
    scenery.run(act::moveBy(5, {500, 0}));
    int ends = 0;
    Shake(scenery, [&] { ++ends; });
    run(0.45);
    EXPECT_GT(scenery.position().length(), 1);
    // At 0.45 seconds the shake is still under way; by 0.7 it has ended, at the origin rather than
    // at the starting point of 40, 40.
    EXPECT_EQ(ends, 0);
    run(0.25);
    EXPECT_NEAR(scenery.position().length(), 0, 1e-6);
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryEffects, TheNarratorsWordsAreKnownWhileTheBoxIsOpen) {
    ShowDailog(Panel_System.get(), {.message = "Once", .onClose = [] {}, .revealTime = 1})->setTag(kAsideTag);
    EXPECT_EQ(GetShowingAsideWord(), "Once");
    run(2);
    EXPECT_EQ(GetShowingAsideWord(), std::nullopt);
}

}  // namespace
}  // namespace tess
