/*
 * Moves a hero's icon from way point to way point and works out when it will arrive. startRunPath
 * sets a new end time and hands over to runPath, which starts one leg; arrive books the point and
 * calls runPath again, until the current point is the end and endPath posts the event for the
 * task's type. The methods share currentPointIndex_, from which the current point, the next one
 * and the ring follow. Set the icon before startRunPath, or no leg is walked.
 */
#include "model/expedition/path.h"

#include "base/random.h"
#include "core/clock.h"
#include "core/events.h"
#include "engine/scene/node.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "rules/distances.h"
#include "rules/travel.h"

namespace tess {
namespace {

// The walker that a preview is timed for.
constexpr double kPlainHeroSpeed = 4.5, kPlainHeroLevel = 1;
constexpr double kPauseSeconds = 0.5;
// With ten points, arrivals 8, 9 and 10 post the near-end event; with three points or fewer, every
// arrival does.
constexpr int kPointsNearEnd = 3;

}  // namespace

Ref<_path> createPath(Ref<_character> hero, Vec2 start, Vec2 end, int colour, PathType type,
                      const std::optional<std::string>& pointsText) {
    return make<_path>(std::move(hero), start, end, colour, type, pointsText);
}

_path::_path(Ref<_character> hero, Vec2 start, Vec2 end, int colour, PathType type,
             const std::optional<std::string>& pointsText)
    : act_hero(std::move(hero)),
      color(colour),
      pathType(type),
      startPoint(start),
      endPoint(end),
      angle(getAngle(start, end)),
      totaldis(getMapDistance(start, end)),
      PointList(pointsText ? readWayPoints(*pointsText) : makeWayPoints(start, end, type, dice())),
      currentPoint_(start),
      userLevel_(User->getLevel()) {
    // Stands in the body because getLeftTime reads the points and the index, which must be set up
    // first. Nobody has moved yet, so this is the time from startPoint.
    totaltime_ = getLeftTime(true);
    // Rounded up to a whole second: 12.3 seconds at clock 1000 give 1013.
    endTime_ = std::ceil(totaltime_) + GetFixedClientTime();
}

int _path::getPlayerHeroId() const {
    return act_hero ? act_hero->getPlayerHeroId() : 0;
}

std::vector<Vec2> _path::getAllPoints() const {
    std::vector<Vec2> points = PointList;
    points.push_back(endPoint);
    return points;
}

bool _path::isBackTownPath() const {
    return endPoint == User->townPoint();
}

// --- Where the hero is ---

Vec2 _path::getCurrentPoint() const {
    // Tested first, so that a new path without way points stands at its start and not at its end.
    // With five points, index 4 means PointList[3], but index 5 already means endPoint, so
    // reaching the last way point ends the run.
    if (currentPointIndex_ == 0) return startPoint;
    return currentPointIndex_ >= pointCount() ? endPoint : PointList[currentPointIndex_ - 1];
}

Vec2 _path::getNextPoint() const {
    return currentPointIndex_ >= pointCount() ? endPoint : PointList[currentPointIndex_];
}

int _path::ringOf(Vec2 point) const {
    return GetMapDistanceLevel(getMapDistance(startPoint, point));
}

Ref<const ExploreRow> _path::getCurrentDis() const {
    return GetMapDistanceConfig(getMapDistance(startPoint, getCurrentPoint()));
}

Ref<const ExploreRow> _path::checkPointIsDisLevel(Vec2 point) const {
    return GetMapDistanceInEndPoint(getMapDistance(startPoint, point));
}

void _path::setCurrentPointByDisLevel(int ring) {
    const auto first = std::ranges::find_if(PointList, [&](Vec2 point) { return ringOf(point) >= ring; });
    // With no point that far out the hero stays put. For points in rings 1, 1, 2, 3 and a wanted
    // ring of 2, the third is taken and the index becomes 3, the number of points reached.
    if (first == PointList.end()) return;
    currentPoint_ = *first;
    currentPointIndex_ = static_cast<int>(first - PointList.begin()) + 1;
}

// --- Times ---

double _path::speedIn(int ring, int teamLevel) const {
    const RingPace pace = GetBaseSpeedAndTopPassLv(ring, teamLevel);
    return GetMapSpeed(pace.baseSpeed, pace.topPassLv, act_hero ? act_hero->getSpeed() : kPlainHeroSpeed,
                       act_hero ? act_hero->getLevel() : kPlainHeroLevel);
}

double _path::getLeftTime(bool wholePath) {
    const int teamLevel = User->getLevel();
    // A path to the town is estimated at the pace of ring 1; only the leg under way, toNext, goes
    // by the hero's present ring.
    const auto estimatedSpeed = [&, homeward = isBackTownPath()](int ring) {
        return speedIn(homeward ? 1 : ring, teamLevel);
    };
    const Vec2 position = heroIcon_ ? heroIcon_->position() : getCurrentPoint();
    const double toNext = getMapDistance(position, getNextPoint()) / speedIn(getCurrentDisLevel(), teamLevel);
    // The index can exceed the count: a path without way points has index 1 after its single leg.
    // The minimum keeps the span within the list.
    const auto ahead = std::span(PointList).subspan(wholePath ? 0 : std::min(currentPointIndex_, pointCount()));
    JourneyTimes times = timeWayPoints(ahead, startPoint, toNext, estimatedSpeed);
    // Replaced at each call, so after makeEndTime the table comes from the points still ahead, not
    // from the whole path.
    pointCostTimeTable_ = std::move(times.rings);
    // Without way points the next point is endPoint itself, so no last leg is left to add, and
    // back() must not be called on an empty list.
    if (PointList.empty()) return times.seconds;
    return times.seconds + getMapDistance(PointList.back(), endPoint) / estimatedSpeed(ringOf(endPoint));
}

double _path::makeEndTime() {
    return endTime_ = std::ceil(getLeftTime(false)) + GetFixedClientTime();
}

// --- The run ---

void _path::setHeroIcon(Node& icon) {
    heroIcon_ = &icon;
}

void _path::startRunPath() {
    makeEndTime();
    state_ = _PATH_STATE_START;
    // An earlier move would otherwise go on beside the new one and call arrive a second time.
    if (heroIcon_) heroIcon_->stopAllActions();
    runPath();
}

void _path::stopRunPath(PathState outcome) {
    // The first outcome stands: a failed path is not turned into a finished one when its task ends
    // later. _PATH_STATE_END still passes, as it marks just the arrival.
    if (state_ == _PATH_STATE_FINISHED || isFailed()) return;
    state_ = outcome;
    if (heroIcon_) heroIcon_->removeFromParent();
    heroIcon_.reset();
}

void _path::runPath() {
    if (!act_hero || !act_hero->canRunPath() || !isRunning()) return;
    const auto& task = act_hero->duty.targetTask;
    // Comes before the end check, so that the icon of a paused task waits even at the end point,
    // and looks again after each pause.
    if (heroIcon_ && task && task->isPause()) return heroIcon_->after(kPauseSeconds, guard([this] { runPath(); }));
    if (getCurrentPoint() == endPoint) return endPath();
    if (!heroIcon_) return;

    const int ring = getCurrentDisLevel();
    // oldLevel_ is empty before the first leg, so the speed is worked out then, and later only
    // when the ring changes.
    if (std::exchange(oldLevel_, ring) != ring) mapSpeed_ = speedIn(ring, userLevel_);
    const Vec2 next = getNextPoint();
    heroIcon_->run({act::moveTo(getMapDistance(heroIcon_->position(), next) / mapSpeed_, next),
                    act::call(guard([this] { arrive(); }))});
}

void _path::arrive() {
    // Read before the index moves, because the ring follows from the index; getNextPoint below
    // needs the old index too.
    const int ringBefore = getCurrentDisLevel();
    currentPoint_ = getNextPoint();
    const bool nearEnd = ++currentPointIndex_ > pointCount() - kPointsNearEnd;
    SendEventDispatcher(nearEnd ? EVENT_EXPLORE_GET_FINISH_MAPPOINT : EVENT_EXPLORE_GET_MAPPOINT, getPlayerHeroId(),
                        currentPointIndex_);
    // Only a step outward counts, say from ring 2 to ring 3, and only beyond the set range around
    // the start. It precedes runPath, so that a pause of the task holds back the next leg.
    if (ringBefore < getCurrentDisLevel() &&
        getMapDistance(startPoint, getCurrentPoint()) > systemPar("RangeOfNoHappen")) {
        act_hero->updateExplore();
    }
    runPath();
}

void _path::endPath() {
    state_ = _PATH_STATE_END;
    // Holds the task while listeners act on the event. act_hero needs no test, as runPath has made
    // it.
    const auto task = act_hero->duty.targetTask.lock();
    if (!task) return;
    switch (task->taskType) {
        case _TASK_TYPE_EXPLORE: return SendEventDispatcher(EVENT_EXPLORE_HERO_FINISH_EXPLORE, getPlayerHeroId());
        case _TASK_TYPE_BACKTOWN: return SendEventDispatcher(EVENT_EXPLORE_HERO_FINISH_BACKHOME, getPlayerHeroId());
        case _TASK_TYPE_ATTACK: return SendEventDispatcher(EVENT_EXPLORE_HERO_FINISH_GO_ATTACK, getPlayerHeroId());
        default: return;
    }
}

}  // namespace tess
