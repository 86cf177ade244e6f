/*
 * Fights a boss that enters with the hit points given to the layer, and reports the damage done to
 * it when the battle ends.
 */
#include "screens/battle/world_monster_layer.h"

#include "core/sound.h"
#include "model/figure/character.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/battle_hud.h"

namespace tess {

void WorldMonsterLayer::initBoss(_character& figure) {
    figure.setCurHp(baseHp);
    takeAsBoss(figure);
    hud->showWarning([](int) { PlayMusic("boss"); });
}

void WorldMonsterLayer::sendEndRequest(bool, bool, bool exitAfter) {
    // A boss that came with 5000 and has 3200 left gives a hurt of 1800. If none has appeared, it
    // is 0.
    ending->report({"Player", "BossEndBattle", {{"hurt", boss ? baseHp - getBossHp() : 0}}}, exitAfter);
}

}  // namespace tess
