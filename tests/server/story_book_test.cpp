#include <set>

#include "rules/lookups/story_book.h"
#include "rules/rows/story_book_rows.h"
#include "server/milestones.h"
#include "server/player/player.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

constexpr int kShun = 12, kGarrick = 13, kCorvin = 18;

class StoryBookTest : public ServerTest {
protected:
    Value ask(const std::string& act, int heroId, int nodeId = 0, int rid = 0) {
        return send(ann, "Heros", act, {{"heroId", heroId}, {"nodeId", nodeId}, {"rid", rid}});
    }
    void change(const std::function<void(Player&)>& work) {
        edit(ann, [&](Call& call) { work(call.player()); });
    }
    void startAt(int heroId, int nodeId) {
        change([&](Player& player) {
            for (int done = 1; done < nodeId; ++done) player.profile.finishStory(findStoryNode(heroId, done)->storyId);
        });
        ASSERT_EQ(ask("startStoryHeroTask", heroId)["code"], "success");
    }

    const Login ann = newPlayer("Ann");
};

TEST_F(StoryBookTest, OneStoryRunsWithOneEvent) {
    ask("startStoryHeroTask", kShun);
    const Value event = ask("startStoryHeroTask", kShun)["storyEvent"];
    EXPECT_LT(event["playerGateId"].integer(), 0);
    change([](Player& player) { EXPECT_EQ(std::ranges::count(player.events, kShun, &EventRecord::heroId), 1); });
    EXPECT_EQ(ask("startStoryHeroTask", kGarrick)["code"], "Err_Other_Hero_storying");
    EXPECT_EQ(ask("stopStoryHeroTask", kGarrick)["code"], "Err_HeroStoryNotRunning");

    EXPECT_EQ(ask("stopStoryHeroTask", kShun)["playerEventId"], event["id"]);
    EXPECT_EQ(ask("startStoryHeroTask", 1)["code"], "Err_NoHeroStory");
    EXPECT_EQ(ask("startStoryHeroTask", kGarrick)["code"], "success");
}

TEST_F(StoryBookTest, ItemsAreCheckedAndCannotBeSkipped) {
    startAt(kGarrick, 1);
    EXPECT_EQ(ask("finshStoryHeroNode", kGarrick, 1)["code"], "Err_NotEnoughItems");
    EXPECT_EQ(ask("finishStoryByOnce", kGarrick, 1)["code"], kBadRequest);
    EXPECT_EQ(ask("finishStoryByOnce", kGarrick, 5)["code"], "Err_HeroStoryNotRunning");
}

TEST_F(StoryBookTest, ADonationGoesOnFromTheMarkOfTheNodeBefore) {
    constexpr int kMoonsilk = 109, kWorth = 13;
    startAt(kGarrick, 3);
    EXPECT_EQ(ask("commitDdvancedStoryItem", kGarrick, 3, kMoonsilk)["code"], "Err_NotEnoughItems");
    EXPECT_EQ(ask("commitDdvancedStoryItem", kGarrick, 3, kGoldId)["code"], kBadRequest);
    change([](Player& player) { player.give(kMoonsilk, 9); });
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ask("commitDdvancedStoryItem", kGarrick, 3, kMoonsilk).has("data"));
    EXPECT_EQ(ask("getDdvancedStoryItemProgress", kGarrick, 3)["data"]["progress"], 3 * kWorth);
    EXPECT_TRUE(ask("commitDdvancedStoryItem", kGarrick, 3, kMoonsilk)["data"].has("storyEvent"));
    change([](Player& player) { EXPECT_EQ(player.count(kMoonsilk), 5); });
}

TEST_F(StoryBookTest, ConditionsAreChecked) {
    const struct {
        int heroId, nodeId;
        void (*meet)(Player&);
    } cases[] = {
        {kShun, 2, [](Player& player) { player.addHero(3); }},
        {kShun, 3,
         [](Player& player) {
             for (int i = 0; i < 5; ++i) countExploration(player);
         }},
        {kGarrick, 4, [](Player& player) { player.findHeroOf(1)->exp = 1e6; }},
        {kCorvin, 2, [](Player& player) { player.findHeroOf(4)->loyalvalues = 1e4; }},
        {kCorvin, 3, [](Player& player) { player.findHeroOf(2)->star = 3; }},
    };
    for (const auto& [heroId, nodeId, meet] : cases) {
        SCOPED_TRACE(fmt::format("hero {} node {}", heroId, nodeId));
        startAt(heroId, nodeId);
        EXPECT_EQ(ask("finishStoryByOnce", heroId, nodeId)["code"], "Err_ConditionNotMet");
        change(meet);
        EXPECT_EQ(ask("finishStoryByOnce", heroId, nodeId)["code"], "success");
        ask("stopStoryHeroTask", heroId);
    }
}

TEST_F(StoryBookTest, TheLastNodeCanBeGivenUpAndBringsTheHeroOnce) {
    startAt(kShun, 4);
    EXPECT_TRUE(ask("stopStoryHeroTask", kShun)["data"].items().empty());
    startAt(kShun, 4);
    const Value data = ask("finishStoryByOnce", kShun, 4)["data"];
    EXPECT_EQ(data["newHero"]["heroId"], kShun);
    EXPECT_FALSE(data.has("storyEvent"));
    EXPECT_EQ(ask("finishStoryByOnce", kShun, 4)["code"], "Err_HeroStoryNotRunning");
    EXPECT_EQ(ask("startStoryHeroTask", kShun)["code"], "Err_NoHeroStory");
}

TEST_F(StoryBookTest, ExpressionsAndNotesWaitForTheirConditions) {
    const auto take = [&] { return send(ann, "Heros", "takeHeroBrow", {{"browId", 3}})["code"]; };
    const auto open = [&](int heroId) {
        return send(ann, "Heros", "heroNoteBookOpenLock", {{"heroId", heroId}, {"heroNoteAttr", 114}});
    };
    EXPECT_EQ(take(), "Err_ConditionNotMet");
    EXPECT_EQ(open(1)["code"], "Err_ConditionNotMet");
    change([](Player& player) { player.findHeroOf(1)->star = 4; });
    EXPECT_EQ(take(), "success");
    EXPECT_EQ(take(), "Err_BrowTaken");
    EXPECT_EQ(open(2)["code"], kBadRequest);
    const Value opened = open(1)["data"]["lockTime"];
    EXPECT_GT(opened.number(), 0);
    pass(60);
    EXPECT_EQ(open(1)["data"]["lockTime"], opened);
}

TEST_F(StoryBookTest, ShippedStoriesCanBePlayedToTheirEnd) {
    change([](Player&) {
        for (const auto& node : allRows<HeroStoryRow>()) {
            SCOPED_TRACE(node->storyId);
            const bool storyOnly = node->nodeType == NodeType::StoryOnly;
            const auto opensTask = [](const Value& act) { return act["openTaskPanel"].number() > 0; };
            EXPECT_NE(std::ranges::any_of(rowsWhere("Story_acts", "storyId", node->storyId), opensTask), storyOnly);
            const bool last = !findStoryNode(node->heroId, node->nodeId + 1);
            EXPECT_TRUE(storyOnly || (!last && node->needResDrop == 0));
            EXPECT_EQ(GetDB("Heros", "heroId", node->heroId)["storyId"] == node->storyId, last);
        }
        for (const auto& brow : allRows<BrowRow>()) {
            EXPECT_EQ(brow->heroId, findRow<BrowRow>(brow->id - brow->slot() + 1)->heroId);
            EXPECT_THAT(brow->conditionText(), testing::Not(testing::ContainsRegex("[%?]")));
        }
    });
}

// Every page of the book leads to a notebook that has been written in: all its facts, and notes and a diary that
// open as the hero grows.
TEST_F(StoryBookTest, EveryHeroOfTheBookKeepsANotebook) {
    for (const Value& hero : GetStoryAndRareHero()) {
        const int heroId = hero["heroId"].integer();
        SCOPED_TRACE(heroId);
        std::set<int> types;
        int closed = 0;
        for (const Value& value : GetNoteBook(heroId)) {
            const auto row = fromValue<NotebookRow>(value);
            types.insert(row.heroNoteType);
            for (const int key : row.heroNoteAttr) {
                EXPECT_FALSE(noteText(key)->noteIntroduceText.empty()) << key;
                if (row.beginsClosed()) closed += noteText(key)->target().has_value();
            }
        }
        for (int fact = 1; fact <= NotebookRow::kLastFact; ++fact) EXPECT_TRUE(types.contains(fact)) << fact;
        EXPECT_TRUE(std::ranges::any_of(types, [](int type) { return type > NotebookRow::kLastNote; }));
        EXPECT_GT(closed, 0);
    }
}

}  // namespace
}  // namespace tess::server
