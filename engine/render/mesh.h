#pragma once
// Triangle meshes with per-vertex colour, normal and texture coordinates, kept on the CPU; a renderer
// uploads a mesh on first use and again whenever its version changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace pe {

// An axis-aligned box (the physics module has a Bounds of its own for colliders).
struct Aabb {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    // The axis-aligned box around this box after `m` moved it.
    Aabb Transformed(const Mat4& m) const;
    void Encapsulate(const Aabb& other);
};

// Packs a colour into the vertex format's four bytes (RGBA, 0..255).
uint32_t PackColor(const Color& c);
Color UnpackColor(uint32_t rgba);

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    uint32_t color = 0xFFFFFFFFu;  // RGBA bytes, see PackColor
    Vec2 uv{0};
    // The node (bone) that moves this vertex in a skinned mesh; ignored elsewhere.
    uint32_t bone = 0;
};

class Mesh {
  public:
    std::string name;
    std::vector<Vertex> vertices;
    // Triangles; (b - a) x (c - a) points out of the front face (the right-hand rule of the math types).
    std::vector<uint32_t> indices;

    const Aabb& bounds() const { return bounds_; }
    // Call after editing vertices: recomputes the bounds and bumps the version (so the GPU copy refreshes).
    void Changed();
    uint64_t version() const { return version_; }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Appends `other` moved by `transform` (normals follow), colours multiplied by `tint`, vertices bound to
    // `bone` when bone >= 0 (else they keep their own).
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), const Color& tint = Color(1),
                int bone = -1);
    // Smooth normals from the triangles (shared vertices average their faces).
    void RecalculateNormals();
    // Multiplies every vertex colour.
    void Tint(const Color& c);

  private:
    Aabb bounds_;
    uint64_t version_ = 1;
};

}  // namespace pe
