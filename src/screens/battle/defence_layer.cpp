/*
 * Runs a battle on a field of fixed width whose right end stays at the right edge of the screen.
 * Set-up lays out bounds and scenery and enters battle mode; the first tick in the interlude state
 * brings the figures on and starts the fight. From then on clock moves time, bullets and figures,
 * while tick steers by battle_state, which win sets so that a later tick hands over to ending. The
 * bounds must be laid out before the fight opens, as walks and entry points are reckoned from
 * them.
 */
#include "screens/battle/defence_layer.h"

#include "base/random.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/figure/scene_object.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/loot.h"

namespace tess {
namespace {

constexpr int kTownGateScene = 17, kFirstSceneObject = 1151, kLastSceneObject = 1159;
// Blows and shots reach this far beyond either end of the field.
constexpr double kReachBeyondField = 400;
constexpr Vec2 kHeroEntry{2550, 200}, kRallyPoint{1500, 200}, kFarLeft{-100000, 0};
// The fifth and sixth hold the rear, where the entry would leave them half beyond the edge of the screen.
constexpr Vec2 kPosts[] = {{1900, 300}, {2050, 400}, {2050, 200}, {2200, 300}, {2350, 380}, {2350, 220}};
constexpr int kEntrySpread = 300, kTickOfReturn = 7;
constexpr MoveOrder kAtOnce{true, PRIORITY_BIG, ACT_RUNTYPE_CROSS, true};

}  // namespace

double DefenceLayer::getBgMoveX() const {
    // Negative when the field is wider than the screen: at a width of 1136 it gives 1136 - 2600 =
    // -1464, which brings x 2600 to the right edge.
    return VisibleSize.width - kFieldLength;
}

// --- Set-up ---

void DefenceLayer::init() {
    layOutField();
    hud->Panel_Wave.setVisible(true);
    hud->Panel_Wave.at<Text>("Text_Wave").setText(L("Txt_AttackWave", 0));
    if (const auto source = readStage()) loot->placeGroundItems(*source);
    enterBattleMode();
}

void DefenceLayer::layOutField() {
    resetBattleBounds();
    // The field's x at the left edge of the screen, 1464 at a width of 1136, so the walking band
    // is just the part in view.
    BATTLE_MOVE_MINX = -getBgMoveX();
    BATTLE_MOVE_MAXX = kFieldLength;
    BATTLE_CANATTACK_MINX = -kReachBeyondField;
    BATTLE_CANATTACK_MAXX = kFieldLength + kReachBeyondField;
    BATTLE_CANATTACK_MAXY = toInt(DesignHeight * 0.38);
    // These two only ever widen the limits, so that no bullet is removed short of a place where
    // blows still land.
    BULLET_REMOVE_MINX = std::min(BULLET_REMOVE_MINX, BATTLE_CANATTACK_MINX);
    BULLET_REMOVE_MAXX = std::max(BULLET_REMOVE_MAXX, BATTLE_CANATTACK_MAXX);
    field->far = 0;
    hud->hideProgress();
    loadBg();
}

void DefenceLayer::loadBg() {
    field->loadSheets(kTownGateScene);
    for (int objectId = kFirstSceneObject; objectId <= kLastSceneObject; ++objectId) {
        const auto piece = createObject(objectId);
        Node* layer = field->sceneryLayer(piece->zOrder);
        if (!layer) continue;
        piece->showObject(*layer, 0, piece->zOrderAdd);
        if (piece->imgScale > 0) piece->setScale(piece->imgScale);
        piece->setAnchorPoint({0, 0});
        piece->setPosition({piece->px, piece->py});
    }
    field->Panel_BattleBG.setX(getBgMoveX());
}

void DefenceLayer::openFight() {
    hud->showGateName();
    initPlayers();
    // Out here it serves as a bearing: returnToPosts has the figures face it, which turns them
    // left, towards the incoming waves.
    gateMonster->setPosition(kFarLeft);
}

void DefenceLayer::initTeam() {
    const Vec2* post = std::begin(kPosts);
    for (const auto& hero : team1) {
        if (!hero->isPlayerHero()) continue;
        hero->setInBattle(kHeroEntry);
        sayBattleCry(*hero);
        // Nor does one without a post hold on to its place in town.
        hero->motion.startPosition.reset();
        // Posts go out in team order, and only a player's hero uses one up. A seventh hero finds
        // none left and gets no marching order.
        if (post == std::end(kPosts)) continue;
        hero->setStartPosition(*post);
        hero->commandToMoveTo(*post++, kAtOnce);
    }
}

// --- The clock and the tick ---

void DefenceLayer::clock(double frameSeconds) {
    if (!advanceTime(frameSeconds)) return;
    controls->countMasterSkillCD();
    if (isBattling()) countDown();
    boss && boss->isAlive() ? hud->showBossHp(boss->getHpRate()) : hud->hideBossBar();
    if (!isActive() && battle_state != BATTLE_END_REWARD) return;
    stepBullets();
    for (const Figures* team : {&team1, &team2}) {
        // The loop walks a copy, so a figure that joins or leaves the team during doBattleAI
        // cannot upset the iteration.
        for (const auto& figure : Figures(*team)) {
            if (!figure->isOut() && !figure->isDead()) figure->doBattleAI(time.dt);
        }
    }
}

void DefenceLayer::tick(int k) {
    if (battle_state == BATTLE_START_INTERLUDE) {
        openFight();
        time.battleStartDt = time.dt;
        // The state changes before the checks below, so the first round of the fight runs within
        // this same tick.
        battle_state = BATTLE_DOING;
        playerGate->commandToMoveTo({BULLET_REMOVE_MAXX, (BATTLE_MOVE_MAXY - BATTLE_MOVE_MINY) / 2}, kAtOnce);
    }
    if (battle_state == BATTLE_END_DEAL) return ending->battleEndDeal();
    if (isBattling()) fight(k);
    // Asked afresh, because fight may just have ended the battle.
    if (isBattling() && k == kTickOfReturn) returnToPosts();
}

bool DefenceLayer::checkLose() {
    return getLiveCharacterNumber() < 1;
}

bool DefenceLayer::checkWin() {
    // A living hero is required even when time runs out, so this and checkLose can never both
    // hold.
    return getLiveCharacterNumber() > 0 && (time.curLeftTime <= 0 || enemyIsBeaten());
}

void DefenceLayer::win() {
    isWin = true;
    battle_state = BATTLE_END_DEAL;
}

// --- The figures ---

void DefenceLayer::battleAI() {
    for (const auto& figure : Figures(team1)) {
        if (!figure->isStanding()) continue;
        think(*figure);
        // Checked after think, so healing is only offered to a figure that was left with nothing
        // else to do.
        if (figure->isBusy() || figure->hasMind() || !figure->canHeal()) continue;
        const auto patient = getTeamNeedestAddHpCharacter(*figure, nullptr);
        if (patient && patient->canBeHealed()) figure->gotoHeal(*patient, PRIORITY_NORMAL);
    }
    driveRightSide();
}

void DefenceLayer::returnToPosts() {
    for (const auto& figure : Figures(team1)) {
        if (!figure->isStanding() || !figure->canMovePosition() || figure->isBusy() || figure->isNearStartPosition())
            continue;
        figure->commandToMoveTo(figure->getStartPosition(), kAtOnce);
        figure->addFaceToMind(gateMonster->getPosition(), PRIORITY_LITTLE);
    }
}

void DefenceLayer::checkAndCrash() {
    for (const auto& [own, other] : {std::pair(&team1, &team2), std::pair(&team2, &team1)}) {
        for (const auto& mover : *own) {
            // Only those at rest are pushed apart, from friend and foe alike; a walker may pass
            // through others until it stops.
            if (!mover->canRun() || mover->isMoving()) continue;
            stepAside(*mover, *own, &_character::isAlive);
            stepAside(*mover, *other, &_character::isAlive);
        }
    }
}

Vec2 DefenceLayer::getAddMonsterPosition(double, bool) const {
    // Always negative, so newcomers start up to 300 left of the field's own beginning, well out of
    // view.
    const double x = -dice().between(1, kEntrySpread);
    return {x, BATTLE_MOVE_MINY + dice().between(1, toInt(BATTLE_MOVE_MAXY - BATTLE_MOVE_MINY))};
}

// Nobody passes by.
void DefenceLayer::addMonsterDo(_character& figure, const StageUnit&) {
    if (const auto hero = getHater(team1, figure.getFirstAttackTarget()))
        return figure.forceAddHate(*hero, PRIORITY_NORMAL);
    figure.commandToMoveTo(kRallyPoint, {false, PRIORITY_LITTLE, ACT_RUNTYPE_CROSS, true});
}

}  // namespace tess
