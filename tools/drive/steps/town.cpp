// Finding one's way about the town.
#include "data/constants/screen.h"
#include "drive/panning.h"
#include "drive/phrasebook.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/buildings/hero_house_layer.h"
#include "screens/buildings/pot_house_layer.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/hangup_layer.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"
#include "server/player/player.h"

namespace tess::drive {
namespace {

// Tests at each call and not once per step, so a step that is still waiting when the town closes
// fails with a clear message.
TownLayer& town() {
    if (!worldMap() || !worldMap()->isInTown()) throw Failure("the town is not open");
    return *worldMap()->town;
}

// The id is that of the Heros row and not the player's own id for the hero. The reference lasts
// only as long as User keeps the hero.
_character& heroOf(int heroId) {
    const auto hero = User ? User->getHeroByHeroId(heroId) : nullptr;
    if (!hero) throw Failure("the player has no such hero");
    return *hero;
}

// Drags a rectangle of the town into view, and gives a point of the screen where it is free and `leadsThere`.
Vec2 findInTown(Playthrough& play, const std::function<Rect()>& area, const std::function<bool(Vec2)>& leadsThere) {
    // Twelve steps each way make a grid of 144 points, tried row by row.
    constexpr int kSteps = 12;
    Vec2 onScreen;
    // Asks for the area anew at each try, since it may belong to somebody walking. If no point
    // will do, it pans after the area before the next try.
    const auto findPoint = [&] {
        const Rect box = area();
        for (int i = 0; i < kSteps * kSteps; ++i) {
            // Takes the middle of each cell. For i = 13 both column and row are 1, so in a box at
            // x 100 and 240 wide the point lies at 100 + 240 * 1.5 / 12 = 130.
            const Vec2 point{box.x + box.width * (i % kSteps + 0.5) / kSteps,
                             box.y + box.height * (i / kSteps + 0.5) / kSteps};
            // The area is in the town's coordinates, and adding the scroll gives the screen's.
            // leadsThere is given the town's point, the tap the screen's.
            onScreen = point + Vec2{town().moveX(), 0};
            const bool seen = onScreen.x > 0 && onScreen.x < VisibleSize.width;
            // The topmost widget must be the town itself, otherwise a panel lying over the street
            // would take the tap.
            if (seen && widgetAt(onScreen) == &town().townNode && leadsThere(point)) return true;
        }
        // Somebody who walks off may be followed.
        panTownTo(play, area().centre().x);
        return false;
    };
    panTownTo(play, area().centre().x);
    if (!play.waitFor(kPatience, findPoint)) throw Failure("something is in the way");
    // Still holds the point at which findPoint stopped, because that returns at once on success.
    return onScreen;
}

void tapInTown(Playthrough& play, const std::function<Rect()>& area, const std::function<bool(Vec2)>& leadsThere) {
    play.tap(findInTown(play, area, leadsThere));
}

// motion.x is the middle of the figure, so half the width is taken off: x 100 and width 40 give a
// box from 80 to 120.
Rect bodyOf(const _character& figure) {
    return {figure.motion.x - figure.getWidth() / 2, figure.motion.y, figure.getWidth(), figure.getHeight()};
}

// A point of the screen where a tap would open the building.
Vec2 findBuilding(Playthrough& play, const std::string& name) {
    const Node* light = town().root.find(name + "_light");
    if (!light) throw Failure("the town has no such building");
    // Bounds of a light that hangs directly on the road do not contain the scroll, the others do.
    // Taking it off gives the town's coordinates, which findInTown expects: 150 on the screen at a
    // scroll of -300 becomes 450.
    const Vec2 scrolled{light->parent() == &town().scenery->road() ? 0 : town().moveX(), 0};
    Rect box = light->bounds();
    box.x -= scrolled.x;
    // The box is captured by value, as a building stays put. It has to be worked out before this
    // call, which pans the town and so changes the scroll.
    return findInTown(
        play, [box] { return box; },
        [light](Vec2 point) {
            // A hero or resident in front of the building would take the tap, so such points are
            // refused.
            return town().scenery->buildingAt(point) == light && !town().getTouchCharacter(point) &&
                   !town().getTouchNpc(point);
        });
}

void tapBuilding(Playthrough& play, const Words& words) {
    play.tap(findBuilding(play, words.text(0)));
}

// Sideways, the other way when the screen ends first.
void dragFromBuilding(Playthrough& play, const Words& words) {
    const Vec2 from = findBuilding(play, words.text(0));
    double across = words.number(1);
    // From x 900 on a screen 1000 wide, a drag of 300 would end at 1200, so it goes to 600
    // instead.
    if (from.x + across < 0 || from.x + across > VisibleSize.width) across = -across;
    play.drag(from, from + Vec2{across, 0}, words.numberOr(2, 0.4));
}

// Whatever a tap in town opens covers the street, or is one of the town's own screens.
void townClear(Playthrough&, const Words&) {
    TownLayer& shown = town();
    // Tests a single point, the middle of the screen. Panels that leave it free are caught by the
    // checks below.
    if (widgetAt(VisibleSize.centre()) != &shown.townNode) throw Failure("something covers the street");
    const Node* screens[] = {&worldMap()->settingPanel(), &worldMap()->popPanel()};
    for (const Node* panel : screens) {
        // The two panels themselves may be visible, it is a visible child that counts as an open
        // screen. The message gives its path.
        for (const auto& child : panel->children())
            if (child->visible()) throw Failure(child->path() + " is open");
    }
    if (shown.potHouseLayer->isVisible() || shown.heroHouseLayer->root.visible() || shown.hangUpLayer->isVisible())
        throw Failure("a building of the town is open");
}

void tapNpc(Playthrough& play, const Words& words) {
    const auto npc = town().getNpc(_TEAM_TYPE_RESIDENT_NPC, words.integer(0));
    if (!npc) throw Failure("no such resident is in town");
    // The box is worked out anew at each try, so the search follows a resident who walks. A hero
    // standing in front rules a point out.
    tapInTown(
        play, [&] { return bodyOf(*npc); },
        [&](Vec2 point) { return town().getTouchNpc(point) == npc && !town().getTouchCharacter(point); });
}

void tapHero(Playthrough& play, const Words& words) {
    const _character& hero = heroOf(words.integer(0));
    // canBeOperated is part of the condition, so a hero who cannot be used yet is waited for
    // within kPatience. Comparing addresses makes sure the tap meets this hero and not another in
    // the same spot.
    tapInTown(
        play, [&] { return bodyOf(hero); },
        [&](Vec2 point) { return hero.canBeOperated() && town().getTouchCharacter(point).get() == &hero; });
}

void awaitHeroState(Playthrough& play, const Words& words) {
    // One label may be shown in more than one wording, and any of them will do.
    const std::vector<std::string> names = shownFor(words.text(1));
    const auto reached = [&] {
        // Looks the hero up at each try and does not hold on to a reference during a wait that may
        // last a minute or more.
        return std::ranges::count(names, heroOf(words.integer(0)).getTaskStateStr().first) > 0;
    };
    if (!play.waitFor(words.numberOr(2, 60), reached)) {
        throw Failure("the hero is " + heroOf(words.integer(0)).getTaskStateStr().first);
    }
}

// The client's hero is found by the Heros row, the server's by the player's own id for that hero.
// Both get the same number, so the two sides still agree afterwards.
void setEnergy(Playthrough& play, const Words& words) {
    _character& hero = heroOf(words.integer(0));
    hero.progress.energy = words.number(1);
    play.onServer([&](server::Call& call) { call.player().hero(hero.getPlayerHeroId()).energy = words.number(1); });
}

const Steps steps({
    {"building", "NAME: drags the street to and taps herohouse, pothouse, room, townhouse, fountain, notice or mailbox",
     tapBuilding},
    {"dragbuilding", "NAME DX [SECONDS]: drags the street that far sideways from where a tap would open the building",
     dragFromBuilding},
    {"townclear", ": the street shows, with no screen or popup open over it", townClear},
    {"npc", "INDEX: drags the street to and taps 39 shopkeeper, 49 waitress, 42 hunter, 40 boy, or a dummy, 38 or 58",
     tapNpc},
    {"hero", "HERO: drags the street to and taps the hero of that Heros row", tapHero},
    {"herostate", "HERO LABEL [SECONDS]: waits until the hero's task state reads so", awaitHeroState},
    {"sendout", "HERO: the hero sets off to play",
     [](Playthrough&, const Words& words) { heroOf(words.integer(0)).goToPlay(); }},
    {"setenergy", "HERO ENERGY: on both sides", setEnergy},
});

}  // namespace
}  // namespace tess::drive
