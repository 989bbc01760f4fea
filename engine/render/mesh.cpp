/*
 * Edits CPU triangle meshes while keeping two derived values in step with them, the bounding box
 * and the version number. Append grows the box from the added vertices alone, whereas
 * RecalculateNormals and Tint finish through Changed, which rescans every vertex. Colour
 * multiplication goes through UnpackColor and PackColor, so each pass clamps and rounds to 8 bits
 * per channel.
 */
#include "engine/render/mesh.h"

#include <limits>

namespace pe {

Aabb Aabb::Transformed(const Mat4& m) const {
    // Arvo's method: the new half-size is the old one through the absolute rotation-scale part.
    Vec3 c = Vec3(m * Vec4(center(), 1));
    Vec3 e = extents();
    Vec3 ne(0);
    // m[j][i] is column j, row i. Taking absolute values adds up each axis's largest reach: a
    // quarter turn about Z takes half-size (2, 1, 0) to (1, 2, 0).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ne[i] += std::abs(m[j][i]) * e[j];
    return Aabb{c - ne, c + ne};
}

void Aabb::Encapsulate(const Aabb& o) {
    min = glm::min(min, o.min);
    max = glm::max(max, o.max);
}

uint32_t PackColor(const Color& c) {
    // Adding 0.5 makes the cast round to nearest: 0.5 becomes 127.5, then 128. Clamping first
    // keeps a channel from spilling into its neighbour's bits.
    auto b = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    return b(c.x) | (b(c.y) << 8) | (b(c.z) << 16) | (b(c.w) << 24);
}

Color UnpackColor(uint32_t v) {
    return Color(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF) / 255.0f;
}

void Mesh::Changed() {
    ++version_;
    // With no vertices the scan below would leave an inverted box, so an empty mesh gets a zero
    // box at the origin.
    if (vertices.empty()) {
        bounds_ = Aabb{};
        return;
    }
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds_ = Aabb{lo, hi};
}

void Mesh::Append(const Mesh& other, const Mat4& transform, const Color& tint, int bone) {
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool tinted = tint != Color(1);
    // A mirroring transform turns triangles inside out; swap their winding so they still face out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    const bool wasEmpty = vertices.empty();
    vertices.reserve(vertices.size() + other.vertices.size());
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1));
        Vec3 n = normalMatrix * v.normal;
        float len = glm::length(n);
        v.normal = len > 1e-8f ? n / len : Vec3(0, 1, 0);
        if (tinted) v.color = PackColor(UnpackColor(v.color) * tint);
        if (bone >= 0) v.bone = static_cast<uint32_t>(bone);
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        vertices.push_back(v);
    }
    indices.reserve(indices.size() + other.indices.size());
    // Appended indices shift by the old vertex count: after 4 existing vertices, index 2 becomes
    // 6. A trailing incomplete triple is dropped.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
    // Grow the box by the appended part only: merging thousands of parts stays linear.
    ++version_;
    // Here lo and hi still hold their inverted start values, which must not reach the box.
    if (other.vertices.empty()) return;
    if (wasEmpty) {
        bounds_ = Aabb{lo, hi};
    } else {
        bounds_.Encapsulate(Aabb{lo, hi});
    }
}

void Mesh::RecalculateNormals() {
    for (Vertex& v : vertices) v.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Not normalised: larger faces weigh more.
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (Vertex& v : vertices) {
        float len = glm::length(v.normal);
        // Vertices that belong to no triangle, or whose faces cancel out, point up instead of
        // dividing by zero.
        v.normal = len > 1e-12f ? v.normal / len : Vec3(0, 1, 0);
    }
    Changed();
}

void Mesh::Tint(const Color& c) {
    for (Vertex& v : vertices) v.color = PackColor(UnpackColor(v.color) * c);
    Changed();
}

}  // namespace pe
