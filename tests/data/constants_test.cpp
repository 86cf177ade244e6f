/*
 * Checks the constants that data files refer to by name and the bounds that depend on the screen
 * size. Names are looked up as text and give a Value, which is empty for a name without one. The
 * bounds are globals that two functions set: one works out all of them, the other only some.
 */
#include <gmock/gmock.h>

#include "data/constants/battle.h"
#include "data/constants/by_name.h"
#include "data/constants/minds.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"

namespace tess {
namespace {

TEST(Constants, StoredValuesAreFoundByName) {
    const std::pair<const char*, Value> cases[] = {{"_MIND_EFFECT_SWITCH", 28},
                                                   {"_MIND_CREATE_ANIMATION", 37},
                                                   {"_MIND_SCREEN_WHITE", 45},
                                                   {"_EVENT_TRADE", 9},
                                                   {"_EVENT_BOSS", 13},
                                                   {"_EVENT_ID_INFOMATION", 12},
                                                   {"_PATH_TYPE_DIAGONAL", 11},
                                                   {"Unit_Story", 7},
                                                   {"_BULLET_ETYPE_DARK", 11},
                                                   {"_TASK_STATE_NOTFINISHED", 6},
                                                   {"CLOCK_TIME", 0.02},
                                                   {"EmptyDB", "Empty_db"},
                                                   {"BULLET_REMOVE_MINY", -324},
                                                   {"TOWN_MOVE_MAXY", 475},
                                                   {"_MIND_NONE", {}}};
    for (const auto& [name, value] : cases) EXPECT_EQ(constantNamed(name), value) << name;
    // This is not the reverse of the lookup above: _MIND_CREATE_ANIMATION has the value 37, yet
    // its name is found under 29. A mind without a name gives an empty text.
    EXPECT_EQ(MINDSNAME(29), "_MIND_CREATE_ANIMATION");
    EXPECT_EQ(MINDSNAME(30), "_MIND_ADD_RESOURCES");
    EXPECT_EQ(MINDSNAME(_MIND_TURNBACK), "");
}

TEST(Constants, OnlySomeBoundsFollowAChangeOfResolution) {
    // The bounds are read anew on each call, since loading and resizing change them in place.
    const auto bounds = [] {
        return std::vector{BATTLE_MOVE_MAXX, HOUSES_MOVE_MINX, BATTLE_CANATTACK_MINX, BULLET_REMOVE_MAXX,
                           UI.BagItemBgRect};
    };
    loadScreenConstants({1440, 1080});
    EXPECT_THAT(bounds(), testing::ElementsAre(1454, -2400, -86, 1872, 127.5));
    resizeScreenConstants({1920, 1080});
    // Only the first two follow a resize. The houses' bound moves by the added width, from -2400
    // by 480 to -1920, and the other three keep the values of the last load.
    EXPECT_THAT(bounds(), testing::ElementsAre(1939, -1920, -86, 1872, 127.5));
    loadScreenConstants({1920, 1080});
    // A full load scales the rest by 1920/1440 as well: 1872 becomes 2496, 127.5 becomes 170 and
    // -86 becomes -115 after rounding.
    EXPECT_THAT(bounds(), testing::ElementsAre(1939, -1920, -115, 2496, 170));
}

}  // namespace
}  // namespace tess
