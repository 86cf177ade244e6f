#pragma once

#include <optional>

#include "base/owner.h"
#include "rules/routes.h"

namespace tess {

class Node;
class _character;
struct ExploreRow;

// One hero's way over the map: its points, the time that they take, and the run that moves the hero's icon along them,
// posting an event at each. Without a hero it is a preview. Rings are measured from its own start.
class _path : public Owner {
public:
    // The points are read from the text if there is one, and otherwise made.
    _path(Ref<_character> hero, Vec2 start, Vec2 end, int colour, PathType type,
          const std::optional<std::string>& pointsText);

    const Ref<_character> act_hero;
    // Of its marks on the map, from 1.
    const int color;
    const PathType pathType;
    const Vec2 startPoint, endPoint;
    // From the start straight to the end.
    const double angle, totaldis;
    // Without the end point.
    const std::vector<Vec2> PointList;

    const Ref<_character>& getActHero() const { return act_hero; }
    // 0 without a hero.
    int getPlayerHeroId() const;
    PathType getPathType() const { return pathType; }
    Vec2 getEndPoint() const { return endPoint; }
    // With the end point.
    std::vector<Vec2> getAllPoints() const;
    std::string getPointsStr() const { return wayPointsText(PointList); }
    bool isBackTownPath() const;
    // Only a path that was restored at login knows its task.
    void setTaskId(int playerTaskId) { playerTaskId_ = playerTaskId; }
    std::optional<int> getTaskId() const { return playerTaskId_; }

    // --- Where the hero is ---

    // The last of the points counts as the end point.
    Vec2 getCurrentPoint() const;
    // How many points have been reached.
    int getCurrentPointIndex() const { return currentPointIndex_; }
    int getCurrentDisLevel() const { return ringOf(getCurrentPoint()); }
    Ref<const ExploreRow> getCurrentDis() const;
    // The ring of a point, but never the first.
    Ref<const ExploreRow> checkPointIsDisLevel(Vec2 point) const;
    // Goes to the first point in that ring or beyond, if there is one.
    void setCurrentPointByDisLevel(int ring);

    // --- Times, in seconds ---

    double getTotalTime() const { return totaltime_; }
    // Also notes the rings that lie on the way, for getPointCostTime.
    double getLeftTime(bool wholePath);
    const std::map<int, RingEntry>& getPointCostTime() const { return pointCostTimeTable_; }
    // On the server's clock: worked out anew from where the hero stands, and as last worked out.
    double makeEndTime();
    double getEndTime() const { return endTime_; }

    // --- The run ---

    void setHeroIcon(Node& icon);
    void startRunPath();
    // As finished or as failed, unless it is either already. The icon leaves the map.
    void stopRunPath(PathState outcome);
    bool isRunning() const { return state_ == _PATH_STATE_START; }
    bool isFinished() const { return state_ == _PATH_STATE_FINISHED || currentPoint_ == endPoint; }
    bool isFailed() const { return state_ == _PATH_STATE_UN_FINISHED; }

private:
    int pointCount() const { return static_cast<int>(PointList.size()); }
    int ringOf(Vec2 point) const;
    double speedIn(int ring, int teamLevel) const;
    Vec2 getNextPoint() const;
    void runPath();
    void arrive();
    void endPath();

    Weak<Node> heroIcon_;
    PathState state_ = _PATH_STATE_NOT_START;
    Vec2 currentPoint_;
    int currentPointIndex_ = 0;
    // The run keeps to the team level that it set out with, and to one speed within a ring.
    int userLevel_;
    std::optional<int> oldLevel_;
    double mapSpeed_ = 1;
    double totaltime_ = 0, endTime_ = 0;
    std::map<int, RingEntry> pointCostTimeTable_;
    std::optional<int> playerTaskId_;
};

Ref<_path> createPath(Ref<_character> hero, Vec2 start, Vec2 end, int colour, PathType type,
                      const std::optional<std::string>& pointsText = {});

}  // namespace tess
