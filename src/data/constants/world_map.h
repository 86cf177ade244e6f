#pragma once

#include "data/constants/family.h"

namespace tess {

// Lengths are in map pixels.
TESS_CONSTANTS(double, MapMaxX = 6144, MapMaxY = 4096);
// Where anything may move, and where an expedition may be sent.
TESS_CONSTANTS(double, MAP_MOVE_MINX = 10, MAP_MOVE_MAXX = 6134, MAP_MOVE_MINY = 10, MAP_MOVE_MAXY = 4046);
TESS_CONSTANTS(double, MAP_GO_MINX = 100, MAP_GO_MAXX = 6044, MAP_GO_MINY = 100, MAP_GO_MAXY = 3996);
// How far a finger may move in a tap, and how near to a point the tap must be.
TESS_CONSTANTS(double, NEAR_CLICK_DISTANSE = 50);

// The radius of fog cleared round each thing.
TESS_CONSTANTS(double, InfoEyeShot = 70, MapIconEyeShot = 30, GateEyeShot = 110, PointEyeshot = 80);
TESS_CONSTANTS(double,
    CloadRectX = 145, CloadRectY = 38,       // the steps between clouds
    CLOUND_WIDTH = 130, CLOUND_HEIGHT = 50,  // what one cloud covers
    CLOUND_DEEP = 250);  // the margin of clouds round the seen area
TESS_FAMILY(CloudMove, CLOUND_TYPE_NONE_MOVE = 1, CLOUND_TYPE_LEFT_MOVE, CLOUND_TYPE_RIGHT_MOVE);
// The direction in which the fog's border is extended.
TESS_FAMILY(FogSide, SHOW_BLOCK_RIGHT = 1, SHOW_BLOCK_UP, SHOW_BLOCK_DOWN, SHOW_BLOCK_LEFT);

struct CloudFrames {
    FixedText cloud1 = "cloud1.png", cloud2 = "cloud2.png", cloud3 = "cloud3.png", cloud4 = "cloud4.png";
};
inline constexpr CloudFrames IMGS;

// A node's tag is its base plus its id. Those that share a base live under different parents.
TESS_CONSTANTS(int,
    MapHeroIconIndex = 10000, MapGateIndex = 10000, MapAttackTaskNodeIndex = 20000, MapEnemyIndex = 20000,
    MapRewordIndex = 30000);

// Event notice n sits n heights below this point of the screen.
extern double EventNoticeShowStartX, EventNoticeShowStartY;
TESS_CONSTANTS(double, EventNoticeHeight = 120);

}  // namespace tess
