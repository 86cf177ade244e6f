#include "server/player/player.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

struct StoryLineTest : ServerTest {
    const Login ann = newPlayer();

    template <class Read>
    double stored(Read read) {
        double value = 0;
        edit(ann, [&](Call& call) { value = read(call.player()); });
        return value;
    }
    // 0 when the story has no event.
    int eventOf(int storyId) {
        return static_cast<int>(stored([=](Player& player) {
            const auto event = std::ranges::find(player.events, storyId, &EventRecord::storyId);
            return event == player.events.end() ? 0 : event->id;
        }));
    }
    Value confirm(int storyId) {
        return send(ann, "Events", "confirmTownEvent", {{"playerEventId", eventOf(storyId)}});
    }
    Value finish(int storyId) { return send(ann, "Events", "finishStory", {{"storyId", storyId}}); }
    double gold() {
        return stored([](Player& player) { return player.count(kGoldId); });
    }
};

TEST_F(StoryLineTest, EachStoryOpensTheNextStepOnce) {
    for (const int notYet : {100, 101, 1010, 9999, 0}) EXPECT_EQ(finish(notYet)["code"], "Empty_db") << notYet;

    confirm(100);
    EXPECT_EQ(finish(100)["data"]["peDB"][1]["storyId"], Value(101));
    const Value again = finish(100);
    EXPECT_EQ(again["code"], "success");
    EXPECT_TRUE(again["data"].empty());

    confirm(101);
    EXPECT_EQ(finish(101)["data"]["pgDB"]["gateId"], Value(1));
    EXPECT_EQ(finish(1010)["code"], "success");
}

TEST_F(StoryLineTest, AnUnfinishedStoryComesBackWithoutItsGift) {
    confirm(100);
    finish(100);
    const double before = gold();
    EXPECT_EQ(fromValue<ItemCounts>(confirm(101)["drop"]["getResources"]).at(0), (ItemCount{kGoldId, 200}));
    EXPECT_EQ(eventOf(101), 0);

    dataOf(ann, "Account", "playerInfo");
    const Value second = confirm(101);
    EXPECT_EQ(second["code"], "success");
    EXPECT_TRUE(second["drop"].absent());
    EXPECT_EQ(gold(), before + 200);

    // Resumed by the client itself, past the event that the login has made.
    dataOf(ann, "Account", "playerInfo");
    EXPECT_TRUE(finish(101)["data"].has("pgDB"));
    dataOf(ann, "Account", "playerInfo");
    EXPECT_EQ(eventOf(101), 0);
}

TEST_F(StoryLineTest, OnlyWhatAChoiceOffersIsWon) {
    const struct {
        int storyId, heroId;
        double claimed, won;
    } cases[] = {{101, 1, 10, 10}, {101, 1, 9999, 0}, {101, 2, 10, 0}, {102, 1, 10, 0}};
    int players = 0;
    for (const auto& one : cases) {
        const Login player = newPlayer(fmt::format("Reader{}", ++players));
        HeroRecord before;
        int eventId = 0;
        edit(player, [&](Call& call) {
            before = *call.player().findHeroOf(one.heroId);
            eventId = call.player().addStoryEvent(one.storyId).id;
        });
        dataOf(player, "Events", "confirmTownEvent", {{"playerEventId", eventId}});
        for (int times = 0; times < 2; ++times) {
            dataOf(player, "Events", "finishStory",
                   {{"storyId", one.storyId}, {"addLoyalvalues", one.claimed}, {"targetPlayerHeroId", before.id}});
        }
        edit(player, [&](Call& call) {
            EXPECT_EQ(call.player().hero(before.id).loyalvalues, before.loyalvalues + one.won) << players;
        });
    }
}

}  // namespace
}  // namespace tess::server
