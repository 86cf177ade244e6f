// The two timers of a battle: the clock that steps it, and the tick that runs its state machine.
#include "core/timers.h"
#include "data/numbers.h"
#include "model/combat/brain.h"
#include "model/combat/bullet_resolution.h"
#include "model/combat/cast_banner.h"
#include "model/figure/character.h"
#include "model/figure/labels_in_a_crowd.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/story/battle_stories.h"

namespace tess {
namespace {

// How far behind a patient a healer stands, and behind its battle line a hero may lag.
constexpr double kHealerDistance = 100, kAllowedLag = 300;

// True of a healer whose heal act has a target that cannot be healed now, so the act keeps it
// standing for nothing.
bool waitsOnTheUnhurt(const _character& healer) {
    const auto& act = healer.brain->cur_act;
    return act && act->id == ACT_HEAL && act->target && !act->target->canBeHealed();
}

}  // namespace

void BattleLayer::startTimer() {
    timer_ = STARTTIMER(
        *this, [this](double seconds) { clock(seconds); }, 0);
    timer2_ = STARTTIMER(
        *this, [this] { runTick(); }, 0);
}

// The tick goes on after this, and with it the stories and the spreading of names; sendEndBattle
// needs only the clock stopped.
void BattleLayer::stopClock() {
    STOPTIMER(timer_);
}

void BattleLayer::stopTimers() {
    STOPTIMER(timer_);
    STOPTIMER(timer2_);
}

// --- The clock ---

void BattleLayer::clock(double frameSeconds) {
    // Everything below runs once per step and not once per frame, so speeds depend on CLOCK_TIME.
    if (!advanceTime(frameSeconds)) return;
    if (isActive()) scroll();
    if (isBattling()) {
        controls->countMasterSkillCD();
        countDown();
    }
    stepBoss();
    // Figures still step during BATTLE_END_REWARD because the party has yet to run to the places
    // that stageParty gives it.
    if (isActive() || battle_state == BATTLE_END_REWARD) {
        stepBullets();
        stepFigures();
    }
}

// A long frame gives one step, and what is left over is dropped.
bool BattleLayer::advanceTime(double frameSeconds) {
    time.dt += frameSeconds;
    if (time.dt - time.lastt <= CLOCK_TIME) return false;
    time.lastt = time.dt;
    return true;
}

void BattleLayer::countDown() {
    // Held at zero, since checkLose takes a curLeftTime of zero or less for defeat.
    const int left = std::max(0, toInt(BATTLE_TIME - (time.dt - time.battleStartDt)));
    // The exchange stores the new value and yields the old one, so the display is touched only
    // when the whole number changes.
    if (std::exchange(time.curLeftTime, left) != left) hud->showTimeLeft(left);
}

void BattleLayer::stepBoss() {
    if (!boss || !boss->isAlive()) return hud->hideBossBar();
    hud->showBossHp(boss->getHpRate());
    boss->checkStage(getTimeProcess());
}

double BattleLayer::getBossHp() const {
    return boss ? boss->getCurHp() : 0;
}

void BattleLayer::stepBullets() {
    countBulletLives(team1, time.dt);
    countBulletLives(team2, time.dt);
    bulletActs(*this, team1, team2, time.dt);
}

void BattleLayer::stepFigures() {
    for (const Figures* team : {&team1, &team2, &team3, &team4}) {
        // Loops over a copy, which stays valid if a figure's turn adds to the team or removes from
        // it.
        for (const auto& figure : Figures(*team)) {
            if (!figure->isOut() && !figure->isDeathEnd()) figure->doBattleAI(time.dt);
        }
    }
}

// --- The tick ---

void BattleLayer::runTick() {
    // Returning before the count goes up means that a paused battle resumes at the phase where it
    // stopped.
    if (battle_state == BATTLE_PAUSE) return;
    // k runs from 0 to 99. As 100 is a multiple of 10, the jobs that fight picks by k % 10 keep an
    // even beat across the wrap.
    tick(++time.clockNum % 100);
    spreadNames();
}

void BattleLayer::spreadNames() {
    // All four teams go into one list, so that labels are spread against those of other teams too.
    Figures all;
    for (const Figures* team : {&team1, &team2, &team3, &team4}) all.insert(all.end(), team->begin(), team->end());
    spreadLabels(all, CastBanner::shownLetterings());
}

// The first three checks are separate, so a battle without a start story can pass from interlude
// through preparation to its first fight within one tick. The end is in an else branch: a verdict
// reached in fight is dealt with on the next tick.
void BattleLayer::tick(int k) {
    stories->tick();
    if (battle_state == BATTLE_START_INTERLUDE && !stories->hasStartStory()) {
        battle_state = BATTLE_PREPARE;
        hud->showGateName();
    }
    if (battle_state == BATTLE_PREPARE) {
        initPlayers();
        battle_state = BATTLE_DOING;
    }
    if (battle_state == BATTLE_DOING) {
        fight(k);
    } else if (battle_state == BATTLE_END_DEAL) {
        ending->battleEndDeal();
    }
}

// Spreads the heavier jobs over different ticks, while battleAI runs on each one that brings no
// verdict. Defeat is tested at k = 1, 7, 13 and so on to 97, then at 1 again, four ticks later.
// Those k are odd and the victory test falls on even ones, so both never meet in one tick.
void BattleLayer::fight(int k) {
    if (k % 6 == 1 && (isLose = checkLose())) {
        isWin = false;
        battle_state = BATTLE_END_DEAL;
        return;
    }
    if (k % 10 == 2 && checkWin()) return win();
    if (k % 10 == 3) monsterProcess();
    if (k % 10 == 4) battleAlerts();
    battleAI();
    if (k % 10 == 5) checkAndCrash();
    if (k % 10 == 6) resetZorder();
}

bool BattleLayer::checkLose() {
    return time.curLeftTime <= 0 || getLiveCharacterNumber() < 1;
}

bool BattleLayer::checkWin() {
    // An empty field is not enough: the road must have ended and no wave may be left to come.
    return hasGotGateEnd() && getLiveCharacterNumber() > 0 && !getLiveMonster() && !hasUnComingMonster();
}

void BattleLayer::win() {
    isWin = true;
    // With a win story the verdict waits in BATTLE_END_INTERLUDE, for which tick itself does
    // nothing beyond running the stories.
    battle_state = stories->hasWinStory() ? BATTLE_END_INTERLUDE : BATTLE_END_DEAL;
    if (stories->hasWinStory()) clearStageForStory();
}

void BattleLayer::clearStageForStory() {
    for (const auto& figure : Figures(team1)) {
        if (!figure->isAlive()) continue;
        figure->clearActAndMind();
        figure->showWait();
    }
    for (const auto& figure : Figures(team2)) {
        if (figure->isAlive()) {
            figure->clearActAndMind();
            figure->showHide();
        } else {
            // The dead are switched off at once, as only the living get showHide.
            figure->setVisible(false);
        }
    }
}

void BattleLayer::battleAI() {
    for (const auto& figure : Figures(team1)) {
        if (!figure->isStanding()) continue;
        think(*figure);
        // Asked after think, so that driveHero gets only heroes who are still waiting.
        if (figure->isWaiting()) driveHero(*figure);
    }
    driveRightSide();
    rouseStragglers();
}

// A monster that idles behind the party would hold the scroll for good, out of everybody's sight; one that idles
// beyond the reach of blows when the road has ended, as the last wave may on a narrow screen, would hold the battle.
void BattleLayer::rouseStragglers() {
    for (const auto& monster : Figures(team2)) {
        // Less moveX, a field position becomes a distance from the left edge of the view, which is
        // what the limit is measured in.
        const bool behind = monster->getPositionX() - field->moveX <= BATTLE_TOMOVE_SCENE_X1;
        const bool outOfReach = hasGotGateEnd() && !monster->isInBattleAttackArea();
        if (!(behind || outOfReach) || !monster->isStanding() || monster->isPasserUnit() || monster->isBusy()) continue;
        // Drawn anew for each straggler; with no hero to be found the monster is left idle.
        if (const auto hero = getHater(team1, _ATTACKTARGET_RANDOM))
            monster->commandToAttack(*hero, PRIORITY_LITTLE, true);
    }
}

// One with nothing to do heals, keeps up with the scroll or, at the stage's end, hunts what is left.
void BattleLayer::driveHero(_character& hero) {
    // The usual post moves with the scroll: the distance that belongs to the hero's job, counted
    // from the left edge of the view, at its present height.
    Vec2 post{field->moveX + hero.getJobMoveX(), hero.getPositionY()};
    const auto patient = hero.canHeal() && !hero.hasMind() ? getTeamNeedestAddHpCharacter(hero, nullptr) : nullptr;
    if (patient) {
        const Vec2 behind = patient->getPosition() - Vec2{kHealerDistance, 0};
        // A patient at moveX + 500 puts the post at moveX + 400. The healer keeps its usual post
        // if the place behind the patient would lie too near the left edge.
        if (behind.x > field->moveX + BATTLE_TOMOVE_SCENE_X2) post = behind;
        // A patient who cannot be healed yet still sets the post, so the healer stays near.
        if (patient->canBeHealed()) hero.gotoHeal(*patient, PRIORITY_NORMAL);
    }
    // What follows is for heroes idle for WAIT_CD; healing above does not wait for that.
    if (!hero.canRun() || !hero.hasWaitedLongTime(WAIT_CD)) return;
    if (hasGotGateEnd()) {
        // Once the road has ended no scroll is left to keep up with. Before that, a hero whose job
        // distance is 700 may fall back to 400 from the left edge, or to BATTLE_TOMOVE_SCENE_X2 if
        // that is greater, before being sent to the post.
        if (const auto monster = getLiveMonster()) hero.commandToAttack(*monster, PRIORITY_BIG, true);
    } else if (hero.getPositionX() <
               field->moveX + std::max(BATTLE_TOMOVE_SCENE_X2, hero.getJobMoveX() - kAllowedLag)) {
        // Or the whole march would wait with it.
        if (waitsOnTheUnhurt(hero)) hero.clearCurrentAct();
        hero.commandToMoveTo(post,
                             {.priority = PRIORITY_LITTLE, .runType = ACT_RUNTYPE_SCENEMOVERUN, .ignoreControl = true});
    }
}

void BattleLayer::resetZorder() {
    for (const Figures* team : {&team1, &team2, &team3, &team4}) {
        for (const auto& figure : *team) {
            // A figure in the middle of a skill keeps the drawing order it has.
            if (figure->isActiveCharacter() && figure->root && figure->action.state != STATE_SKILL)
                figure->resetZorder();
        }
    }
}

}  // namespace tess
