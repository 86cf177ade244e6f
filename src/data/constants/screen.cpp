/*
 * Turns the visible size into the global bounds, positions and cell sizes declared in the headers.
 * loadScreenConstants sets them all: it calls resizeScreenConstants, which stores the size and
 * scale, and then sets the battle bounds and cell sizes, which read them. After a change of
 * resolution resizeScreenConstants can run alone. NAMECOLORS stands apart and reads just
 * constants.
 */
#include "data/constants/screen.h"

#include "data/constants/battle.h"
#include "data/constants/town.h"
#include "data/constants/world_map.h"

namespace tess {

Size VisibleSize;
double VisibleScale;
CellSizes UI;
double BATTLE_MOVE_MINX, BATTLE_MOVE_MAXX, BATTLE_MOVE_MINY, BATTLE_MOVE_MAXY;
double BATTLE_CANATTACK_MINX, BATTLE_CANATTACK_MAXX, BATTLE_CANATTACK_MINY, BATTLE_CANATTACK_MAXY;
double BULLET_REMOVE_MINX, BULLET_REMOVE_MAXX;
double TOWN_MOVE_MINY, TOWN_MOVE_MAXY, TOWN_MOVEAREA_ADD_MAXY, TOWN_CLEAN_CHARACTER_Y, HOUSES_MOVE_MINX;
double TOWN_MOVEAREA1_MINY, TOWN_MOVEAREA1_MAXY, TOWN_MOVEAREA2_MINY, TOWN_MOVEAREA2_MAXY;
double POTHOUSE_MOVE_MAXX, POTHOUSE_MOVE_MINY, POTHOUSE_MOVE_MAXY;
double HANGUP_MOVE_MINX, HANGUP_MOVE_MAXX;
double EventNoticeShowStartX, EventNoticeShowStartY;

namespace {

double percentOf(double length, int percent) {
    // Truncation goes toward zero, so a negative bound moves inward: -6 percent of 1920 is -115.2
    // and becomes -115, not -116.
    return std::trunc(length * percent / 100);
}

// Must stay below the definitions above: variables in one file are initialised from top to bottom,
// and the load writes to them.
const bool loadedForDesignSize = (loadScreenConstants({DesignWidth, DesignHeight}), true);

}  // namespace

void resetBattleBounds() {
    BULLET_REMOVE_MINX = percentOf(VisibleSize.width, -30);
    BULLET_REMOVE_MAXX = percentOf(VisibleSize.width, 130);
    BATTLE_MOVE_MINX = 0;
    BATTLE_MOVE_MAXX = percentOf(VisibleSize.width, 101);
    BATTLE_CANATTACK_MINX = percentOf(VisibleSize.width, -6);
    BATTLE_CANATTACK_MAXX = percentOf(VisibleSize.width, 120);
    // Heights come from the design, not the screen: 8 and 50 percent of 1080 give 86 and 540 at
    // any visible size.
    BATTLE_MOVE_MINY = BATTLE_CANATTACK_MINY = percentOf(DesignHeight, 8);
    BATTLE_MOVE_MAXY = BATTLE_CANATTACK_MAXY = percentOf(DesignHeight, 50);
}

void resizeScreenConstants(Size visibleSize) {
    const auto [width, height] = VisibleSize = visibleSize;
    VisibleScale = width / DesignWidth;

    TOWN_MOVE_MINY = percentOf(height, 2);
    TOWN_MOVE_MAXY = percentOf(height, 44);
    TOWN_MOVEAREA_ADD_MAXY = percentOf(height, 58);
    TOWN_MOVEAREA1_MINY = TOWN_MOVEAREA2_MINY = percentOf(height, 5);
    TOWN_MOVEAREA1_MAXY = percentOf(height, 35);
    TOWN_MOVEAREA2_MAXY = percentOf(height, 20);
    TOWN_CLEAN_CHARACTER_Y = percentOf(height, 22);
    // At a width of 1920 this is -1920, so the town, 3840 wide, scrolls between -1920 and 0.
    HOUSES_MOVE_MINX = width - TOWN_WIDTH;

    POTHOUSE_MOVE_MAXX = width;
    POTHOUSE_MOVE_MINY = percentOf(height, 2);
    POTHOUSE_MOVE_MAXY = percentOf(height, 30);

    EventNoticeShowStartX = width - 279;
    EventNoticeShowStartY = height * 9 / 10;
    // resetBattleBounds sets this too, but a resize alone does not call it; without this line the
    // right bound for movement would keep the old width.
    BATTLE_MOVE_MAXX = percentOf(width, 101);
}

void loadScreenConstants(Size visibleSize) {
    resizeScreenConstants(visibleSize);
    resetBattleBounds();
    HANGUP_MOVE_MINX = 0;
    HANGUP_MOVE_MAXX = visibleSize.width;
    UI = {.BagItemBgRect = 170 * VisibleScale,
          .BagItemBgSpace = 50 * VisibleScale,
          .HeroHouseItemBgRect = 110 * VisibleScale,
          .HeroHouseItemBgSpace = 10 * VisibleScale,
          .NodeHeroStoryCellWidth = 360 * VisibleScale,
          .NodeHeroStoryCellHeight = 510 * VisibleScale,
          .NodeHeroStoryCellSpace = 10 * VisibleScale,
          .AlchimieItemRect = 176 * VisibleScale};
}

Colour NAMECOLORS(std::string_view quality) {
    constexpr std::array<std::string_view, 4> kQualities{"N", "R", "SR", "SSR"};
    // Matches the whole text, case included, and the position found picks the colour: SR is at 2,
    // which gives {255, 72, 0}. Both arrays must keep the same order.
    const auto found = std::ranges::find(kQualities, quality);
    return found == kQualities.end() ? LabelDefaultColor : COLORS[found - kQualities.begin()];
}

}  // namespace tess
