#pragma once

#include "model/figure/host_layer.h"
#include "rules/attributes.h"
#include "rules/records/drop_record.h"

namespace tess {

class Reply;
class _gate;
class _user;

// What the server was told of a battle's end.
struct BattleReport {
    Ref<_user> user;
    Ref<_gate> gate;
    int playerTaskId = 0;
    bool won = false;
    // The heroes who fought, a lent one too, fallen or not.
    Figures party;
};

// An experience bar's way, in percent of a level.
struct ExpGain {
    double from = 0, to = 0;
    int levels = 0;
};

// What came of it.
struct BattleOutcome {
    // False when the server refused the report, and the stage still stands.
    bool accepted = false;
    bool won = false;
    Drop drops;
    // For each of the party, who all gain; empty, and none, when the reply told no details.
    std::vector<std::pair<Ref<_character>, ExpGain>> heroes;
    std::optional<ExpGain> player;
};

// Brings the player up to date with the reply: task, stage, events, experience and drops. It needs no screen, and it is
// the only place where a battle's drops are credited.
BattleOutcome applyBattleEnd(const BattleReport& report, const Reply& reply);

// Tells what a hero's new levels have added. A random hero's growth is the server's to say, so it is asked, and the
// hero takes the answer; without one `onKnown` is never called.
void learnLevelGains(const Ref<_character>& hero, int levels, std::function<void(Primaries)> onKnown);

}  // namespace tess
