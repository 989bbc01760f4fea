#pragma once
// Rectangles and 2D affine maps for interface layout.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/math.h"

namespace pe {

// An axis-aligned rectangle: (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Edges included, so a point on a shared border belongs to both rectangles.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap, or an empty rectangle at the nearest point when they do not overlap.
    Rect Intersect(const Rect& o) const {
        Vec2 lo = glm::max(min(), o.min());
        Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return MinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

// p' = origin + axisX * p.x + axisY * p.y: translation, rotation and scale in the plane.
struct Affine2D {
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 origin{0, 0};

    static Affine2D Translate(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
    static Affine2D Scale(Vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
    static Affine2D Rotate(float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, {0, 0}};
    }

    Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
    Vec2 ApplyVector(Vec2 v) const { return axisX * v.x + axisY * v.y; }
    // this after `inner`: (A * B).Apply(p) == A.Apply(B.Apply(p)).
    Affine2D operator*(const Affine2D& inner) const {
        return {ApplyVector(inner.axisX), ApplyVector(inner.axisY), Apply(inner.origin)};
    }
    float Determinant() const { return axisX.x * axisY.y - axisY.x * axisX.y; }
    // A collapsed map (scale 0) has no inverse; it maps everything back to the origin.
    Affine2D Inverse() const {
        float det = Determinant();
        if (std::abs(det) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
        Vec2 ix{axisY.y / det, -axisX.y / det};
        Vec2 iy{-axisY.x / det, axisX.x / det};
        Affine2D inv{ix, iy, {0, 0}};
        inv.origin = -inv.ApplyVector(origin);
        return inv;
    }
};

// The four corners of `r` mapped by `m`: lower left, upper left, upper right, lower right.
inline std::array<Vec2, 4> MapCorners(const Affine2D& m, const Rect& r) {
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

inline Rect BoundingRect(const std::array<Vec2, 4>& corners) {
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace pe
