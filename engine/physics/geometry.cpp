#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pe {

HeightField HeightField::Flat(float sizeX, float sizeZ, float cellSize) {
    HeightField f;
    f.cellSizeX = f.cellSizeZ = cellSize;
    f.samplesX = static_cast<int>(std::ceil(sizeX / cellSize)) + 1;
    f.samplesZ = static_cast<int>(std::ceil(sizeZ / cellSize)) + 1;
    f.heights.assign(static_cast<std::size_t>(f.samplesX) * f.samplesZ, 0.0f);
    return f;
}

bool HeightField::Valid() const {
    return samplesX >= 2 && samplesZ >= 2 && cellSizeX > 0 && cellSizeZ > 0 &&
           heights.size() == static_cast<std::size_t>(samplesX) * samplesZ;
}

float HeightField::MinHeight() const {
    return heights.empty() ? 0 : *std::min_element(heights.begin(), heights.end());
}

float HeightField::MaxHeight() const {
    return heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
}

float HeightField::SampleHeight(float localX, float localZ) const {
    float gx = std::clamp(localX / cellSizeX, 0.0f, static_cast<float>(samplesX - 1));
    float gz = std::clamp(localZ / cellSizeZ, 0.0f, static_cast<float>(samplesZ - 1));
    int x = std::min(static_cast<int>(gx), samplesX - 2);
    int z = std::min(static_cast<int>(gz), samplesZ - 2);
    float fx = gx - static_cast<float>(x);
    float fz = gz - static_cast<float>(z);
    float h00 = At(x, z), h10 = At(x + 1, z), h01 = At(x, z + 1), h11 = At(x + 1, z + 1);
    // The same split as the collision surface, so a body resting on it agrees with this height.
    if (fx >= fz) return h00 + fx * (h10 - h00) + fz * (h11 - h10);
    return h00 + fx * (h11 - h01) + fz * (h01 - h00);
}

namespace {

// Narrows [t0, t1] to where from + t * d lies between lo and hi on one axis.
bool Clip(float from, float d, float lo, float hi, float& t0, float& t1) {
    if (std::abs(d) < 1e-12f) return from >= lo && from <= hi;
    float a = (lo - from) / d, b = (hi - from) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}

}  // namespace

std::optional<HeightField::RayHit> HeightField::Raycast(const Vec3& from, const Vec3& to, float minHeight,
                                                        float maxHeight) const {
    if (!Valid()) return std::nullopt;
    const Vec3 d = to - from;
    float t0 = 0, t1 = 1;
    // Only the part of the segment inside the field's box can meet it.
    if (!Clip(from.x, d.x, 0, SizeX(), t0, t1) || !Clip(from.z, d.z, 0, SizeZ(), t0, t1) ||
        !Clip(from.y, d.y, minHeight - 1e-3f, maxHeight + 1e-3f, t0, t1))
        return std::nullopt;

    // Walk the cells the segment crosses, nearest first, and stop at the first one it meets.
    const float gx = (from.x + d.x * t0) / cellSizeX, gz = (from.z + d.z * t0) / cellSizeZ;
    int x = std::clamp(static_cast<int>(std::floor(gx)), 0, samplesX - 2);
    int z = std::clamp(static_cast<int>(std::floor(gz)), 0, samplesZ - 2);
    const int stepX = d.x > 0 ? 1 : -1, stepZ = d.z > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    const float deltaX = std::abs(d.x) > 1e-12f ? cellSizeX / std::abs(d.x) : inf;
    const float deltaZ = std::abs(d.z) > 1e-12f ? cellSizeZ / std::abs(d.z) : inf;
    float nextX = std::abs(d.x) > 1e-12f ? ((x + (stepX > 0 ? 1 : 0)) * cellSizeX - from.x) / d.x : inf;
    float nextZ = std::abs(d.z) > 1e-12f ? ((z + (stepZ > 0 ? 1 : 0)) * cellSizeZ - from.z) / d.z : inf;

    float enter = t0;
    while (enter <= t1) {
        const float exit = std::min({nextX, nextZ, t1});
        const float x0 = x * cellSizeX, z0 = z * cellSizeZ;
        const float h00 = At(x, z), h10 = At(x + 1, z), h01 = At(x, z + 1), h11 = At(x + 1, z + 1);
        // Cell coordinates fx, fz and the ray's height above each triangle's plane are linear in t.
        const float fx0 = (from.x - x0) / cellSizeX, fx1 = d.x / cellSizeX;
        const float fz0 = (from.z - z0) / cellSizeZ, fz1 = d.z / cellSizeZ;
        struct Plane {
            float a, b, c;  // h = a + b fx + c fz
        };
        const Plane planes[2] = {{h00, h10 - h00, h11 - h10}, {h00, h11 - h01, h01 - h00}};
        // The diagonal fx = fz splits the cell: the first triangle lies where fz - fx <= 0.
        const float u0 = fz0 - fx0, u1 = fz1 - fx1;
        float best = inf;
        int bestPlane = -1;
        for (int k = 0; k < 2; ++k) {
            // The part of [enter, exit] on this triangle's side of the diagonal.
            float a = enter, b = exit;
            if (std::abs(u1) > 1e-12f) {
                const float cross = -u0 / u1;
                const bool beforeCross = (k == 0) == (u1 > 0);  // u <= 0 before the cross when u grows
                if (beforeCross)
                    b = std::min(b, cross);
                else
                    a = std::max(a, cross);
            } else if ((u0 <= 0) != (k == 0)) {
                continue;
            }
            if (a > b) continue;
            const Plane& p = planes[k];
            const float f0 = from.y - (p.a + p.b * fx0 + p.c * fz0);
            const float f1 = d.y - (p.b * fx1 + p.c * fz1);
            const float fa = f0 + f1 * a, fb = f0 + f1 * b;
            if ((fa > 0 && fb > 0) || (fa < 0 && fb < 0)) continue;
            float t = std::abs(f1) > 1e-12f ? std::clamp(-f0 / f1, a, b) : a;
            if (t < best) {
                best = t;
                bestPlane = k;
            }
        }
        if (bestPlane >= 0) {
            const Plane& p = planes[bestPlane];
            return RayHit{best, glm::normalize(Vec3(-p.b / cellSizeX, 1, -p.c / cellSizeZ))};
        }
        if (exit >= t1) break;
        if (nextX < nextZ) {
            x += stepX;
            enter = nextX;
            nextX += deltaX;
        } else {
            z += stepZ;
            enter = nextZ;
            nextZ += deltaZ;
        }
        if (x < 0 || z < 0 || x > samplesX - 2 || z > samplesZ - 2) break;
    }
    return std::nullopt;
}

}  // namespace pe
