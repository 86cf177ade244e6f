/*
 * Plays through the story book with scripted taps on the veteran save, and checks its gallery, a
 * hero's page and the marks for new stories. Tests also change the model or the node tree directly
 * between scripts, then look at how the open screens follow. The last test builds a single story
 * cell without opening the book and measures its layout.
 */
#include <gmock/gmock.h>

#include "core/events.h"
#include "data/constants/layouts.h"
#include "drive/steps.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/storybook/book_page.h"
#include "screens/storybook/node_list.h"
#include "widgets/layout_widget.h"

namespace tess {
namespace {

struct StoryBookScreens : testing::Test {
    drive::Playthrough play{{.save = "veteran"}};

    void steps(const std::string& lines) { drive::runSteps(play, lines); }
};

TEST_F(StoryBookScreens, ABookClosedAsItOpensLeavesNoOverlay) {
    steps("tap Button_StoryGame");
    // Clears the book away straight after the tap that opened it; the next tap must then bring up
    // exactly one Gallery.
    bookHost().removeAllChildren();
    steps("tap Button_StoryGame\nuntil Gallery 1");
}

TEST_F(StoryBookScreens, AHerosPageFollowsTheGiftsGivenOverIt) {
    steps("tap Button_StoryGame\ntap ListView_1/Panel_node{Rowan}");
    const auto rowan = User->getHeroByHeroId(1);
    // Adds just the experience that the current level asks for, which lifts the hero to level 2.
    // The open page shows it after the refresh event.
    rowan->addLoyalvaluesExp(rowan->getLoyalvaluesLvExp());
    SendEventDispatcher(EVENT_REFRESH_HEROS);
    steps("expect HeroPage/Text_love_v 2");
}

TEST_F(StoryBookScreens, AFinishedNodeMarksItsHeroAsNewOnce) {
    // The marks appear at the first opening after the story was read. Closing the gallery uses
    // them up, so the second opening counts none.
    steps(R"(tap Button_StoryGame
tap ListView_1/Panel_node{Garrick}
tap Button_gonglve
tap Button_start
tap Button_Show{A Shadow}
readtotask
tap Image_Bg/Button
tap Button_StoryGame
until Panel_node{Garrick}/Image_new 2
tap Gallery/Button_close
tap Button_StoryGame
wait 1.1
count Gallery/Image_new 0)");
}

TEST_F(StoryBookScreens, ANodesTextIsIndentedAndLongWordsGrowItsCell) {
    struct Shown {
        double cellHeight, textHeight, belowTop, indent;
    };
    const auto show = [](const std::string& words) {
        const Ref<Widget> cell = loadLayoutWidget(RES.NodeStoryCell, "Panel_node");
        showNodeText(*cell, words);
        const Node& text = cell->at("Text_content");
        return Shown{cell->height(), text.height(), cell->worldBounds().top() - text.worldBounds().top(),
                     static_cast<const Text&>(text).characterRect(2).x};
    };
    const Shown usual = show("A line.");
    const Shown long_ = show(
        "Seven kittens in a suit of armour walk out of the fog. Nobody knows where they came from, and they say "
        "nothing of it, though they say it loudly, at length and at every hour of the night, to anyone who listens.");
    ASSERT_GT(long_.textHeight, 100);
    // The cell grows with its text: a text 120 high would make a cell of 185. It also starts 10
    // nearer to the cell's top than a short text does.
    EXPECT_EQ(long_.cellHeight, 65 + long_.textHeight);
    EXPECT_EQ(long_.belowTop, usual.belowTop - 10);
    EXPECT_GT(usual.cellHeight, usual.textHeight + usual.belowTop);
    EXPECT_GT(usual.indent, 0);
    // Index 2 would be the "l" of "A line." and the "v" of "Seven" if nothing were put in front,
    // and those stand at different x. Equal values mean that both texts begin with the same
    // indent.
    EXPECT_EQ(long_.indent, usual.indent);
}

}  // namespace
}  // namespace tess
