/*
 * Ends a battle, from the verdict to the return to town. battleEndDeal clears the field and stages
 * the party, and after a wait showResult announces the local verdict and sends the report. The
 * reply may replace that verdict and brings the drops, which the win panel's button presents
 * before leaving. Two flags guard the path: reported_ lets one report out, and closed_ lets the
 * battle be left once and keeps a late reply away from the panel.
 */
#include "screens/battle/battle_ending.h"

#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/reward_chest.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/loot.h"
#include "screens/story/battle_stories.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kStagingSeconds = 3;
constexpr double kCheeringY = 300;
// In field pixels, hence the start of the road and not the edge of the screen; after some
// scrolling it lies far off to the left.
constexpr Vec2 kWayOut{0, 200};

Figures standing(const Figures& team) {
    // A separate list, so callers may give orders while looping even if the team itself changes.
    Figures found = team;
    std::erase_if(found, [](const auto& figure) { return !figure->isStanding(); });
    return found;
}

// The player's own, or one lent to the player.
bool isOfTheParty(const Ref<_character>& figure) {
    return figure->isPlayerHero() && figure->userHasHero();
}

// The haste state comes with the order, and PRIORITY_MAX sets the run above whatever else the
// figure has in mind.
void hurryTo(_character& figure, Vec2 point, RunType runType) {
    figure.addState(_SYS_SPEEDUP_STATE, figure);
    figure.commandToMoveTo(point, {true, PRIORITY_MAX, runType, true});
}

void takeOutOfPlay(_character& figure) {
    figure.stopTimer();
    figure.setOut();
}

}  // namespace

void calmDown(_character& figure) {
    figure.clearActAndMind();
    figure.removeAllStates();
    figure.clearSummons();
}

BattleEnding::BattleEnding(BattleLayer& battle) : battle_(battle), panel_(battle.hud->Panel_Result) {
    wireButtons();
}

void BattleEnding::wireButtons() {
    Node& result = battle_.hud->Panel_Result;
    onClick(result, "Panel_BgWin/Button_Ok", [this] {
        panel_.hide();
        // The chest takes the stage, and the party's cheers go quiet behind it.
        for (const auto& figure : battle_.team1) figure->unShowSayLable();
        presentRewards(battle_.drops, guard([this] { battle_.exitBattle(); }));
    });
    onClick(result, "Panel_Lose/Button_Ok", [this] { battle_.exitBattle(); });
    for (const auto& [button, visit] :
         {std::pair("Button_1", EVENT_SHOW_HEROHOUSE), std::pair("Button_2", EVENT_SHOW_ALCHIMIE)}) {
        onClick(result.at("Panel_Lose"), button, [this, key = visit] {
            // Leaving sends EVENT_EXIT_BATTLE on its way, so the event that opens the house comes
            // after it.
            battle_.exitBattle();
            SendEventDispatcher(key);
        });
    }
    onClick(result, "Panel_Lose/Button_3", [] {
        if (!device().openAddress(GameWeb)) ShowSystemInfo(L("Txt_NoWebsite"));
    });
    result.at<Widget>("Button_Log").onTap([this] {
        PlayEffect("openui");
        panel_.showLog();
    });
}

// --- The staging ---

void BattleEnding::battleEndDeal() {
    battle_.unShowAllUI();
    // Leaving BATTLE_END_DEAL at once is what keeps the next tick from staging the end again.
    battle_.battle_state = BATTLE_END_REWARD;
    // The player has left already.
    if (reported_) return;
    clearTheField();
    stageParty();
    // Comes before the wait is set, so that it cannot cancel it.
    battle_.stopAllActions();
    battle_.after(kStagingSeconds, [this] { showResult(); });
}

void BattleEnding::clearTheField() {
    battle_.cleanAllEffects();
    // Foes still standing, as after a defeat, are hidden; the figures of the two other teams walk
    // away.
    for (const auto& foe : standing(battle_.team2)) foe->showHide(true);
    for (const Figures* team : {&battle_.team3, &battle_.team4}) {
        for (const auto& bystander : standing(*team)) hurryTo(*bystander, kWayOut, ACT_RUNTYPE_CROSS);
    }
}

// The player's heroes line up across the screen, and whoever else has helped walks off.
void BattleEnding::stageParty() {
    Figures party = standing(battle_.team1);
    // Reversed, so the last of the team takes the leftmost place.
    std::ranges::reverse(party);
    // Only the player's heroes are counted. Three of them on a screen 1200 wide give a gap of 300
    // and places at 300, 600 and 900, with the same margin at both ends.
    const double gap = VisibleSize.width / static_cast<double>(std::ranges::count_if(party, isOfTheParty) + 1);
    double x = battle_.getMoveX() - battle_.getBgMoveX();
    for (const auto& figure : party) {
        calmDown(*figure);
        // Losers stay where they are: no order to move follows.
        if (!battle_.isWin) {
            figure->showLose();
            figure->showSay("battle_failed");
            continue;
        }
        if (figure->isCommonUit()) {
            figure->resetNormalState();
            figure->setBattleMode(BATTLE_MODE_SYSTEM);
        }
        if (isOfTheParty(figure)) {
            // x advances only here, so a helper in between leaves no hole in the line.
            hurryTo(*figure, {x += gap, kCheeringY}, ACT_RUNTYPE_NORMAL);
            figure->showSay("battle_win");
        } else {
            hurryTo(*figure, kWayOut, ACT_RUNTYPE_CROSS);
        }
        if (figure->isCommonUit()) figure->addWinMind(PRIORITY_MIDDLE);
    }
}

void BattleEnding::showResult() {
    for (const auto& figure : standing(battle_.team1)) {
        // Ends runs and cheers that have not finished, so that everybody stands still behind the
        // panel.
        figure->clearActAndMind();
        figure->setNoneTask();
        figure->showWait();
    }
    battle_.battle_state = BATTLE_END;
    StopMusic();
    // The local verdict shows without waiting for the server; showEndBattle announces again when
    // the reply is accepted.
    panel_.announce(battle_.isWin);
    battle_.sendEndBattle();
}

// --- The report ---

void BattleLayer::sendEndBattle(bool exitAfter) {
    stopClock();
    sendEndRequest(isWin, loot->specialBox != nullptr, exitAfter);
}

void BattleLayer::sendEndRequest(bool won, bool gotBox, bool exitAfter) {
    ending->report({"Player", "gateEndBattle", {{"result", won ? 1 : 0}, {"getGoblinBox", gotBox ? 1 : 0}}}, exitAfter);
}

void BattleEnding::report(Request request, bool exitAfter) {
    // Set before anything is sent, so a second call, whatever its arguments, returns here.
    if (std::exchange(reported_, true)) return;
    const auto task = User->getPlayerTaskByPlayerGateId(battle_.playerGateId);
    const auto gate = User->getGateById(battle_.playerGateId);
    // Without the task or its gate nothing is sent, and the battle closes only if the caller asked
    // to leave.
    if (!task || !gate) {
        if (exitAfter) battle_.exitBattle();
        return;
    }
    BattleReport told{User, gate, task->getPlayerTaskId(), battle_.isWin, battle_.team1};
    // Helpers fought in team1 as well, but only the player's heroes belong in the report.
    std::erase_if(told.party, std::not_fn(isOfTheParty));
    BattleLogContent += "\n" + L("Txt_BattleLogEnd", told.playerTaskId);
    SendServerMsg(
        request.set("playerTaskId", told.playerTaskId),
        [told, exitAfter, ending = weak(this)](const Reply& reply) {
            const BattleOutcome outcome = applyBattleEnd(told, reply);
            if (const auto open = ending.lock(); open && !open->closed_) open->showEndBattle(outcome, exitAfter);
        },
        Blocking());
}

void BattleEnding::showEndBattle(const BattleOutcome& outcome, bool exitAfter) {
    // From here the server's verdict counts, also for the gate id that gotoTown sends.
    battle_.isWin = outcome.won;
    battle_.drops = outcome.drops;
    if (outcome.accepted && !exitAfter) panel_.announce(outcome.won);
    panel_.showGains(outcome, User->getTitle());
    // A refused report leaves no result to look at, so the battle closes as it does for exitAfter.
    if (!outcome.accepted || exitAfter) battle_.exitBattle();
}

// --- The way out ---

bool BattleEnding::close() {
    panel_.hide();
    // The exchange returns the old flag, so only the first call yields true.
    return !std::exchange(closed_, true);
}

void BattleLayer::exitBattle() {
    // Several buttons and the reply can all lead here; whoever comes second stops at this line.
    if (!ending->close()) return;
    // Keeps the layer alive to the end of the method, since removeFromParent may drop the last
    // other reference.
    const auto self = pin(*this);
    hud->hideWarning();
    hud->Node_pause.setVisible(false);
    battle_state = BATTLE_END;
    stopTimers();
    stories->exit();
    restorePace();
    removeAll();
    gotoTown();
    if (Panel_System) Panel_System->at("Panel_FlyItems").removeAllChildren();
    removeFromParent();
}

void BattleLayer::removeAll() {
    cleanAllEffects();
    playerGate = nullptr;
    for (Figures* team : {&team1, &team2, &team3, &team4}) {
        // The team is emptied before its figures are dealt with, so nothing called from here finds
        // them in it.
        for (const auto& figure : std::exchange(*team, {})) {
            // The player's own heroes live on after the battle and are only calmed and released;
            // the others are stopped and put out for good.
            if (figure->identity.ownHero) {
                calmDown(*figure);
                figure->setOutBattle();
            } else {
                takeOutOfPlay(*figure);
            }
        }
    }
    // A hero of the stage's story may have come along without ever being brought onto the field.
    for (const auto& hero : User->getHerosByState(_HERO_TASK_WAITING_BATTLE)) hero->setOutBattle();
    field->clear();
}

void BattleLayer::gotoTown() {
    PlayMusic("bgm");
    // A lost battle sends 0 in place of the gate's id.
    SendEventDispatcher(EVENT_EXIT_BATTLE, isWin ? playerGateId : 0);
}

}  // namespace tess
