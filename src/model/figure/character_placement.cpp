// Where a figure stands: its layer, its position, and the areas that it is in.
#include "base/random.h"
#include "core/clock.h"
#include "core/timers.h"
#include "data/constants/battle.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/skeleton/skeleton.h"
#include "model/combat/brain.h"
#include "model/combat/bullet.h"
#include "model/combat/skill.h"
#include "model/combat/state.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "rules/distances.h"
#include "rules/walking_areas.h"

namespace tess {
namespace {

// Moves a figure between host layers and in and out of battle, keeps its position and clock, and
// tells which area it stands in or runs to. The ground position in motion is what the area checks
// read, while the root node is what is drawn and may be missing. Entering a layer clears old
// flight, attaches the root, sets the position and then the drawing order, which depends on it.
// Pausing and resuming carry over to the skeleton, the active bullets and the buffs.
bool standsOn(const _character& figure, LayerName layer) {
    return figure.root && figure.atLayer.layerName() == layer;
}

// A run that may cross the bounds always counts as leading inside.
bool leadsInto(const Act* current, bool (*inArea)(Vec2)) {
    // No act leads nowhere, and neither does a normal run without a destination.
    return current && (!current->isNormalRunAct() || (current->toPoint && inArea(*current->toPoint)));
}

double ahead(const FigureMotion& motion, double distance) {
    return motion.direct ? distance : -distance;
}

}  // namespace

// The radians, sine and cosine are stored copies of the angle, so a heading must be changed here
// or they fall out of step. At 90 degrees the sine is 1 and the cosine practically 0.
void FigureMotion::setHeading(double degrees) {
    directAngle = degrees;
    directAngleD = toRadians(degrees);
    directAngleDsin = std::sin(directAngleD);
    directAngleDcos = std::cos(directAngleD);
}

void FigureMotion::land() {
    forces.clear();
    flyHeight = speedx = speedy = speedz = 0;
}

// --- Layers ---

void _character::putInLayer(CharacterHostLayer& layer, Vec2 position, bool keepHidden) {
    // Comes first, or height left from an earlier flight would lift the figure when setPosition
    // draws it.
    motion.land();
    setShowLayer(&layer, keepHidden);
    setStartPosition(position);
    setPosition(position);
    // Showing the layer has already set the order, but from the old y, so it is set again for the
    // new one.
    resetZorder();
    initTimer();
    // A random start within the cooldown keeps figures placed together from strolling off at the
    // same moment.
    action.lastToddleTime = GetFixedClientTime() - dice().between(1, Toddle_CD);
    action.state = STATE_WAIT;
    showWait();
}

void _character::setShowLayer(CharacterHostLayer* layer, bool keepHidden) {
    if (!root) return;
    if (!keepHidden) root->removeFromParent();
    atLayer = layer;
    // With no layer, or one without a character layer, the root gets no new parent.
    if (Node* floor = layer ? layer->getCharacterLayer() : nullptr) floor->addChild(root, BattleLayerTagIndex);
    root->stateShowLayer->removeAllChildren();
    root->setVisible(true);
    initShow(keepHidden);
    playAnimation(CharacterActionName_IDLE);
}

void _character::setInBattle(Vec2 position) {
    setTaskState(_HERO_TASK_BATTLE);
    action.state = STATE_WAIT;
    action.lastActTime = -WAIT_CD;
    setPosition(position);
    initBattleStates();
    clearSummons();
    initShow();
}

void _character::initBattleStates() {
    // Clears a pause carried over from before; on a figure that is not paused it does nothing.
    resume();
    brain->cur_act = nullptr;
    action.battle_mode = BATTLE_MODE_FREE;
    arts.playingSkillTag = 0;
}

void _character::setOutBattle() {
    initShow();
    setTaskState(_HERO_TASK_ENTERING_TOWN);
    buildAttributes();
    // A figure whose death has ended is not set out again.
    if (!isDeathEnd()) setOut();
}

void _character::initShow(bool keepHidden) {
    setSkin();
    resetNormalState();
    showSelect(false);
    unShowDamage();
    unShowBullets(true);
    unShowSayLable();
    endSkill();
    // A figure hidden by one of its states stays hidden through the reset.
    if (!keepHidden && !hasHideState()) unShowHide();
    resetZorder();
}

// --- Time ---

void _character::initTimer() {
    action.timernum = action.lastActTime = action.lastChatTime = action.lastAITime = action.lastBeHurtTime = 0;
    action.dt = sounds.lastPlaySoundTime = 0;
    // The clocks above are reset even if the timer runs, but a second timer would advance each
    // buff twice per tick.
    if (timerRunning(timer_)) return;
    const auto tickStates = [this] {
        // Loops over a copy, so that a buff may change the list of states during its round.
        for (const auto& buff : std::vector(states)) buff->goNextRound();
    };
    timer_ = STARTTIMER(*this, tickStates, CLOCK_TIME);
}

void _character::stopTimer() {
    STOPTIMER(timer_);
}

void _character::pause() {
    action.isPause = true;
    if (Skeleton* armature = getArmature()) armature->setPaused(true);
    for (const auto& bullet : arts.shootbullets) {
        if (bullet->isActive()) bullet->pause();
    }
    for (const auto& buff : states) buff->pause();
}

void _character::resume() {
    // Clears the flag and reads its old value in one step, so a second resume does not reach the
    // bullets and buffs.
    if (!std::exchange(action.isPause, false)) return;
    if (Skeleton* armature = getArmature()) armature->setPaused(false);
    for (const auto& bullet : arts.shootbullets) {
        if (bullet->isActive()) bullet->resume();
    }
    for (const auto& buff : states) buff->resume();
}

// --- Position ---

void _character::setPosition(Vec2 point, bool keepRoot) {
    motion.x = point.x;
    motion.y = point.y;
    // With keepRoot the ground position changes while the drawn node stays where it was.
    if (!keepRoot) resetFlyPosition();
}

void _character::resetFlyPosition() {
    // Height is added to the drawing alone: y 200 with flyHeight 30 is drawn at 230, while areas
    // and drawing order still use 200.
    if (root) root->setPosition(motion.x, motion.y + motion.flyHeight);
}

void _character::resetZorder() {
    // The lower on the screen, the further in front: with a height of 640, y 100 gives order 540
    // and y 300 gives 340.
    if (root) root->setZOrder(toInt(DesignHeight - motion.y));
    resetBulletsZorder();
}

Vec2 _character::getBackPosition() const {
    // Behind depends on the facing: at x 300 with a width of 80, the back is at 220 when direct is
    // true and at 380 when it is not.
    return {motion.x - ahead(motion, body.width), motion.y};
}

Vec2 _character::getShootPosition() const {
    if (!root) return {};
    // Half the width ahead unless the body names its own share: x 300 and width 80 give 340 when
    // direct is true.
    return {motion.x + ahead(motion, body.width * body.shootPx.value_or(0.5)), motion.y};
}

Vec2 _character::getHitPosition() const {
    if (!root) return {};
    // An offset from the figure, not a point in the layer, as its position is not added. A body
    // 100 wide and 120 high on the ground, with direct true, gives 35 and 60.
    return {ahead(motion, 0.35 * body.width), body.height / 2 + motion.flyHeight};
}

std::optional<Vec2> _character::getRandomNearPosition() const {
    if (!isActiveCharacter()) return std::nullopt;
    const int distance = dice().between(toInt(TODDLE_MIN_DISTANCE), toInt(TODDLE_MAX_DISTANCE));
    const Vec2 drawn = getAngleAndDistancePoint(getPosition(), dice().between(0, 360), distance);
    const Vec2 point =
        isInBattleTask() ? fixTargetPosition(drawn, atLayer ? atLayer->getMoveX() : 0) : fixTargetPositionTown(drawn);
    // Fitting the drawn point into the walking area can bring it back close to the figure, and
    // then there is no stroll worth making.
    if (inDistance(getPosition(), point, LONG_NEAR_DISTANCE)) return std::nullopt;
    return point;
}

bool _character::isNearStartPosition() const {
    return motion.startPosition && inDistance(getPosition(), *motion.startPosition, FOLLOW_NEAR_DISTANCE);
}

void _character::setPatrolPosition(Vec2 from, Vec2 to) {
    // The start position moves too, so isNearStartPosition then measures from the beginning of the
    // patrol.
    motion.startPosition = motion.p1 = from;
    motion.p2 = to;
}

Vec2 _character::getNearestInBattlePosition() const {
    return isInBattleTask() ? getBattlePositionInScreen(getPosition()) : getPosition();
}

Vec2 _character::getBattleRunAwayPosition() const {
    const Vec2 offScreen{BATTLE_RUNAWAY_CHARACTER_X, VisibleSize.height / 2};
    // The point beyond the screen serves both when there is no layer and when the layer names
    // none.
    return atLayer ? atLayer->getRunAwayPosition(getTeamType()).value_or(offScreen) : offScreen;
}

bool _character::canMovePosition() const {
    if (!isAlive() || !body.canMove || (arts.cur_skill && !arts.cur_skill->canMove())) return false;
    // One buff that forbids moving is enough; with no buffs the answer is true.
    return std::all_of(states.begin(), states.end(), [](const auto& buff) { return buff->stateCanMove(); });
}

// --- Areas ---

bool _character::isAtBattleLayer() const {
    using enum LayerName;
    const LayerName layer = atLayer.layerName();
    return layer == BattleLayer || layer == DefenceLayer || layer == EnemyCastleLayer || layer == WorldMonsterLayer;
}

bool _character::isInTown() const {
    // The pothouse counts as part of the town here.
    return isInPotHouse() || (standsOn(*this, LayerName::TownLayer) && isActiveCharacter());
}

bool _character::isInPotHouse() const {
    return standsOn(*this, LayerName::PotHouseLayer) && isActiveCharacter();
}

bool _character::isInStoryArea() const {
    return standsOn(*this, LayerName::StoryLayer) && isActiveCharacter();
}

bool _character::isInTownArea() const {
    return isInTown() && isPointInTownArea(getPosition());
}

bool _character::isInPotHouseArea() const {
    // Unlike isInPotHouse, this does not ask whether the figure is active.
    return standsOn(*this, LayerName::PotHouseLayer) && isPointInPotHouseArea(getPosition());
}

bool _character::runToPointIsInTownArea() const {
    // Judges the destination of the current act, not the place where the figure is now.
    return leadsInto(brain->cur_act.get(), isPointInTownArea);
}

bool _character::runToPointIsInPotHouseArea() const {
    return leadsInto(brain->cur_act.get(), isPointInPotHouseArea);
}

}  // namespace tess
