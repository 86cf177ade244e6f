/*
 * Lays the way points of a journey, turns them into text and back, and times the walk along them.
 * A curve takes its control points from the decimals of the destination, so the dice play no part
 * in it; a straight journey takes steps of fixed length whose headings waver. Both turn straight
 * for the destination near the end. The timing works on finished points, fresh or read from text.
 */
#include "rules/routes.h"

#include "base/random.h"
#include "data/constants/world_map.h"
#include "data/numbers.h"
#include "data/strings.h"
#include "rules/distances.h"
#include "rules/travel.h"

namespace tess {
namespace {

// A curve has this many more points than the straight line would.
constexpr double kCurveLength = 1.2;
// The cone that a straight line keeps within closes over so many steps.
constexpr double kConeSteps = 200;

// The n-th pair of decimals of a coordinate, from 1, as a fraction: what gives each destination its own curve.
double decimalPair(double coordinate, int n) {
    // For 7.1234, n = 1 gives the unit 1e8 and the result 0.12, and n = 2 gives 1e6 and 0.34. At n
    // = 5 the unit is 1, so that is the last pair.
    const double unit = std::pow(100, 5 - n);
    return std::trunc(flooredModulo(coordinate * 1e10, unit * 100) / unit) / 100;
}

// Empty for a type that is no curve.
std::vector<Vec2> controlPoints(Vec2 from, Vec2 to, PathType type) {
    const double angle = getAngle(from, to), length = getMapDistance(from, to);
    const double bend = BEZIER_HEIGHT * length / MAP_MOVE_MAXX;
    const auto beside = [&](int third, double turn, double factor) {
        // The thirds cover 5 to 35, 35 to 65 and 65 to 95 percent of the way, so the control
        // points keep their order along it.
        const double percent = 30 * third - 25 + 30 * decimalPair(to.x, third);
        const Vec2 anchor = getMapAngleAndDistancePoint(from, angle, length * percent / 100);
        return getMapAngleAndDistancePoint(anchor, angle + turn, 10 + bend / 3 + factor * 2 * bend / 3);
    };
    const auto left = [&](int third) {
        // Pairs 1 to 3 of x already place the points along the way, so the sideways shift takes
        // pairs 4 and 5 and then turns to y.
        return beside(third, 90, third < 3 ? decimalPair(to.x, third + 3) : decimalPair(to.y, 1));
    };
    const auto right = [&](int third) { return beside(third, -90, decimalPair(to.y, third + 1)); };
    switch (type) {
        case _PATH_TYPE_BEZIER_LEFT2: return {from, left(1), right(3), to};
        case _PATH_TYPE_BEZIER_RIGHT2: return {from, right(1), left(3), to};
        case _PATH_TYPE_BEZIER_LEFT3: return {from, left(1), right(2), left(3), to};
        case _PATH_TYPE_BEZIER_RIGHT3: return {from, right(1), left(2), right(3), to};
        default: return {};
    }
}

double waveringHeading(double angle, int step, Random& dice) {
    const double heading = angle - PATH_LEAVE_ARC_RANDOM + dice.between(1, PATH_LEAVE_ARC_RANDOM2);
    // At step 100 the heading may stray 45 degrees from the line, at step 200 not at all.
    const double cone = 90 * (kConeSteps - step) / kConeSteps;
    return std::min(std::max(heading, angle - cone), angle + cone);
}

}  // namespace

std::vector<Vec2> makeWayPoints(Vec2 from, Vec2 to, PathType type, Random& dice) {
    const std::vector<Vec2> curve = controlPoints(from, to, type);
    if (curve.empty() && type != _PATH_TYPE_STRAIGHT_LINE) return {};
    const double angle = getAngle(from, to), length = getMapDistance(from, to);
    const double curveSteps = std::trunc(length * kCurveLength / PATH_POINT_DISTANCE);
    const double mostSteps = 2000 * length / MAP_MOVE_MAXX;
    const double near = MAP_DISTANCE_NEAR * length * 3 / MAP_MOVE_MAXX;

    std::vector<Vec2> points;
    Vec2 point = from;
    for (int step = 1; step < mostSteps && getMapDistance(point, to) > MAP_DISTANCE_TOGETHER; ++step) {
        // A walk that has strayed far gives up its wandering after twice the direct length or nine
        // tenths of its steps, which leaves it steps to close in on the end.
        const bool headsForEnd =
            inMapDistance(point, to, near) || step * PATH_POINT_DISTANCE > 2 * length || step > 0.9 * mostSteps;
        if (headsForEnd || curve.empty()) {
            const double heading = headsForEnd ? getAngle(point, to) : waveringHeading(angle, step, dice);
            point = getMapAngleAndDistancePoint(point, heading, PATH_POINT_DISTANCE);
        } else {
            point = bezier(curve, (step - 1) / curveSteps);
        }
        // The next straight step goes on from the stored point, rounding included, so the walk and
        // the list do not drift apart.
        point = points.emplace_back(FixedMapPoint({Round(point.x, 2), Round(point.y, 2)}));
    }
    return points;
}

std::string wayPointsText(std::span<const Vec2> points) {
    std::string text;
    for (const Vec2 point : points) text += "^" + numberText(point.x) + "~" + numberText(point.y);
    return text;
}

std::vector<Vec2> readWayPoints(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, "^");
    std::vector<Vec2> points;
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        const auto parts = Split(piece, "~");
        const auto x = parseNumber(parts.front()), y = parseNumber(parts.back());
        // A piece without ~ would give the same number for x and y, so the parts are counted too.
        if (parts.size() == 2 && x && y) points.push_back({*x, *y});
    }
    return points;
}

JourneyTimes timeWayPoints(std::span<const Vec2> points, Vec2 centre, double secondsBefore,
                           const std::function<double(int ring)>& speedIn) {
    JourneyTimes times{secondsBefore, {}};
    for (size_t k = 0; k < points.size(); ++k) {
        const int ring = GetMapDistanceLevel(getMapDistance(centre, points[k]));
        // A leg is timed at the speed of the ring it starts in. After 5 seconds, legs of 100 and
        // 60 at speed 20 bring the sum to 10 and then 13; if the second leg starts in ring 2, that
        // ring's entry holds 13.
        if (k + 1 < points.size()) times.seconds += getMapDistance(points[k], points[k + 1]) / speedIn(ring);
        if (ring > 1) times.rings.try_emplace(ring, RingEntry{times.seconds, points[k]});
    }
    return times;
}

}  // namespace tess
