/*
 * Checks shortestMoveClear against a table of boxes in a room of 1000 by 600 with y pointing up.
 * Each case gives the box, the rectangles already taken and the expected move, or no move where
 * the box cannot fit.
 */
#include "base/keeping_clear.h"

#include <gtest/gtest.h>

#include <vector>

namespace tess {
namespace {

struct Case {
    const char* what;
    Rect box;
    std::vector<Rect> taken;
    // Empty means that no place fits, which is different from a move of zero for a box that is
    // free already.
    std::optional<Vec2> move;
};

TEST(KeepingClear, TheShortestMoveLaysTheBoxOnTheRoomAndOffWhatIsTaken) {
    const Rect room{0, 0, 1000, 600};
    const Rect list{0, 400, 300, 100}, column{800, 300, 200, 300};
    const Case cases[] = {
        {"free already", {400, 100, 200, 50}, {list, column}, Vec2{0, 0}},
        {"over the left edge", {-30, 100, 200, 50}, {}, Vec2{30, 0}},
        {"over the top", {400, 580, 200, 50}, {}, Vec2{0, -30}},
        {"under the list's right end, it steps right", {250, 420, 200, 50}, {list, column}, Vec2{55, 0}},
        {"under the list's bottom edge, it steps down", {100, 380, 200, 50}, {list, column}, Vec2{0, -35}},
        {"between list and column, it clears both", {280, 450, 530, 40}, {list, column}, Vec2{-15, 55}},
        {"beyond a corner of the room", {-20, 560, 200, 50}, {list}, Vec2{20, -10}},
        {"no room anywhere", {0, 0, 900, 50}, {{450, 0, 100, 600}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto move = shortestMoveClear(c.box, room, c.taken, 5);
        ASSERT_EQ(move.has_value(), c.move.has_value()) << c.what;
        if (!move) continue;
        EXPECT_NEAR(move->x, c.move->x, 1e-9) << c.what;
        EXPECT_NEAR(move->y, c.move->y, 1e-9) << c.what;
    }
}

}  // namespace
}  // namespace tess
