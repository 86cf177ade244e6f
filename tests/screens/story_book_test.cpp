#include <gmock/gmock.h>

#include "core/events.h"
#include "drive/steps.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/storybook/book_page.h"

namespace tess {
namespace {

struct StoryBookScreens : testing::Test {
    drive::Playthrough play{{.save = "veteran"}};

    void steps(const std::string& lines) { drive::runSteps(play, lines); }
};

TEST_F(StoryBookScreens, ABookClosedAsItOpensLeavesNoOverlay) {
    steps("tap Button_StoryGame");
    bookHost().removeAllChildren();
    steps("tap Button_StoryGame\nuntil Gallery 1");
}

TEST_F(StoryBookScreens, AHerosPageFollowsTheGiftsGivenOverIt) {
    steps("tap Button_StoryGame\ntap ListView_1/Panel_node{Rowan}");
    const auto rowan = User->getHeroByHeroId(1);
    rowan->addLoyalvaluesExp(rowan->getLoyalvaluesLvExp());
    SendEventDispatcher(EVENT_REFRESH_HEROS);
    steps("expect HeroPage/Text_love_v 2");
}

TEST_F(StoryBookScreens, AFinishedNodeMarksItsHeroAsNewOnce) {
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

}  // namespace
}  // namespace tess
