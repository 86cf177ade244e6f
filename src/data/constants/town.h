#pragma once

#include "base/geometry.h"
#include "data/constants/family.h"

namespace tess {

TESS_CONSTANTS(double, TOWN_WIDTH = 3840);

TESS_CONSTANTS(Vec2,
    TownLayer_BillBoardPoint = {1760, 10},
    TownLayer_RestPoint = {850, 530},
    TownLayer_EatPoint = {2315, 620},
    TownLayer_PlayPoint = {1860, 680},
    TownLayer_TrainPoint = {3680, 270},
    TownLayer_CleanPoint = {4000, 250});  // dismissed figures walk off to here

// The values that are not constant follow the visible size; see data/constants/screen.h.

// Where figures enter.
TESS_CONSTANTS(double, TOWN_LEFT_CHARACTER_X = -200, TOWN_RIGHT_CHARACTER_X = 4050);
// The walking area, and the band in its middle that reaches higher.
TESS_CONSTANTS(double, TOWN_MOVE_MINX = 300, TOWN_MOVE_MAXX = 3750);
extern double TOWN_MOVE_MINY, TOWN_MOVE_MAXY;
TESS_CONSTANTS(double, TOWN_MOVEAREA_ADD_MINX = 1100, TOWN_MOVEAREA_ADD_MAXX = 2700);
extern double TOWN_MOVEAREA_ADD_MAXY;
// For figures that leave or are not the player's.
TESS_CONSTANTS(double, TOWN_OUT_MINX = -1000, TOWN_OUT_MAXX = 6000);
// The two areas in which residents stroll.
TESS_CONSTANTS(double, TOWN_MOVEAREA1_MINX = 800, TOWN_MOVEAREA1_MAXX = 1300);
TESS_CONSTANTS(double, TOWN_MOVEAREA2_MINX = 1700, TOWN_MOVEAREA2_MAXX = 2200);
extern double TOWN_MOVEAREA1_MINY, TOWN_MOVEAREA1_MAXY, TOWN_MOVEAREA2_MINY, TOWN_MOVEAREA2_MAXY;
// Where dismissed figures are removed.
TESS_CONSTANTS(double, TOWN_CLEAN_CHARACTER_X = 2880);
extern double TOWN_CLEAN_CHARACTER_Y;
// How far the town scrolls.
extern double HOUSES_MOVE_MINX;
TESS_CONSTANTS(double, HOUSES_MOVE_MAXX = 0);

// The tavern's floor, and its width for figures that leave or are not the player's.
TESS_CONSTANTS(double, POTHOUSE_MOVE_MINX = 120);
extern double POTHOUSE_MOVE_MAXX, POTHOUSE_MOVE_MINY, POTHOUSE_MOVE_MAXY;
TESS_CONSTANTS(double, POTHOUSE_OUT_MINX = -1000, POTHOUSE_OUT_MAXX = 3300);

// The floor of the idle-activity screen, which sets its width when it opens.
extern double HANGUP_MOVE_MINX, HANGUP_MOVE_MAXX;
TESS_CONSTANTS(double, HANGUP_MOVE_MINY = 80, HANGUP_MOVE_MAXY = 160);

}  // namespace tess
