// Walking on each kind of layer, teleporting and turning.
#include "base/random.h"
#include "data/constants/battle.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "model/combat/brain.h"
#include "model/combat/bullet.h"
#include "model/combat/field.h"
#include "model/combat/state.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

constexpr int kVanishAnimation = 13, kAppearAnimation = 14;
constexpr double kBlinkDistance = 300;
// In town a run is re-aimed once in so many steps, half way between two of the figure's decisions.
constexpr int kReaimPeriod = 100;

// The stretch of one axis on which a figure may walk.
struct Band {
    // Both ends belong to the band.
    double low = 0, high = 0;

    bool contains(double value) const { return value >= low && value <= high; }
    // From outside it walks back in freely; any other step ends within the band.
    double step(double from, double by) const {
        // On a band from 0 to 100, a step of 20 from -50 gives -30, still outside but on its way
        // in. The same step from 90 is cut to 100, and a step of -10 from -50 lands on 0.
        const bool returning = (from < low && by > 0) || (from > high && by < 0);
        return returning ? from + by : std::clamp(from + by, low, high);
    }
};

constexpr Band kStoryX{-99999, 99999}, kStoryY{50, 500};

// Battle bounds are given relative to the screen, so this offset turns them into layer positions.
// A figure without a layer counts as not scrolled.
double scrollOf(const _character& figure) {
    return figure.atLayer ? figure.atLayer->getMoveX() : 0;
}

Band battleScreenX(const _character& figure) {
    return {BATTLE_MOVE_MINX + scrollOf(figure), BATTLE_MOVE_MAXX + scrollOf(figure)};
}

Band battleY() {
    return {BATTLE_MOVE_MINY, BATTLE_MOVE_MAXY};
}

// Bosses are held on the screen; the others may come and go.
Band battleX(const _character& figure) {
    // Going out or being out lifts the hold, or else a leaving figure would be stopped at the
    // screen's edge.
    const bool held = (figure.isTeamUit() || figure.isBossUnit()) && !figure.isGoingOut() && !figure.isOut();
    if (held) return battleScreenX(figure);
    const double far = figure.atLayer ? figure.atLayer->getFar() : 0;
    return {BULLET_REMOVE_MINX - VisibleSize.width, far + 2 * VisibleSize.width + BULLET_REMOVE_MAXX};
}

// Null while it cannot walk.
std::optional<Vec2> strideOf(const _character& figure, double step) {
    const Node* flash = figure.brain->teleportEffect.get();
    if (!figure.canMovePosition() || (flash && flash->onStage())) return std::nullopt;
    const double length = step > 0 ? step : figure.getCurSpeed() * figure.motion.pace;
    return Vec2{figure.motion.directAngleDcos, figure.motion.directAngleDsin} * length;
}

// The shared step of the town, pot house, story and hangup layers, which differ only in their
// bands. Battle uses movePosition instead, because there the caller has to learn whether the
// figure was blocked.
void walk(_character& figure, std::optional<Vec2> stride, Band x, Band y) {
    if (!stride) return;
    figure.setPosition({x.step(figure.motion.x, stride->x), y.step(figure.motion.y, stride->y)});
    figure.resetZorder();
    figure.motion.moving = false;
}

bool standsInBattle(const _character& figure) {
    return figure.root && figure.isAtBattleLayer() && figure.isActiveCharacter();
}

// Plays a flash where the figure stands. What follows comes at once where nothing can be shown.
void flashThen(_character& figure, int animationId, const std::function<void()>& next) {
    const Ref<Animation> flash = createPassingAnimation(animationId, {.onDone = next});
    flash->setPosition(figure.getPosition());
    // The flash is stored before next can run. The second step of a teleport clears teleportEffect
    // in reappear, and storing it afterwards would put the old flash back.
    figure.brain->teleportEffect = flash;
    if (!addToField(figure, flash, figure.getPositionY())) next();
}

void dropEverything(_character& figure) {
    figure.stopCurrentAct();
    figure.brain->forget();
}

// Last step of a teleport. A figure whose death has ended meanwhile stays hidden and keeps its
// state; any other is shown again and starts afresh without acts or minds.
void reappear(_character& figure) {
    figure.brain->teleportEffect.reset();
    figure.motion.moving = false;
    if (figure.isDeathEnd()) return;
    figure.setVisible(true);
    dropEverything(figure);
    figure.showWait();
}

}  // namespace

// --- Steps ---

bool _character::move(double step) {
    const auto stride = strideOf(*this, step);
    return stride && movePosition(stride->x, stride->y);
}

bool _character::movePosition(double dx, double dy) {
    const Band band = battleX(*this);
    // At or beyond an edge, a step further out is refused and nothing changes, not even y.
    if ((motion.x <= band.low && dx < 0) || (motion.x >= band.high && dx > 0)) return false;

    // With no sideways movement x is kept as it is. Band::step would pull a figure that stands
    // outside onto the edge even for a step of 0.
    const double wanted = motion.x + dx, x = dx == 0 ? wanted : band.step(motion.x, dx);
    setPosition({x, battleY().step(motion.y, dy)});
    if (dy != 0) resetZorder();
    motion.moving = false;
    // A run that was cut short by the edge can't reach its point, so the figure goes on to its
    // next act instead of pushing against the bound.
    if (x != wanted && isRunning()) stopActGoNext();
    return true;
}

void _character::moveInTown(double step) {
    const auto stride = strideOf(*this, step);
    if (!stride) return;
    const bool roams = isGoingOut() || isOut() || !isPlayerHero();
    const double x = motion.x + stride->x;
    // The square lets a figure walk to a different largest y. It is looked up at the x after the
    // step, so the limit already fits where the figure is about to stand.
    const bool onSquare = x > TOWN_MOVEAREA_ADD_MINX && x < TOWN_MOVEAREA_ADD_MAXX;
    walk(*this, stride, roams ? Band{TOWN_OUT_MINX, TOWN_OUT_MAXX} : Band{TOWN_MOVE_MINX, TOWN_MOVE_MAXX},
         {TOWN_MOVE_MINY, onSquare ? TOWN_MOVEAREA_ADD_MAXY : TOWN_MOVE_MAXY});
}

void _character::moveInPotHouse(double step) {
    const bool roams = isGoingOutPotHouse() || isGoingOut() || !isPlayerHero();
    walk(*this, strideOf(*this, step),
         roams ? Band{POTHOUSE_OUT_MINX, POTHOUSE_OUT_MAXX} : Band{POTHOUSE_MOVE_MINX, POTHOUSE_MOVE_MAXX},
         {POTHOUSE_MOVE_MINY, POTHOUSE_MOVE_MAXY});
}

void _character::moveInStory(double step) {
    walk(*this, strideOf(*this, step), kStoryX, kStoryY);
}

void _character::moveInHangupLayer(double step) {
    walk(*this, strideOf(*this, step), {HANGUP_MOVE_MINX, HANGUP_MOVE_MAXX}, {HANGUP_MOVE_MINY, HANGUP_MOVE_MAXY});
}

// Runs in three stages: hide and flash, move and flash again, then reappear. If the figure has
// changed layer in between, the remaining moves are skipped, but onDone is still called so that
// the caller isn't left waiting.
void _character::telesport(std::optional<Vec2> point, std::function<void()> onDone) {
    if (!canMovePosition()) return;
    dropEverything(*this);
    // Must follow dropEverything, which sets the state back to waiting.
    brain->setState(STATE_RUN);
    motion.moving = true;
    setVisible(false);

    // It may have been put on another layer meanwhile.
    const auto stillHere = [this, host = atLayer.get()] { return atLayer == host; };
    const auto arrive = guard([this, stillHere, onDone = std::move(onDone)] {
        if (stillHere()) reappear(*this);
        if (onDone) onDone();
    });
    flashThen(*this, kVanishAnimation, guard([this, stillHere, point, arrive = std::function<void()>(arrive)] {
        if (!stillHere()) return arrive();
        const Vec2 near = getAngleAndDistancePoint(getPosition(), dice().between(0, 360), kBlinkDistance);
        // A point given by the caller is used as it stands; only the random one, 300 away in any
        // direction, is fitted into the battlefield. The roll is made in both cases, so a given
        // point uses up a random number too.
        setPosition(point.value_or(getBattlePosition(near)));
        resetZorder();
        flashThen(*this, kAppearAnimation, arrive);
    }));
}

// --- Turning ---

void _character::redirectAngle(Vec2 point) {
    if (!canMovePosition() || !canChangeDirectAngle()) return;
    motion.setHeading(getAngle(getPosition(), point));
    // With the target straight above or below, the figure keeps the side it faces.
    if (point.x != motion.x) redirect(point.x > motion.x);
}

// Bullets and states that follow the figure are turned along with it, so they don't stay behind on
// the old side. Nothing happens if it already faces that way.
void _character::redirect(bool right) {
    if (!canMovePosition() || right == motion.direct) return;
    setDirect(right);
    for (const auto& bullet : arts.shootbullets) {
        if (bullet->isFollowBullet()) bullet->redirect(right);
    }
    for (const auto& buff : states) {
        if (buff->willFollowDirect()) buff->redirect(right);
    }
}

void _character::resetTargetPosition(std::optional<int> tick) {
    // The team index spreads the work over different steps: index 3 re-aims at ticks 53, 153 and
    // so on. Without a tick it is done at once.
    if (tick && *tick % kReaimPeriod != (getTeamIndex() + kReaimPeriod / 2) % kReaimPeriod) return;
    Act* act = brain->cur_act.get();
    if (!act) return;
    act->fromPoint = getPosition();
    if (const _character* target = act->target.get()) {
        // A living reference to a target replaces the act's end point by where that target is now;
        // without one the old end point stays and only the heading is renewed.
        act->toPoint = isInBattleTask() ? getBattlePosition(target->getPosition()) : target->getPosition();
    }
    if (act->toPoint) redirectAngle(*act->toPoint);
}

bool _character::checkGetTargetPosition() const {
    const Act* act = brain->cur_act.get();
    return act && act->toPoint && inDistance(getPosition(), *act->toPoint, NEAR_DISTANCE);
}

// --- The battlefield's bounds ---

Vec2 _character::getBattlePosition(Vec2 point) const {
    return fixTargetPosition(point, scrollOf(*this));
}

// If the point had to be moved sideways to fit, it is pushed on by LONG_NEAR_DISTANCE in the same
// direction. A point at x -30 that was fixed to 20 moves further right, one beyond the right edge
// further left.
Vec2 _character::getBattlePositionInScreen(Vec2 point) const {
    Vec2 inside = getBattlePosition(point);
    if (inside.x != point.x) inside.x += std::copysign(LONG_NEAR_DISTANCE, inside.x - point.x);
    return inside;
}

bool _character::isPointInBattleArea(Vec2 point) const {
    // The zero point stands for no point and is refused before the bounds are looked at.
    return point != Vec2{} && battleScreenX(*this).contains(point.x) && battleY().contains(point.y);
}

bool _character::isPointInBattleAttackArea(Vec2 point) const {
    // Here the scroll is taken off the point rather than added to the band, which comes to the
    // same test.
    return Band{BATTLE_CANATTACK_MINX, BATTLE_CANATTACK_MAXX}.contains(point.x - scrollOf(*this)) &&
           Band{BATTLE_CANATTACK_MINY, BATTLE_CANATTACK_MAXY}.contains(point.y);
}

bool _character::isInBattleArea() const {
    return standsInBattle(*this) && isPointInBattleArea(getPosition());
}

bool _character::isInBattleAttackArea() const {
    return standsInBattle(*this) && isPointInBattleAttackArea(getPosition());
}

// Only a normal run is checked for its end point, and one without a point fails. Other acts pass,
// and having no act fails.
bool _character::runToPointIsInBattleArea() const {
    const Act* act = brain->cur_act.get();
    return act && (!act->isNormalRunAct() || (act->toPoint && isPointInBattleArea(*act->toPoint)));
}

}  // namespace tess
