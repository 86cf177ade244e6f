/*
 * Finishes a tutorial step while the server refuses the request, and checks that the step is sent
 * without a waiting layer and still counts.
 */
#include "model/player/user.h"
#include "tests/support/online_game_test.h"
#include "widgets/guides.h"

namespace tess {
namespace {

using TutorialProgress = OnlineGameTest;

TEST_F(TutorialProgress, AFinishedStepIsSentAndStaysFinishedWhateverTheReply) {
    User = createUser("warden");
    User->setGuideSetp(-1);
    EXPECT_TRUE(guideIsDue(0));

    http->refuseNext("Account/guideStep", "failed");
    FinishGuide(4);
    EXPECT_FALSE(showing("WaitingLayer"));
    run(0.1);
    EXPECT_EQ(lastSent("Account/guideStep")["guideStep"], 4);
    EXPECT_EQ(User->getGuideSetp(), 4);
    // With 4 stored, step 3 is past and step 5 still due.
    EXPECT_FALSE(guideIsDue(3));
    EXPECT_TRUE(guideIsDue(5));
}

}  // namespace
}  // namespace tess
