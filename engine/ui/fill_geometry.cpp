#include "engine/ui/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace pe {
namespace {

constexpr float kTwoPi = 2 * kPi;

// Where a ray from `p` (inside or on the unit square) leaves the square.
Vec2 Exit(Vec2 p, float angle) {
    Vec2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(d[axis]) < 1e-7f) continue;
        float bound = d[axis] > 0 ? 1.0f : 0.0f;
        t = std::min(t, (bound - p[axis]) / d[axis]);
    }
    return p + d * std::max(t, 0.0f);
}

// A sector of the unit square seen from `pivot`, from `start` turning by `sweep` radians (negative is
// clockwise), as a fan of triangles.
std::vector<FillTriangle> Sector(Vec2 pivot, float start, float sweep) {
    struct Point {
        float along;
        Vec2 at;
    };
    std::vector<Point> boundary{{0, Exit(pivot, start)}, {std::abs(sweep), Exit(pivot, start + sweep)}};
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        Vec2 d = corner - pivot;
        if (glm::dot(d, d) < 1e-12f) continue;
        float turn = std::atan2(d.y, d.x) - start;
        if (sweep < 0) turn = -turn;
        turn = std::fmod(std::fmod(turn, kTwoPi) + kTwoPi, kTwoPi);
        if (turn > 1e-6f && turn < std::abs(sweep) - 1e-6f) boundary.push_back({turn, corner});
    }
    std::sort(boundary.begin(), boundary.end(),
              [](const Point& a, const Point& b) { return a.along < b.along; });
    std::vector<FillTriangle> out;
    for (std::size_t i = 0; i + 1 < boundary.size(); ++i)
        out.push_back({pivot, boundary[i].at, boundary[i + 1].at});
    return out;
}

std::vector<FillTriangle> Box(Vec2 lo, Vec2 hi) {
    return {{lo, Vec2(lo.x, hi.y), hi}, {lo, hi, Vec2(hi.x, lo.y)}};
}

constexpr float Deg(float d) { return d * kDegToRad; }

}  // namespace

std::vector<FillTriangle> FillTriangles(FillMethod method, int origin, float amount, bool clockwise) {
    amount = std::isfinite(amount) ? Clamp01(amount) : 0.0f;
    if (amount <= 0) return {};
    float dir = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case FillMethod::Horizontal:
            return origin == FillOrigin::Right ? Box({1 - amount, 0}, {1, 1}) : Box({0, 0}, {amount, 1});
        case FillMethod::Vertical:
            return origin == FillOrigin::Top ? Box({0, 1 - amount}, {1, 1}) : Box({0, 0}, {1, amount});
        case FillMethod::Radial90: {
            // Turning about a corner through the quarter that faces into the rectangle.
            static constexpr Vec2 kCorner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kFacing[] = {45, -45, -135, 135};
            int o = std::clamp(origin, 0, 3);
            return Sector(kCorner[o], Deg(kFacing[o]) - dir * Deg(45), dir * Deg(90) * amount);
        }
        case FillMethod::Radial180: {
            // Turning about the middle of an edge through the half that faces into the rectangle.
            static constexpr Vec2 kEdge[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kFacing[] = {90, 0, -90, 180};
            int o = std::clamp(origin, 0, 3);
            return Sector(kEdge[o], Deg(kFacing[o]) - dir * Deg(90), dir * Deg(180) * amount);
        }
        case FillMethod::Radial360: {
            // Turning about the centre, starting from the line towards the origin edge.
            static constexpr float kStart[] = {-90, 180, 90, 0};
            int o = std::clamp(origin, 0, 3);
            return Sector({0.5f, 0.5f}, Deg(kStart[o]), dir * Deg(360) * amount);
        }
    }
    return {};
}

std::vector<FillTriangle> FillTriangles(const Image& image) {
    if (image.type != Image::Type::Filled) return Box({0, 0}, {1, 1});
    return FillTriangles(image.fillMethod, image.fillOrigin, image.fillAmount(), image.fillClockwise);
}

float FilledArea(const std::vector<FillTriangle>& triangles) {
    float area = 0;
    for (const FillTriangle& t : triangles) {
        Vec2 a = t[1] - t[0], b = t[2] - t[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

}  // namespace pe
