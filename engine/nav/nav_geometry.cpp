/*
 * Keeps the geometry a navigation mesh is built from and turns obstacles into world-space
 * footprints. A source drops its old contents before new ones are checked and takes a kind only
 * after they pass, so refused input leaves it empty, not as it was. Boxes are made into triangles
 * and go through the same checks as a mesh. An obstacle that is not baked registers with the
 * navigation world when enabled, and the pointer it keeps from then on decides whether it can be
 * carving and whether disabling has anything to undo.
 */
#include "engine/nav/nav_geometry.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/navigation_world.h"

namespace pe {

// --- NavMeshSource

void NavMeshSource::Clear() {
    kind_ = Kind::None;
    samplesX_ = samplesZ_ = 0;
    heights_.clear();
    vertices_.clear();
    indices_.clear();
}

void NavMeshSource::SetHeightField(int samplesX, int samplesZ, float spacingX, float spacingZ,
                                   std::vector<float> heights) {
    Clear();
    const bool sizeOk =
        samplesX >= 2 && samplesZ >= 2 &&
        heights.size() == static_cast<std::size_t>(samplesX) * static_cast<std::size_t>(samplesZ);
    // The negated comparison also refuses a NaN spacing, which `spacing <= 0` would let through.
    if (!sizeOk || !(spacingX > 0) || !(spacingZ > 0)) {
        Log::Error(
            Fmt("NavMeshSource: height field {} x {} with {} heights and spacing {} x {} is not a grid; "
                "the source stays empty",
                samplesX, samplesZ, heights.size(), spacingX, spacingZ));
        return;
    }
    kind_ = Kind::HeightField;
    samplesX_ = samplesX;
    samplesZ_ = samplesZ;
    spacing_ = Vec2(spacingX, spacingZ);
    heights_ = std::move(heights);
}

void NavMeshSource::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    Clear();
    if (indices.size() % 3 != 0) {
        Log::Error(Fmt("NavMeshSource: {} mesh indices do not make whole triangles; the source stays empty",
                       indices.size()));
        return;
    }
    for (uint32_t i : indices)
        if (i >= vertices.size()) {
            Log::Error(Fmt("NavMeshSource: mesh index {} is past its {} vertices; the source stays empty", i,
                           vertices.size()));
            return;
        }
    // No indices is not an error: the source just stays cleared, and vertices passed along are
    // dropped.
    if (indices.empty()) return;
    kind_ = Kind::Mesh;
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void NavMeshSource::SetBox(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    // One quad per face, corners counter-clockwise seen from outside: with u x v = n, the corners
    // -u-v, +u-v, +u+v, -u+v run counter-clockwise about n.
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            Vec3 n = axes[a] * sign;
            Vec3 u = axes[(a + 1) % 3], w = axes[(a + 2) % 3];
            // For +X, u = Y and w = Z, and Y x Z = +X. For -X the swap gives Z x Y = -X, so this
            // face points outwards too.
            if (sign < 0) std::swap(u, w);
            const Vec3 c = n * h, du = u * h, dw = w * h;
            const auto base = static_cast<uint32_t>(v.size());
            v.insert(v.end(), {c - du - dw, c + du - dw, c + du + dw, c - du + dw});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    SetMesh(std::move(v), std::move(idx));
}

int NavMeshSource::TriangleCount() const {
    switch (kind_) {
        case Kind::HeightField:
            // Two triangles per grid cell, and n samples span n - 1 cells: 3 x 3 samples give 2 *
            // 2 * 2 = 8.
            return 2 * (samplesX_ - 1) * (samplesZ_ - 1);
        case Kind::Mesh:
            return static_cast<int>(indices_.size() / 3);
        case Kind::None:
            break;
    }
    return 0;
}

// --- NavMeshObstacle

NavObstacleFootprint NavMeshObstacle::WorldFootprint() const {
    const Object& o = object();
    const Vec3 scale = glm::abs(o.lossyScale());
    const Vec3 forward = o.rotation() * Vec3(0, 0, 1);
    NavObstacleFootprint f;
    f.cylinder = shape == Shape::Cylinder;
    f.center = o.TransformPoint(center);
    // Heading of the object's +Z axis: 0 along world +Z, a quarter turn along +X. Any tilt is lost
    // here.
    f.yawRadians = std::atan2(forward.x, forward.z);
    f.halfExtents = glm::abs(size) * 0.5f * scale;
    // The larger horizontal scale keeps the cylinder round and covering: radius 0.5 at scale (2,
    // 1, 3) becomes 1.5.
    f.radius = std::abs(radius) * std::max(scale.x, scale.z);
    f.height = std::abs(height) * scale.y;
    return f;
}

bool NavMeshObstacle::isCarving() const { return nav_ && nav_->ObstacleCarving(*this); }

void NavMeshObstacle::OnEnable() {
    if (bakeIntoMesh) return;
    nav_ = world().Service<NavigationWorld>();
    if (!nav_) {
        Log::Warning(Fmt("NavMeshObstacle on '{}': the world has no navigation service; nothing is carved",
                         object().name));
        return;
    }
    nav_->Register(*this);
}

void NavMeshObstacle::OnDisable() {
    // Goes by the pointer and not by `bakeIntoMesh`, so an obstacle whose flag was changed while
    // enabled is still unregistered.
    if (nav_) nav_->Unregister(*this);
    nav_ = nullptr;
}

}  // namespace pe
