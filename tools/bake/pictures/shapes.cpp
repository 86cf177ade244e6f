/*
 * Turns each kind of shape element into SVG path data with an estimate of its thickness.
 * takeShape() removes the geometry from the attributes, so what remains there is the rest of the
 * element's styling, and passes the numbers to a builder for that kind of shape. Boxes and ovals
 * know their thickness from their sides. The others are measured by thicknessOf() from a list of
 * points, which for free path data pointsAlong() has to gather first.
 */
#include "bake/pictures/shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/pictures/scope.h"

namespace tess::bake {

namespace {

struct Point {
    double x = 0, y = 0;

    // Ends in a space so that points can be strung together: "1.00 2.50 ".
    std::string text() const { return fmt::format("{:.2f} {:.2f} ", x, y); }
};

// Twice the area over half the perimeter would be exact for a ribbon; this is also fair to discs and squares.
double thicknessOf(const std::vector<Point>& points) {
    double area = 0, perimeter = 0;
    // Sums up the signed area and the length of the outline, with the last point joined to the
    // first, so an open line is measured as if closed. The direction of drawing does not matter,
    // since the sign is dropped below. A square of side 10 gives 3.6 * 100 / 40 = 9.
    for (size_t i = 0; i < points.size(); ++i) {
        const Point from = points[i], to = points[(i + 1) % points.size()];
        area += (from.x * to.y - to.x * from.y) / 2;
        perimeter += std::hypot(to.x - from.x, to.y - from.y);
    }
    return perimeter > 0 ? 3.6 * std::abs(area) / perimeter : 0;
}

// The ends and control points of path data: near enough to its outline to measure it by.
std::vector<Point> pointsAlong(std::string_view path) {
    std::vector<Point> points;
    Point pen, start;
    char command = 0;
    // "+" counts as a gap because takeNumber() does not accept it.
    const auto skipGaps = [&] { path.remove_prefix(std::min(path.find_first_not_of(" ,\t\r\n+"), path.size())); };
    const auto number = [&] { return skipGaps(), takeNumber(path); };
    for (skipGaps(); !path.empty(); skipGaps()) {
        const bool isNamed = std::isalpha(static_cast<unsigned char>(path.front()));
        // A letter stays in force until the next one, so "L1 1 2 2" is two lines. Without a new
        // letter nothing is removed here and the numbers are read straight away.
        if (isNamed) command = path.front();
        path.remove_prefix(isNamed);
        // Small letters count from the pen. The pen moves after all points of a command are read,
        // so its control points and its end share one origin.
        const Point origin = std::islower(command) ? pen : Point{};
        // Braces evaluate from left to right, so x is read before y. Parentheses would not promise
        // that order.
        const auto point = [&] { return Point{origin.x + number(), origin.y + number()}; };
        switch (std::toupper(command)) {
            // Further pairs after an M are lines, so they move the pen but not the start that Z
            // returns to.
            case 'M': pen = point(), start = isNamed ? pen : start; break;
            case 'H': pen.x = origin.x + number(); break;
            case 'V': pen.y = origin.y + number(); break;
            // The cases fall through to collect two control points for C, one for S and Q, and
            // none for L and T, and then the end point.
            case 'C': points.push_back(point()); [[fallthrough]];
            case 'S':
            case 'Q': points.push_back(point()); [[fallthrough]];
            case 'L':
            case 'T': pen = point(); break;
            case 'A': {
                const double given[] = {number(), number(), number(), number(), number()};
                const Point end = point();
                // One point stands for the whole arc, off the middle of its chord by a share of
                // the chord's length: 0.45 for a small arc, 1 for a large one. The sweep flag
                // picks the side. From (0, 0) to (10, 0) with sweep 1 and a small arc it is (5,
                // -4.5), close to the top of a half circle. The radii and the rotation are read
                // but not used.
                const double bulge = (given[4] ? 1 : -1) * (given[3] ? 1.0 : 0.45);
                points.push_back(
                    {(pen.x + end.x) / 2 + (end.y - pen.y) * bulge, (pen.y + end.y) / 2 - (end.x - pen.x) * bulge});
                pen = end;
                break;
            }
            // Z takes no numbers, so the command must be cleared: a number after it would
            // otherwise repeat Z for ever without being read. Now it ends in the error below.
            case 'Z': pen = start, command = 0; break;
            default: throw std::runtime_error(fmt::format("bad path data before \"{}\"", path.substr(0, 20)));
        }
        points.push_back(pen);
    }
    return points;
}

std::vector<Point> pairsOf(std::string_view text) {
    const auto numbers = numbersOf(text, 4);
    if (numbers.size() % 2) throw std::runtime_error("points need an even count of numbers");
    std::vector<Point> points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

Shape polygon(const std::vector<Point>& points) {
    std::string path = "M";
    for (const Point point : points) path += point.text();
    return {path + "Z", thicknessOf(points)};
}

// A Catmull-Rom curve through every point; a point given twice is a corner.
Shape smooth(const std::vector<Point>& points, bool isClosed) {
    const int count = static_cast<int>(points.size());
    // Neighbours beyond the ends wrap around on a closed curve; on an open one the end point is
    // repeated.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::string path = "M" + at(0).text();
    for (int i = 0; i < count - !isClosed; ++i) {
        const Point before = at(i - 1), from = at(i), to = at(i + 1), after = at(i + 2);
        // A doubled point has no piece of its own. The pieces on either side see the double as
        // their neighbour instead of the point beyond it, so their directions do not blend and the
        // corner stays sharp.
        if (from.x == to.x && from.y == to.y) continue;
        // The control points lie a sixth of the way along the line between the neighbours. With
        // before (0, 0), from (6, 0) and to (12, 6), the first is (8, 1).
        path += "C" + Point{from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6}.text() +
                Point{to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6}.text() + to.text();
    }
    return {isClosed ? path + "Z" : path, thicknessOf(points)};
}

Shape box(double x, double y, double width, double height, double radius) {
    // The radius is held to half the shorter side, or the corners would overlap: a box of 100 by
    // 40 with radius 30 gets 20, which leaves 60 across and 0 down. The path starts after the top
    // left corner and runs clockwise.
    const double r = std::min({radius, width / 2, height / 2}), across = width - 2 * r, down = height - 2 * r;
    return {fmt::format("M{0} {1}h{2}a{4} {4} 0 0 1 {4} {4}v{3}a{4} {4} 0 0 1 {5} {4}h{6}a{4} {4} 0 0 1 {5} {5}v{7}"
                        "a{4} {4} 0 0 1 {4} {5}Z",
                        x + r, y, across, down, r, -r, -across, -down),
            std::min(width, height)};
}

Shape oval(double x, double y, double rx, double ry) {
    // Two half arcs, because SVG leaves out an arc that ends where it starts.
    return {fmt::format("M{0} {1}A{3} {4} 0 1 1 {2} {1}A{3} {4} 0 1 1 {0} {1}Z", x - rx, y, x + rx, rx, ry),
            2 * std::min(rx, ry)};
}

Shape star(Point centre, double outer, double inner, int tips) {
    std::vector<Point> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // The first tip points straight up, and outer and inner points take turns. Five tips make
        // ten points, 36 degrees apart.
        const double angle = i * std::numbers::pi / tips, radius = i % 2 ? inner : outer;
        points.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return polygon(points);
}

}  // namespace

std::string takeAttribute(Parameters& attributes, std::string_view name, std::string_view otherwise) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(otherwise) : attributes.extract(found).mapped();
}

bool isShape(std::string_view element) {
    constexpr std::string_view kShapes[] = {"path",  "box",  "oval",   "star",    "poly",   "blob",
                                            "curve", "rect", "circle", "ellipse", "polygon"};
    return std::ranges::count(kShapes, element) > 0;
}

// The element must be one that isShape() accepts, as a name not tested for below is drawn as a
// star.
Shape takeShape(std::string_view element, Parameters& attributes) {
    const auto number = [&](const char* name) { return numbersOf(takeAttribute(attributes, name, "0"), 1).front(); };
    if (element == "rect") {
        const double x = number("x"), y = number("y"), width = number("width"), height = number("height");
        return box(x, y, width, height, number("rx"));
    }
    if (element == "circle" || element == "ellipse") {
        const double x = number("cx"), y = number("cy"), r = number("r"), rx = number("rx"), ry = number("ry");
        // A circle gives r and an ellipse rx and ry. What is missing reads as 0, so the sums suit
        // both.
        return oval(x, y, r + rx, r + ry);
    }
    if (element == "polygon") return polygon(pairsOf(takeAttribute(attributes, "points")));

    const std::string data = takeAttribute(attributes, "d");
    if (element == "path") return {data, thicknessOf(pointsAlong(data))};
    if (element == "poly") return polygon(pairsOf(data));
    if (element == "blob" || element == "curve") return smooth(pairsOf(data), element == "blob");

    const auto n = numbersOf(data, element == "box" ? 4 : 3);
    // Trailing numbers may be left out. A star of "50 50 40" gets an inner radius of 20 and five
    // tips, and an oval without a fourth number is a circle.
    const auto optional = [&](size_t index, double otherwise) { return index < n.size() ? n[index] : otherwise; };
    if (element == "box") return box(n[0], n[1], n[2], n[3], optional(4, 0));
    if (element == "oval") return oval(n[0], n[1], n[2], optional(3, n[2]));
    return star({n[0], n[1]}, n[2], optional(3, n[2] / 2), static_cast<int>(optional(4, 5)));
}

}  // namespace tess::bake
