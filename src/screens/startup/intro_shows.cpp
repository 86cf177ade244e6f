#include "screens/startup/intro_shows.h"

#include "data/constants/screen.h"
#include "engine/draw/sprite.h"

namespace tess {
namespace {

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
    // SEAM(figures): soldiers 25, 29 and 37 come into view and fade away
}

void IntroShows::showWanderers() {
    using namespace act;
    addPortrait(11, {-1, 0.5}, 255).run({delay(5), moveTo(5, onScreen({2, 0.5}))});
    addPortrait(23, {0.2, 0.5}, 0).run({delay(8), fadeIn(2), delay(3), scaleTo(2, 1.4), fadeOut(2)});
    addPortrait(5, {0.7, 0.5}, 0).run({fadeIn(2), delay(3), fadeOut(2)});
}

void IntroShows::showLightAndShadow() {
    using namespace act;
    addPortrait(16, {0.7, 0.45}, 0).run({delay(3), fadeIn(6), delay(5), fadeOut(4)});
    addPortrait(36, {0.3, 0.5}, 0).run({delay(3), fadeIn(4), delay(5), fadeOut(4)});
}

Node& IntroShows::addPortrait(int picture, Vec2 place, int opacity) {
    Node& portrait = screen_.add<Sprite>(fmt::format("HeroImg/{}.png", picture));
    portrait.setPosition(onScreen(place));
    portrait.setOpacity(opacity);
    return portrait;
}

}  // namespace tess
