// Picking the tavern's guests.
#include "drive/screen.h"
#include "drive/steps.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "screens/buildings/pot_house_layer.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"

namespace tess::drive {
namespace {

// Looks among the player's heroes for one still waiting to be hired, then taps the middle of that
// figure.
void tapGuest(Playthrough& play, const Words& words) {
    constexpr double kWalkSeconds = 30;
    if (!worldMap() || !worldMap()->town->potHouseLayer->isVisible()) throw Failure("the tavern is not open");
    const PotHouseLayer& tavern = *worldMap()->town->potHouseLayer;
    const bool anyNew = words.text(0) == "new";
    // A slot is recognised by position: SLOT 3 means the hero whose place equals that of the node
    // Panel_Hero3.
    const auto inSlot = [&](const _character& hero) {
        return tavern.getPos(hero.getPlayerHeroId()) == tavern.root.at("Panel_Hero" + words.text(0)).position();
    };
    // A hero without a place in the tavern does not count, nor does one that isDuplicate reports.
    const auto isNew = [&](const _character& hero) {
        return tavern.getPos(hero.getPlayerHeroId()) && !tavern.isDuplicate(hero);
    };
    Ref<_character> guest;
    // Runs again at each try, as a guest may still be on the way in. The one found stays in
    // `guest` for the tap.
    const auto hasArrived = [&] {
        guest = firstThat(User->heros, [&](const _character& hero) {
            return hero.isWaitingToHire() && (anyNew ? isNew(hero) : inSlot(hero));
        });
        return guest != nullptr;
    };
    if (!play.waitFor(kWalkSeconds, hasArrived)) throw Failure("nobody waits there");
    // The position is at the figure's feet, so half the height is added to hit the body.
    play.tap(guest->getPosition() + Vec2{0, guest->getHeight() / 2});
}

const Steps steps({{"guest",
                    "SLOT | new: taps the hero who waits in that slot of the tavern, 1 to 6, or the first who is not "
                    "with the player yet",
                    tapGuest}});

}  // namespace
}  // namespace tess::drive
