#pragma once

#include "base/geometry.h"

// Figures standing about, in the street or in the tavern: who is under a finger, and who is in whose way.
namespace tess {

class _character;

// Whether a point of its layer lies on a figure of that height.
bool covers(const _character& figure, double height, Vec2 point);
// How far beside the hero its talk panel has to stand to be wholly on screen, on a layer scrolled by `moveX`.
double getCharacterTalkMoveX(const _character& hero, double moveX);

bool crowds(const _character& other, const _character& figure);
bool canShuffleAside(const _character& figure);
void shuffleAwayFrom(_character& figure, const _character& other);
// Puts it a little farther from a point, give or take `scatter` degrees.
void nudge(_character& figure, Vec2 awayFrom, double distance, int scatter);

}  // namespace tess
