#pragma once

#include <algorithm>
#include <cmath>

namespace tess {

// A point or a direction; x runs right and y up.
struct Vec2 {
    double x = 0, y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    double length() const { return std::sqrt(x * x + y * y); }
    double distanceTo(Vec2 other) const { return (other - *this).length(); }
    // The same direction with length 1; no direction stays none.
    Vec2 normalised() const { return length() > 0 ? *this / length() : Vec2{}; }
};

struct Size {
    double width = 0, height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size a, double factor) { return {a.width * factor, a.height * factor}; }
    // The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5, 0.5}); }
};

// An upright rectangle, from its corner with the smallest coordinates.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    friend constexpr bool operator==(Rect, Rect) = default;
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool overlaps(Rect r) const { return r.x <= right() && x <= r.right() && r.y <= top() && y <= r.top(); }
    // The least rectangle that holds both.
    constexpr Rect united(Rect r) const {
        const double left = std::min(x, r.x), bottom = std::min(y, r.y);
        return {left, bottom, std::max(right(), r.right()) - left, std::max(top(), r.top()) - bottom};
    }
    constexpr Rect intersection(Rect r) const {
        const double left = std::max(x, r.x), bottom = std::max(y, r.y);
        return {left, bottom, std::max(0.0, std::min(right(), r.right()) - left),
                std::max(0.0, std::min(top(), r.top()) - bottom)};
    }
};

// Widths of the four edges of a rectangle.
struct Insets {
    double left = 0, top = 0, right = 0, bottom = 0;

    friend constexpr bool operator==(Insets, Insets) = default;
};

constexpr double kPi = 3.14159265358979323846;
constexpr double toRadians(double degrees) {
    return degrees * kPi / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / kPi;
}

}  // namespace tess
