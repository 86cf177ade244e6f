// The day's counts.
#include "drive/steps.h"
#include "model/player/user.h"
#include "rules/rows/gate_rows.h"
#include "server/player/player.h"

namespace tess::drive {
namespace {

// Writes today's battle count for the row's gate type into the server's player record, then passes
// a copy to the client's User, so that both agree without a battle.
void setBattlesFought(Playthrough& play, const Words& words) {
    const auto row = findRow<EventCountRow>(words.integer(0));
    if (!row || !User) throw Failure("there is no such count");
    BattleCount today;
    play.onServer([&](server::Call& call) {
        // By reference, so that the server's own record changes.
        BattleCount& kept = *call.player().battleCount(row->gateType);
        kept.battleNum = words.integer(1);
        today = kept;
    });
    User->updateEventCountBattleNum(row->gateType, today);
}

const Steps steps({{"fought", "ROW COUNT: today's battles of that Eventcount row, on both sides", setBattlesFought}});

}  // namespace
}  // namespace tess::drive
