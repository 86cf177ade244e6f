// Touching a stage's marker, and what stands or lies on its field.
#include "data/constants/screen.h"
#include "drive/panning.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/loot.h"
#include "screens/map/markers.h"
#include "screens/map/world_map_scene.h"

namespace tess::drive {
namespace {

// Clear of the screen's edges, and of the item slots.
constexpr double kEdge = 200;

// The member pointer chooses which id is compared, so heroes and soldiers share one search. The
// first match in the order of the teams wins.
std::optional<Vec2> placeOfFigure(const BattleLayer& battle, int (_character::*idOf)() const, int id) {
    for (const Figures* team : {&battle.team1, &battle.team2, &battle.team4}) {
        for (const auto& figure : *team) {
            // Figures whose death has run its course are passed over, even if their id fits. The
            // 70 lifts the point off the spot the figure stands on.
            if (((*figure).*idOf)() == id && !figure->isDeathEnd()) return figure->getPosition() + Vec2{0, 70};
        }
    }
    return std::nullopt;
}

// Gives a place in the field's own coordinates, which awaitInSight turns into a point on the
// screen.
std::optional<Vec2> placeOf(const BattleLayer& battle, const Words& words) {
    const std::string& kind = words.text(0);
    if (kind == "hero") return placeOfFigure(battle, &_character::getHeroId, words.integer(1));
    if (kind == "soldier") return placeOfFigure(battle, &_character::getSoldierId, words.integer(1));
    // This kind gives a place whenever there is a battle, since it reads the drop point without
    // asking whether anything lies there.
    if (kind == "mineral") return Vec2{battle.loot->mineDropX, battle.loot->mineDropY};
    // Any other word is taken to mean an item. Items without a node have nothing to show and are
    // skipped.
    for (const GroundItem& item : battle.loot->groundItems) {
        if (item.rid == words.integer(1) && item.itemNode) return item.itemNode->position();
    }
    return std::nullopt;
}

// Looks the target up again at each try, since figures move and the battle may start or end during
// the wait. The point returned is the one from the try that succeeded.
Vec2 awaitInSight(Playthrough& play, const Words& words) {
    Vec2 point;
    const auto inSight = [&] {
        // Locking keeps the battle alive for the length of this one try. With no map or no battle
        // the try fails, and the wait goes on.
        const auto battle = worldMap() ? worldMap()->battleLayer.lock() : nullptr;
        const auto place = battle ? placeOf(*battle, words) : std::nullopt;
        if (place) point = battle->field->Map_Characters.toWorld(*place);
        // Only x is tested. On a screen 1000 wide it must lie above 0 and below 800.
        return place && point.x > 0 && point.x < VisibleSize.width - kEdge;
    };
    if (!play.waitFor(BATTLE_TIME, inSight)) throw Failure(words.rest(0) + " never came into sight");
    return point;
}

void sight(Playthrough& play, const Words& words) {
    awaitInSight(play, words);
}

void touch(Playthrough& play, const Words& words) {
    // Tapped at once, with no wait in between, because a walking figure would leave the point
    // behind.
    play.tap(awaitInSight(play, words));
}

// "nest" is whichever nest was found first.
void gate(Playthrough& play, const Words& words) {
    const auto& gates = User->getGates();
    const auto isNest = [](const Ref<_gate>& gate) {
        // The row lookup yields a row even for an unknown id, so the type can be read without a
        // null test.
        return findRowOrBlank<GateRow>(gate->getGateId())->gateType == _GATETYPE_NEST;
    };
    const auto found = words.text(0) == "nest" ? std::ranges::find_if(gates, isNest)
                                               : std::ranges::find(gates, words.integer(0), &_gate::getGateId);
    if (found == gates.end()) throw Failure("the player has no such stage");
    // Two ids are in play: the step names a row of Gates, while the markers are kept by the
    // player's own id for that stage.
    const int playerGateId = (*found)->getPlayerGateId();
    panMapTo(play, (*found)->position());
    // Looked up after the panning, so it is the marker as it stands once the map has moved.
    const Node* icon = worldMap()->markers->gateIcon(playerGateId);
    if (!icon) throw Failure("the stage has no marker");
    std::optional<Vec2> point;
    // The assignment inside the condition keeps the point that reach found, so the tap goes to the
    // very place that was seen to be free.
    if (!play.waitFor(kPatience, [&] { return (point = reach(icon->at("Panel_Gate"))).has_value(); }))
        throw Failure("the stage's marker is covered");
    play.tap(*point);
}

const Steps steps({
    {"gate", "GATE | nest: on the map, drags the marker of a Gates row into view and taps it", gate},
    {"sight", "hero ID | soldier ID | item ID | mineral: waits until it shows on the battlefield", sight},
    {"touch", "hero ID | soldier ID | item ID | mineral: the same, and taps it", touch},
});

}  // namespace
}  // namespace tess::drive
