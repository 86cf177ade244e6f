#pragma once

#include "base/geometry.h"

namespace tess {

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // First `inner`, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // A map that flattens the plane has none; it gives one that sends every point far away.
    constexpr Transform inverse() const {
        const double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -1e9, -1e9};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // The upright rectangle around the image of a rectangle.
    constexpr Rect bounds(Rect r) const {
        const Vec2 origin = (*this)(r.origin());
        const double ax = a * r.width, bx = b * r.width, cy = c * r.height, dy = d * r.height;
        const double left = std::min(ax, 0.0) + std::min(cy, 0.0), bottom = std::min(bx, 0.0) + std::min(dy, 0.0);
        return {origin.x + left, origin.y + bottom, std::max(ax, 0.0) + std::max(cy, 0.0) - left,
                std::max(bx, 0.0) + std::max(dy, 0.0) - bottom};
    }
};

}  // namespace tess
