/*
 * Checks the shop opened with "npc 39" on the "veteran" save: how goods are spread over shelves,
 * and what happens when the player cannot pay. The layout test closes and reopens the shop for
 * each width, so that it reads a list built for that width. The refusal test looks for things that
 * must not happen, and so gives a notice time to appear before counting none.
 */
#include <gmock/gmock.h>

#include "app/in_process_network.h"
#include "data/constants/screen.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/scene/stage.h"
#include "engine/ui/list_view.h"
#include "model/player/user.h"
#include "rules/records/item_records.h"
#include "tests/support/town_play_test.h"

namespace tess {
namespace {

struct ShopTest : TownPlayTest {
    ShopTest() : TownPlayTest({.save = "veteran"}) {}
    static size_t noticesUp() { return drive::select("FloatTextInfo").size(); }
};

TEST_F(ShopTest, AShelfHoldsFourGoodsOrThreeOnANarrowScreen) {
    const struct {
        double wide;
        int perShelf;
    } cases[] = {{2500, 4}, {1920, 4}, {1760, 3}, {1440, 3}};
    const double high = VisibleSize.height;
    for (const auto& [wide, perShelf] : cases) {
        stage().setVisibleSize({wide, high});
        steps("npc 39\nuntil ListView_Goods");
        auto& list = dynamic_cast<ListView&>(*drive::select("ListView_Goods").at(0));
        const auto shelves = list.items();
        ASSERT_FALSE(shelves.empty()) << wide;
        // Every shelf but the last must be full: ten goods at four to a shelf make 4, 4 and 2.
        for (size_t i = 0; i + 1 < shelves.size(); ++i)
            EXPECT_EQ(dynamic_cast<ListView&>(*shelves[i]).itemCount(), perShelf) << wide << " shelf " << i;
        EXPECT_LE(dynamic_cast<ListView&>(*shelves.back()).itemCount(), perShelf) << wide;
        // Every good lies within the list.
        for (const auto& shelf : shelves)
            EXPECT_LE(shelf->worldBounds().right(), list.worldBounds().right() + 0.5) << wide;
        steps("tap ShopLayer/Button_Close\nuntil Button_Bag");
    }
}

// Too little of the price, or of diamonds for a renewal, is met without a word.
TEST_F(ShopTest, WhatThePlayerCannotAffordIsRefusedSilently) {
    // Leaves exactly 100 gold, whatever the save held.
    User->decreaseResource(kGoldId, User->getResourceNum(kGoldId) - 100);
    steps("npc 39\nuntil Panel_New\ntap \"ListView_Goods/{Daisy Posy}\"\ntype Node_Count/Text_Num 2");
    // Lets notices raised on the way here fade, so that the counts below concern the purchase
    // alone.
    play.wait(4);
    ASSERT_EQ(noticesUp(), 0u);
    steps("tap Button_Buy");
    play.wait(0.6);
    EXPECT_EQ(noticesUp(), 0u);
    EXPECT_EQ(drive::select("Button_Buy").size(), 1u);

    steps("tap Panel_Mask\ngone Button_Buy\ntap Button_Dark");
    User->decreaseResource(kCoinId, User->getResourceNum(kCoinId));
    steps("tap Button_Refresh");
    play.wait(0.6);
    EXPECT_EQ(noticesUp(), 0u);
    // The count of renewals used stays at 0 of 3, so the refused one was not charged against the
    // limit.
    steps("expect Text_LastRefreshTime 0/3");
}

}  // namespace
}  // namespace tess
