/*
 * Works out who stands in whose way and moves one of them a little. A caller finds a pair with
 * crowds, asks canShuffleAside whether the figure is free to move, and then calls shuffleAwayFrom,
 * which leaves the shift to nudge. Nothing is kept between calls.
 */
#include "model/town/crowds.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "data/constants/screen.h"
#include "engine/scene/node.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "rules/distances.h"
#include "rules/walking_areas.h"

namespace tess {

bool covers(const _character& figure, double height, Vec2 point) {
    const Vec2 fromFeet = point - figure.getPosition();
    return std::abs(fromFeet.x) <= figure.getWidth() / 2 && 0 <= fromFeet.y && fromFeet.y <= height;
}

// With a panel 800 wide at scale 0.5, half is 200. On a screen 1000 wide a hero at 100 is clamped
// to 200, and the 100 missing become 200 in the panel's own units.
double getCharacterTalkMoveX(const _character& hero, double moveX) {
    constexpr double kUsualPanelWidth = 800;
    const Node* panel = hero.getHeroTalkPanel();
    // The panel stands on the figure, so it is drawn at the figure's scale and shifted in its units.
    const double scale = hero.root ? hero.root->scaleX() : 1;
    const double half = (panel ? panel->width() : kUsualPanelWidth) * scale / 2;
    const double onScreen = hero.getPositionX() + moveX;
    return (std::clamp(onScreen, half, VisibleSize.width - half) - onScreen) / scale;
}

// Figures 100 and 100 wide are compared against a distance of 60, so they may overlap a little
// before they count as crowding.
bool crowds(const _character& other, const _character& figure) {
    return other.isAlive() &&
           inDistance(figure.getPosition(), other.getPosition(), 0.3 * (figure.getWidth() + other.getWidth()));
}

bool canShuffleAside(const _character& figure) {
    return figure.canBeSeen() && figure.canRun() && !figure.isMoving();
}

void shuffleAwayFrom(_character& figure, const _character& other) {
    nudge(figure, other.getPosition(), 0.5 * figure.getCurSpeed(), 30);
}

void nudge(_character& figure, Vec2 awayFrom, double distance, int scatter) {
    const double angle = getAngle(awayFrom, figure.getPosition()) + dice().between(-scatter, scatter - 1);
    figure.setPosition(fixPositionTown(getAngleAndDistancePoint(figure.getPosition(), angle, distance)));
    figure.resetZorder();
}

}  // namespace tess
