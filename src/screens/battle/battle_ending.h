#pragma once

#include "net/request.h"
#include "screens/battle/result_panel.h"

namespace tess {

class BattleLayer;

// From a battle's verdict to its result panel: the staging on the field, the one report to the server and its reply.
class BattleEnding : public Owner {
public:
    explicit BattleEnding(BattleLayer& battle);

    // The winners cheer or the losers slump, and three seconds later the result shows and is reported.
    void battleEndDeal();
    // Sends the request with the id of the stage's task added, once a battle. With `exitAfter` the battle closes on the
    // reply, or at once if there is no task to report on.
    void report(Request request, bool exitAfter);
    // Hides the result. False when that had been done before.
    bool close();

private:
    void wireButtons();
    void clearTheField();
    void stageParty();
    void showResult();
    void showEndBattle(const BattleOutcome& outcome, bool exitAfter);

    BattleLayer& battle_;
    ResultPanel panel_;
    bool reported_ = false, closed_ = false;
};

// Takes away its acts and minds, its buffs and its summons.
void calmDown(_character& figure);

}  // namespace tess
