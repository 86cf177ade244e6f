/*
 * Polls the town for events, rewards and announcements, moving the clock between polls to get past
 * the cool-down. Most tests go through poll, which waits 100 seconds first; a direct send asks
 * again at the same moment. The last fixture points the server at a temporary folder to check the
 * host's announcement file.
 */
#include <fstream>

#include "server/happenings.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

struct TownEventsTest : ServerTest {
    Login ann = newPlayer();

    void finishTutorial() {
        edit(ann, [](Call& call) {
            // Lifts the player out of the tutorial and clears events left from it, so that the
            // count of waiting ones starts at zero.
            call.player().profile.guideStep = 10;
            call.player().addExp(20000);
            call.player().events.clear();
        });
    }
    Value poll(const char* act = "happenTownEvent") {
        pass(100);
        return send(ann, "Events", act);
    }
};

TEST_F(TownEventsTest, NothingHappensDuringTheTutorialOrTheCoolDown) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(poll()["data"].size() + poll("refreshRewards")["prwDB"].size(), 0);
    finishTutorial();
    EXPECT_EQ(poll("refreshRewards")["prwDB"].size(), 1);
    // Sent without poll, so no time passes and the reward count must stay at 1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(send(ann, "Events", "refreshRewards")["prwDB"].size(), 1);
}

TEST_F(TownEventsTest, EventsPileUpToALimitAndAreConfirmedOnce) {
    finishTutorial();
    std::vector<int> waiting;
    // Polls until one is refused, counting just the events that are shown in the list. The bound
    // on the clock ends the test if no refusal comes.
    for (Value reply = poll(); reply["code"] == "success"; reply = poll()) {
        if (reply["data"][1]["isShowInList"] == "TRUE") waiting.push_back(reply["data"][1]["peDB"]["id"].integer());
        ASSERT_LT(now, 1'800'100'000);
    }
    ASSERT_EQ(waiting.size(), 4);
    EXPECT_EQ(send(ann, "Events", "confirmTownEvent", {{"playerEventId", waiting[0]}})["code"], "success");
    EXPECT_EQ(send(ann, "Events", "confirmTownEvent", {{"playerEventId", waiting[0]}})["code"], "PlayerEventIdNotExit");
    // The confirmed event has made room, so events happen again.
    EXPECT_EQ(poll()["code"], "success");
}

TEST_F(TownEventsTest, AnAnnouncementReachesAPlayerOnce) {
    // Bob is the one announcing, while Ann hears it at her next poll.
    edit(newPlayer("Bob"), [](Call& call) { announce(call, "Hear ye"); });
    EXPECT_EQ(poll()["globalN"][1]["content"], "Hear ye");
    EXPECT_EQ(poll()["globalN"].size(), 0);
}

struct HostAnnouncementsTest : ServerTest {
    const TemporaryFolder folder;
    HostAnnouncementsTest() { settings.dataFolder = folder.path(); }
};

// The host leaves lines in the world's folder; each goes out once, blank lines aside, a long one cut short.
TEST_F(HostAnnouncementsTest, TheHostsLinesGoOutOnceAndTheFileWithThem) {
    const Login ann = newPlayer();
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the server looks for it.
    std::ofstream(folder.path() / "announce.txt") << "  Hear ye\r\n\nff0000#大集|今天\n"
                                                  << std::string(700, 'x') << "\n";
    const Value sent = send(ann, "Events", "happenTownEvent")["globalN"];
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1]["content"], "Hear ye");
    EXPECT_EQ(sent[2]["content"], "ff0000#大集|今天");
    EXPECT_EQ(sent[3]["content"].text().size(), 600);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "announce.txt"));
    EXPECT_EQ(send(ann, "Events", "happenTownEvent")["globalN"].size(), 0);
}

}  // namespace
}  // namespace tess::server
