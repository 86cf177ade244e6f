/*
 * Plays timed appearances of monsters and portraits at three lines of the intro. startFor picks a
 * group by line number, and the add helpers place each figure on the screen node, where its
 * actions then run on their own.
 */
#include "screens/startup/intro_shows.h"

#include "data/constants/screen.h"
#include "engine/draw/sprite.h"
#include "model/figure/character.h"

namespace tess {
namespace {

// A place of {0.7, 0.1} lies at 70% of the design width and 10% of its height.
Vec2 onScreen(Vec2 fraction) {
    return {fraction.x * DesignWidth, fraction.y * DesignHeight};
}

}  // namespace

void IntroShows::startFor(int line) {
    if (line == 4) showMonsters();
    if (line == 9) showWanderers();
    if (line == 12) showLightAndShadow();
}

void IntroShows::showMonsters() {
    addMonster(25, {0.7, 0.1}, 0, 0.8, 6).setDirect(false);
    addMonster(29, {0.36, 0.35}, 10, 1.2, 4).setDirect(false);
    addMonster(37, {0.15, 0.1}, 4, 0.8, 5);
}

void IntroShows::showWanderers() {
    using namespace act;
    // Starts a full design width left of the origin and, after 5 seconds, crosses to twice the
    // width in 5 more.
    addPortrait(11, {-1, 0.5}, 255).run({delay(5), moveTo(5, onScreen({2, 0.5}))});
    // Fully visible at 10 seconds, grows from 13 to 15 and is gone at 17.
    addPortrait(23, {0.2, 0.5}, 0).run({delay(8), fadeIn(2), delay(3), scaleTo(2, 1.4), fadeOut(2)});
    addPortrait(5, {0.7, 0.5}, 0).run({fadeIn(2), delay(3), fadeOut(2)});
}

void IntroShows::showLightAndShadow() {
    using namespace act;
    addPortrait(16, {0.7, 0.45}, 0).run({delay(3), fadeIn(6), delay(5), fadeOut(4)});
    addPortrait(36, {0.3, 0.5}, 0).run({delay(3), fadeIn(4), delay(5), fadeOut(4)});
}

_character& IntroShows::addMonster(int soldierId, Vec2 place, double wait, double scale, double seconds) {
    _character& monster = *monsters_.emplace_back(
        createPlayerCharacter({.playerHeroId = 1, .teamType = _TEAM_RIGHT, .soldierId = soldierId}));
    monster.hideName();
    monster.setSizeScaleRage(2.5);
    monster.putInLayer(*this, onScreen(place));
    monster.showHide(true, true);
    // Monster 29, for example, appears after 10 seconds, takes 4 to reach scale 1.2 and begins to
    // hide at 14.
    monster.getRootNode()->run({act::delay(wait), act::call(monster.guard([&monster] { monster.unShowHide(); })),
                                act::scaleTo(seconds, scale),
                                act::call(monster.guard([&monster] { monster.showHide(true); }))});
    return monster;
}

Node& IntroShows::addPortrait(int picture, Vec2 place, int opacity) {
    Node& portrait = screen_.add<Sprite>(fmt::format("HeroImg/{}.png", picture));
    portrait.setPosition(onScreen(place));
    portrait.setOpacity(opacity);
    return portrait;
}

}  // namespace tess
